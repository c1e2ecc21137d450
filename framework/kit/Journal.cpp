/*
 * Keeps the last requested journal page in a function-local static, set even when no diary manager
 * exists, and reads the inventory selection, giving none when the GUI or its inventory is absent.
 */
#include "framework/kit/Journal.h"

#include "engine/app/CG.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"

namespace kit {
namespace {
std::optional<int>& lastPage() {
    static std::optional<int> page;
    return page;
}
} // namespace

void showJournalPage(int page) {
    lastPage() = page;
    if (CG::diaryManager) CG::diaryManager->showDiaryEntry(page);
}

std::optional<int> lastJournalPage() { return lastPage(); }

void clearJournalPages() { lastPage().reset(); }

std::optional<std::string> selectedItem() {
    if (!CG::gui || !CG::gui->m_pInventory) return std::nullopt;
    return CG::gui->m_pInventory->selectedItemName();
}

} // namespace kit
