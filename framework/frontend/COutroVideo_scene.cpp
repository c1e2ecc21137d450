/*
 * Plays the ending video and then moves to the credits scene. init() frees image memory, adds a
 * black plate, registers onOutroPlayed() as the completion callback through a weak pointer, starts
 * the end music and plays the video. onOutroPlayed() runs once and defers sceneSwitch() until any
 * running scene change ends.
 */
#include "framework/frontend/COutroVideo_scene.h"

#include "engine/app/CG.h"
#include "engine/extension/CNativeVideo.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CSceneManager.h"
#include "framework/frontend/FrontEndGame.h"
#include "framework/frontend/VideoSceneSupport.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"

CORECODE_METHODS(COutroVideo_scene, CBaseLocation, {"sceneSwitch", corecode::method(&COutroVideo_scene::sceneSwitch)},
                 {"onOutroPlayed", corecode::method(&COutroVideo_scene::onOutroPlayed)})

COutroVideo_scene::COutroVideo_scene() : CBaseLocation("COutroVideo_scene") {}

void COutroVideo_scene::init() {
    CBaseLocation::init();
    // Image memory is released before the video starts.
    swfnew::utils::CSwfMemoryManager::freeMemory(0);
    framework::videoscene::addBlackPlate(m_pSceneClip);
    if (!CG::nativeVideos) {
        flash::utils::trace("COutroVideo_scene: no video player; going on");
        // Without a player the scene finishes at once, and onOutroPlayed still waits for the
        // change into this scene to end before switching.
        onOutroPlayed();
        return;
    }
    CG::nativeVideos->setVideoCompleteCB(
        framework::videoscene::weakCall(self<COutroVideo_scene>(), &COutroVideo_scene::onOutroPlayed));
    corecode::sound::CSoundManager::playSound("end", 0, 1, 0, "Music/end.ogg", "current_scene");
    CG::nativeVideos->play("door_open");
}

void COutroVideo_scene::destructor() {
    if (destroyed()) return;
    // Left some other way while the video still plays: it must not cover the next scene.
    if (!m_bFinished && CG::nativeVideos) CG::nativeVideos->stop();
    CBaseLocation::destructor();
}

void COutroVideo_scene::SwitchTo() {
    flash::utils::trace("switch to COutroVideo_scene");
    // Hidden while the video plays.
    FrontEndGame::setGuiBarVisible(false);
}

void COutroVideo_scene::SwitchFrom() { flash::utils::trace("switch from COutroVideo_scene"); }

void COutroVideo_scene::onOutroPlayed() {
    if (m_bFinished || destroyed()) return;
    m_bFinished = true;
    if (CG::scenes) CG::scenes->callWhenChangeEnds(self<COutroVideo_scene>(), "sceneSwitch");
}

void COutroVideo_scene::sceneSwitch() {
    if (CG::scenes) CG::scenes->GotoScene("CCredit_scene");
}
