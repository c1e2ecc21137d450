#include "framework/frontend/CIntroVideo_scene.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "engine/extension/CNativeVideo.h"
#include "engine/input/CLink.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CSceneManager.h"
#include "framework/frontend/FrontEndGame.h"
#include "framework/frontend/VideoSceneSupport.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"

CORECODE_METHODS(CIntroVideo_scene, CBaseLocation, {"sceneSwitch", corecode::method(&CIntroVideo_scene::sceneSwitch)},
                 {"onIntroPlayed", corecode::method(&CIntroVideo_scene::onIntroPlayed)},
                 {"onSkipClick", corecode::method(&CIntroVideo_scene::onSkipClick)})

CIntroVideo_scene::CIntroVideo_scene() : CBaseLocation("CIntroVideo_scene") {}

void CIntroVideo_scene::init() {
    CBaseLocation::init();
    // Ends with the scene.
    corecode::sound::CSoundManager::playSound("title", 0, 1, 0, "Music/title.ogg", "current_scene");
    m_bBannerShown = false;
    // Every decoded image goes before the video.
    swfnew::utils::CSwfMemoryManager::freeMemory(0);

    const auto self = this->self<CIntroVideo_scene>();
    if (m_pSceneClip) {
        if (auto clip = CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "skip_link")) {
            // A press anywhere skips.
            clip->set_width(CG::deviceWidth);
            clip->set_height(CG::deviceHeight);
            m_pSkipClip =
                corecode::create<CLink>(clip, framework::videoscene::weakCall(self, &CIntroVideo_scene::onSkipClick));
        }
    }
    framework::videoscene::addBlackPlate(m_pSceneClip);

    if (!CG::nativeVideos) {
        // No video front (a start-up without one): nothing to wait for.
        flash::utils::trace("CIntroVideo_scene: no video player; going on");
        onIntroPlayed();
        return;
    }
    CG::nativeVideos->setVideoCompleteCB(framework::videoscene::weakCall(self, &CIntroVideo_scene::onIntroPlayed));
    flash::utils::trace("before native call");
    CG::nativeVideos->play("opening_movie");
    flash::utils::trace("after native call");
}

void CIntroVideo_scene::destructor() {
    if (destroyed()) return;
    // Left some other way while the video still plays: it must not cover the next scene.
    if (!m_bFinished && CG::nativeVideos) CG::nativeVideos->stop();
    CFunctions::destroyMembers(m_pSkipClip);
    CBaseLocation::destructor();
}

void CIntroVideo_scene::SwitchTo() {
    flash::utils::trace("switch to CIntroVideo_scene");
    // Hidden while the video plays.
    FrontEndGame::setGuiBarVisible(false);
}

void CIntroVideo_scene::SwitchFrom() { flash::utils::trace("switch from CIntroVideo_scene"); }

void CIntroVideo_scene::onSkipClick() {
    if (m_bFinished || destroyed()) return;
    flash::utils::trace("CIntroVideo_scene : onSkipClick : ********************* ");
    if (CG::nativeVideos) CG::nativeVideos->stop();
    onIntroPlayed();
}

void CIntroVideo_scene::onIntroPlayed() {
    // Once: the end of the video and a skip may both arrive.
    if (m_bFinished || destroyed()) return;
    m_bFinished = true;
    flash::utils::trace("Gc.memUsage() on finished " +
                        std::to_string(swfnew::utils::CSwfMemoryManager::imageMemoryUsed()));
    // The video may end while the change into this scene still runs.
    if (CG::scenes) CG::scenes->callWhenChangeEnds(self<CIntroVideo_scene>(), "sceneSwitch");
}

void CIntroVideo_scene::sceneSwitch() {
    if (CG::scenes) CG::scenes->GotoScene("CCellar_scene");
}
