#include "framework/frontend/FrontEndGame.h"

#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "swf/timeline/MovieClip2.h"

void FrontEndGame::setGuiBarVisible(bool visible) {
    if (CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(visible);
}

void FrontEndGame::clearGame() {
    CProgress::CLEARPROGRESS();
    // Nothing else may change the progress before the player quits: the cleared list is written now.
    if (CG::progress) CG::progress->saveProgress();
}

bool FrontEndGame::inventoryHolds(const std::string& /*item*/) { return false; }
