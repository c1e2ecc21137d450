#include "framework/kit/Journal.h"

#include "engine/app/CG.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "platform/flash/utils/Trace.h"

namespace kit {

void showJournalPage(int page) {
    // MERGE: the journal manager (CG::diaryManager) is being built; its showDiaryEntry(page) is
    // called here once its class exists. Until then the request is only traced.
    flash::utils::trace("showDiaryEntry " + std::to_string(page));
}

std::optional<std::string> selectedItem() {
    if (!CG::gui || !CG::gui->m_pInventory) return std::nullopt;
    return CG::gui->m_pInventory->selectedItemName();
}

} // namespace kit
