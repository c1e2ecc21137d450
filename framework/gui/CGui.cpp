/*
 * Builds and runs the GUI bar at the bottom of the screen. init loads the bar clip, places it on
 * the "gui" layer and wraps its children in a backlink, a menu button, the inventory and a hint
 * button, then hides the bar. Clicks reach onMenuClicked and onHintClicked through weak callbacks.
 * destructor disposes the parts and detaches the clip.
 */
#include "framework/gui/CGui.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/input/CCustomButton.h"
#include "framework/CBacklink.h"
#include "framework/CSceneManager.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/gui/CInventory.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

// Lets the two click handlers and destructor be called by name through reflection.
CORECODE_METHODS(CGui, corecode::CObject, {"onHintClicked", corecode::method(&CGui::onHintClicked)},
                 {"onMenuClicked", corecode::method(&CGui::onMenuClicked)},
                 {"destructor", corecode::method(&CGui::destructor)})

CGui::CGui() = default;

void CGui::init() {
    if (CG::assetLoader) m_pGuiClip = CG::assetLoader->getMovieClip("assets:CGui_mc");
    // Without an asset loader or the clip, nothing is built and every part stays null;
    // FrontEndGame checks m_pGuiClip before using it.
    if (!m_pGuiClip) return;
    // The clip's origin is the bottom centre of the screen.
    m_pGuiClip->set_x(CG::stageWidth * 0.5);
    m_pGuiClip->set_y(CG::stageHeight);
    if (CG::layers) CG::layers->addChildToLayer(m_pGuiClip, "gui");

    // The buttons are made in this order so their per-frame callbacks run back, menu, hint.
    const auto child = [this](const std::string& name) {
        return CFunctionsb::getChildAsMovieClip(m_pGuiClip.get(), name);
    };
    m_pBacklinkBG = child("btn_back_bg");
    m_pBacklink = corecode::create<CBacklink>(child("backlink"), m_pBacklinkBG);
    // It leads nowhere until a scene points it somewhere: hidden, background included.
    m_pBacklink->setLink(std::nullopt);
    // The buttons hold the scene only weakly, so they do not keep the GUI alive; once it is gone,
    // a click does nothing.
    const std::weak_ptr<CGui> weak = self<CGui>();
    m_pMenuBtn = corecode::create<CCustomButton>(child("menu"));
    m_pMenuBtn->setClickCB([weak] {
        if (const auto me = weak.lock()) me->onMenuClicked();
    });
    m_pInventory = corecode::create<CInventory>(child("inventory"));
    m_pHintBtn = corecode::create<CCustomButton>(child("hint"));
    m_pHintBtn->setClickCB([weak] {
        if (const auto me = weak.lock()) me->onHintClicked();
    });
    m_pGuiClip->set_visible(false);
}

void CGui::onHintClicked() {
    if (CG::hintManager) CG::hintManager->tryToShowNextHint();
}

void CGui::onMenuClicked() {
    // Set before the title is reached, so the title sees that a game has been played.
    CG::beenPlaying = true;
    if (CG::scenes) CTitlePreparation::gotoTitle(CG::scenes->m_CurrentScene);
}

void CGui::destructor() {
    // The wrappers go first, then the clip they were built from.
    CFunctions::destroyMembers(m_pBacklink, m_pBacklinkBG, m_pMenuBtn, m_pInventory, m_pHintBtn);
    if (m_pGuiClip) {
        // The clip is detached from its layer before it is destroyed.
        if (auto* parent = m_pGuiClip->parent()) parent->removeChild(m_pGuiClip.get());
        m_pGuiClip->destructor();
        m_pGuiClip = nullptr;
    }
}
