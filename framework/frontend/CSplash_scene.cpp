#include "framework/frontend/CSplash_scene.h"

#include "engine/CFunctions.h"
#include "engine/CPause.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/CSceneManager.h"
#include "framework/frontend/CTitlePreparation.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CSplash_scene, CBaseLocation, {"onFadeOut", corecode::method(&CSplash_scene::onFadeOut)},
                 {"onMouseDown", corecode::method(&CSplash_scene::onMouseDown)},
                 {"goToTitle", corecode::method(&CSplash_scene::goToTitle)},
                 {"enterTitle", corecode::method(&CSplash_scene::enterTitle)})

CSplash_scene::CSplash_scene() : CBaseLocation("CSplash_scene") {}

void CSplash_scene::init() {
    CBaseLocation::init();
    if (m_pSceneClip) m_pSceneClip->destructor();
    m_pSceneClip = swfnew::movieclip2::MovieClip2::create(nullptr);
}

corecode::MouseFunc CSplash_scene::pressFunc() {
    return corecode::MouseFunc::bind<&CSplash_scene::onMouseDown>(self<CSplash_scene>());
}

void CSplash_scene::SwitchTo() {
    const auto picture = platform::assets::Assets::getBitmapData(PICTURE);
    if (!picture || !picture->valid() || !m_pSceneClip) {
        // Nothing to show and nothing to wait for: the title comes next all the same.
        flash::utils::trace("CSplash_scene: no splash picture, going on to the title");
        goToTitle();
        return;
    }
    m_pSceneClip->addChild(std::make_shared<flash::display::Bitmap>(picture));
    const std::weak_ptr<CSplash_scene> weak = self<CSplash_scene>();
    m_pPause = CPause::create(
        SPLASH_MS,
        [weak](const corecode::Value& param) {
            if (const auto me = weak.lock()) me->onFadeOut(param);
        },
        corecode::Value{});
    if (CG::mouse) CG::mouse->registerMDownListener(m_pSceneClip, pressFunc());
    // The title comes next: it is built while the logo shows.
    CTitlePreparation::start(self<CSplash_scene>());
}

void CSplash_scene::onFadeOut(const corecode::Value&) { goToTitle(); }

void CSplash_scene::onMouseDown(const corecode::SelectedItem&) {
    if (m_pPause) m_pPause->destructor();
    goToTitle();
}

void CSplash_scene::goToTitle() {
    // Once: a press after the delay ended, or a second press, changes nothing.
    if (m_bLeaving || destroyed() || !CG::scenes) return;
    m_bLeaving = true;
    if (CG::mouse && m_pSceneClip) CG::mouse->unregisterMDownListener(m_pSceneClip, pressFunc());
    // The splash arrives under "dark", which lets presses through: a press then must not be
    // dropped as a request made while busy, or the splash would never end.
    CG::scenes->callWhenChangeEnds(self<CSplash_scene>(), "enterTitle");
}

void CSplash_scene::enterTitle() {
    if (CG::scenes) CG::scenes->GotoScene("CTitle_scene");
}

void CSplash_scene::destructor() {
    if (destroyed()) return;
    if (CG::mouse && m_pSceneClip) CG::mouse->unregisterMDownListener(m_pSceneClip, pressFunc());
    if (m_pPause) m_pPause->m_bDelete = true;
    CFunctions::destroyMembers(m_pPause);
    CBaseLocation::destructor();
}
