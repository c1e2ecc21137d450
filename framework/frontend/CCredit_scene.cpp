/*
 * Runs the credits scene. init() wraps the scene's "anim" child in a CSimpleAnim whose end
 * callback reaches onCreditsPlayed(), and shows the nested "bucket" clip only when the inventory
 * holds a bucket. onCreditsPlayed() clears the game and asks the scene manager to call goToTitle()
 * once any running scene change ends. destructor() destroys the animation before the base
 * location.
 */
#include "framework/frontend/CCredit_scene.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CSceneManager.h"
#include "framework/CSimpleAnim.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/FrontEndGame.h"
#include "framework/gui/CGui.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CCredit_scene, CBaseLocation, {"onCreditsPlayed", corecode::method(&CCredit_scene::onCreditsPlayed)},
                 {"goToTitle", corecode::method(&CCredit_scene::goToTitle)})

CCredit_scene::CCredit_scene() : CBaseLocation("CCredit_scene") {}

void CCredit_scene::init() {
    CBaseLocation::init();
    // Nothing lies behind the credits.
    if (CG::gui && CG::gui->m_pBacklink) CG::gui->m_pBacklink->setLink(std::nullopt, "");

    // Each lookup allows for a missing parent: with no scene clip, the animation is created from a
    // null clip and the bucket is left alone.
    const auto anim = m_pSceneClip ? CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "anim") : nullptr;
    m_pCreditAnim = corecode::create<CSimpleAnim>(anim);
    const std::weak_ptr<CCredit_scene> weak = self<CCredit_scene>();
    // The callback holds only a weak pointer, so it does not keep the scene alive, and if the
    // scene is gone when the animation ends nothing happens.
    m_pCreditAnim->setEndCB([weak] {
        if (const auto me = weak.lock()) me->onCreditsPlayed();
    });

    const auto symbol = anim ? CFunctionsb::getChildAsMovieClip(anim.get(), "credit_sym") : nullptr;
    if (const auto bucket = symbol ? CFunctionsb::getChildAsMovieClip(symbol.get(), "bucket") : nullptr)
        bucket->set_visible(FrontEndGame::inventoryHolds("bucket"));
}

void CCredit_scene::SwitchTo() {
    flash::utils::trace("switch to " + m_szName);
    FrontEndGame::setGuiBarVisible(false);
}

void CCredit_scene::SwitchFrom() { flash::utils::trace("switch from " + m_szName); }

void CCredit_scene::onCreditsPlayed() {
    // A second end report does nothing, so the game is cleared and the title requested only once.
    if (m_bEnded) return;
    m_bEnded = true;
    FrontEndGame::clearGame();
    if (!CG::scenes) return;
    // A short animation can end while the change into the credits still runs; the title must
    // still come, not be dropped as a request made while busy.
    CG::scenes->callWhenChangeEnds(self<CCredit_scene>(), "goToTitle");
}

void CCredit_scene::goToTitle() { CTitlePreparation::gotoTitle(self<CCredit_scene>()); }

void CCredit_scene::destructor() {
    if (destroyed()) return;
    CFunctions::destroyMembers(m_pCreditAnim);
    CBaseLocation::destructor();
}
