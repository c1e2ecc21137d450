/*
 * Implements the static helpers that front-end screens use on the game. Each one reaches the GUI,
 * inventory, hint manager or progress through CG and checks the pointer first, so a missing
 * manager makes that step do nothing.
 */
#include "framework/frontend/FrontEndGame.h"

#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "swf/timeline/MovieClip2.h"

void FrontEndGame::setGuiBarVisible(bool visible) {
    if (CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(visible);
}

void FrontEndGame::clearGame() {
    // Runs even when CG::progress is missing; only the save at the end depends on it.
    CProgress::CLEARPROGRESS();
    if (CG::gui && CG::gui->m_pInventory) CG::gui->m_pInventory->empty();
    if (CG::hintManager) CG::hintManager->reset();
    // The cleared list is written even when nothing else changes before the player quits.
    if (CG::progress) CG::progress->saveProgress();
}

bool FrontEndGame::inventoryHolds(const std::string& item) {
    return CG::gui && CG::gui->m_pInventory && CG::gui->m_pInventory->hasItem(item);
}
