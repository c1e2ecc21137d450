/*
 * Runs one scene change at a time. GotoScene records the request in m_SceneInfo, sets the busy
 * flag and starts it through update, and UPDATE_GotoScene picks a fader by transition kind. The
 * faders call back TRANS_FaderMidPointCB, where the old scene is torn down and the new one is
 * created by class name, and TRANS_AfterTransitionCB, which clears the busy flag. "swap" and
 * "first" swap at once instead of at a midpoint. Two one-shot callbacks, checked against weakly
 * held targets, run when the new scene is on stage and when the change ends.
 */
#include "framework/CSceneManager.h"

#include "engine/CFunctions.h"
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBaseLocation.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/transitions/CBlackFader.h"
#include "framework/transitions/CDarkFader.h"
#include "framework/transitions/CSwapFader.h"
#include "framework/transitions/CWhiteFader.h"
#include "platform/flash/utils/Trace.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"

// The faders reach the two TRANS_ callbacks through these names, since SetCallback and
// setMidpointCB take a method name.
CORECODE_METHODS(CSceneManager, corecode::CObject,
                 {"TRANS_AfterTransitionCB", corecode::method(&CSceneManager::TRANS_AfterTransitionCB)},
                 {"TRANS_FaderMidPointCB", corecode::method(&CSceneManager::TRANS_FaderMidPointCB)},
                 {"update", corecode::method(&CSceneManager::update)},
                 {"debug", corecode::method(&CSceneManager::debug)})

std::set<std::string>& CSceneManager::sceneClasses() {
    // A function-local static is built on first use, so registerSceneClass can run before any
    // manager exists.
    static std::set<std::string> classes;
    return classes;
}

CSceneManager::SwapHooks& CSceneManager::swapHooks() {
    static SwapHooks hooks;
    return hooks;
}

bool CSceneManager::isSceneClass(const std::string& className) {
    // The name must be in both the game's own set and the class registry. A class added to
    // ClassRegistry by other means cannot be resumed.
    return sceneClasses().count(className) > 0 && corecode::ClassRegistry::has(className);
}

std::string CSceneManager::getResumeScene() {
    const CProgress::Text saved = CProgress::GETSTRING("currScene");
    if (!saved) return "CCellar_scene";
    if (isSceneClass(*saved)) return *saved;
    flash::utils::trace("WARNING: the saved scene \"" + *saved +
                        "\" is not a scene of the game, resuming in CCellar_scene");
    return "CCellar_scene";
}

void CSceneManager::setSwapHooks(SwapHooks hooks) { swapHooks() = std::move(hooks); }

void CSceneManager::resetStatics() {
    sceneClasses().clear();
    swapHooks() = SwapHooks{};
}

void CSceneManager::init() {
    // The entry is kept so that destructor can remove the per-frame callback again.
    m_pTimerCBEntry =
        corecode::CMainTimer::addCallback("LocManagerUpdate", self<CSceneManager>(), &CSceneManager::update);
    m_SceneInfo = CTempScene{};
    m_AfterTransCB = corecode::create<CCallback>();
    m_MidTransCB = corecode::create<CCallback>();
    m_bTransitionOn = false;
}

void CSceneManager::destructor() {
    if (m_pTimerCBEntry) m_pTimerCBEntry->destructor();
    m_pTimerCBEntry = nullptr;
}

void CSceneManager::removeCurrentSceneFromStage() {
    if (CG::layers && m_CurrentScene && m_CurrentScene->m_pSceneClip)
        CG::layers->removeChildFromLayer(m_CurrentScene->m_pSceneClip.get(), "scene");
}

// True while a change runs: from GotoScene until TRANS_AfterTransitionCB, or until a bad
// transition kind clears it.
bool CSceneManager::checkForBlockingObjects() const { return m_bTransitionOn; }

void CSceneManager::debug() {
    flash::utils::trace("-- per-frame callbacks --");
    for (const std::string& name : corecode::CMainTimer::callbackNames()) flash::utils::trace(name);
    if (CG::mouse) CG::mouse->printListeners();
}

void CSceneManager::GotoScene(const std::string& scene, const std::string& guiName, const std::string& transitionType,
                              double speed) {
    if (scene.empty()) {
        flash::utils::trace("WARNING - GotoScene being called with a NULL Scene string");
        return;
    }
    // A request made while busy is lost, not queued. callWhenChangeEnds is the way to ask again
    // once the running change ends.
    if (m_bTransitionOn) {
        flash::utils::trace("WARNING: GotoScene - already transistioning to another scene, cant go to: " + scene);
        return;
    }
    m_SceneInfo.nTransitionSpeed = speed;
    m_SceneInfo.szTransitionType = transitionType;
    m_SceneInfo.szGuiName = guiName;
    m_SceneInfo.szScene = scene;
    m_SceneInfo.bCheckForTrans = true;
    m_bTransitionOn = true;
    // Starts the change right away rather than on the next frame. update clears bCheckForTrans, so
    // the per-frame call then finds nothing to do.
    update();
}

void CSceneManager::update() {
    if (!m_SceneInfo.bCheckForTrans) return;
    // Cleared before the change runs, so a later per-frame call cannot start the same request
    // twice.
    m_SceneInfo.bCheckForTrans = false;
    UPDATE_GotoScene();
}

void CSceneManager::UPDATE_GotoScene() {
    // Nothing to cover from: the first scene, or after a name that did not resolve.
    const std::string kind = m_CurrentScene ? m_SceneInfo.szTransitionType : "dark";
    // m_OldScene stays set until GotoScene_SwapToNew tears it down. For the faders that happens
    // only at their midpoint.
    m_OldScene = m_CurrentScene;
    if (m_OldScene) m_szOldScene = m_OldScene->m_szName;
    if (kind == "fade") {
        TRANS_initBlackFader();
    } else if (kind == "dark") {
        TRANS_initDarkFader();
    } else if (kind == "white") {
        TRANS_initWhiteFader();
    } else if (kind == "swap") {
        TRANS_initSwapFader();
    } else if (kind == "first") {
        // "first" swaps with no fader and ends the change at once, running the after-change
        // callback with an empty value.
        GotoScene_SwapToNew();
        m_bTransitionOn = false;
        TRANS_AfterTransitionCB(std::string());
    } else {
        flash::utils::trace("Error: GotoScene, bad transition type");
        // An unknown kind drops the request entirely: the current scene stays and the busy flag is
        // cleared.
        m_OldScene = nullptr;
        m_bTransitionOn = false;
    }
}

void CSceneManager::TRANS_initBlackFader() {
    // The fader is not stored here. It reaches the manager only through the two named callbacks
    // set below.
    const auto fader = corecode::create<CBlackFader>(m_SceneInfo.nTransitionSpeed, false);
    fader->SetCallback(self<CSceneManager>(), "TRANS_AfterTransitionCB");
    fader->setMidpointCB(self<CSceneManager>(), "TRANS_FaderMidPointCB");
}

void CSceneManager::TRANS_initWhiteFader() {
    const auto fader = corecode::create<CWhiteFader>(m_SceneInfo.nTransitionSpeed, false);
    fader->SetCallback(self<CSceneManager>(), "TRANS_AfterTransitionCB");
    fader->setMidpointCB(self<CSceneManager>(), "TRANS_FaderMidPointCB");
}

void CSceneManager::TRANS_initDarkFader() {
    const auto fader = corecode::create<CDarkFader>(m_SceneInfo.nTransitionSpeed, false);
    fader->SetCallback(self<CSceneManager>(), "TRANS_AfterTransitionCB");
    fader->setMidpointCB(self<CSceneManager>(), "TRANS_FaderMidPointCB");
}

void CSceneManager::TRANS_initSwapFader() {
    // The swap fader is given the old scene, and the swap follows immediately, so this fader gets
    // no midpoint callback.
    const auto fader = corecode::create<CSwapFader>(m_SceneInfo.nTransitionSpeed, m_OldScene);
    GotoScene_SwapToNew();
    fader->SetCallback(self<CSceneManager>(), "TRANS_AfterTransitionCB");
}

bool CSceneManager::TRANS_FaderMidPointCB(int nCallCount) {
    // Only the first call swaps; later calls just report whether the new scene has loaded. If the
    // name did not resolve, m_CurrentScene stays null and every call returns false.
    if (nCallCount == 0) GotoScene_SwapToNew();
    if (m_CurrentScene && m_CurrentScene->m_bSceneLoaded) return true;
    flash::utils::trace("TRANS_FaderMidPointCB : nCallCount " + std::to_string(nCallCount));
    return false;
}

void CSceneManager::GotoScene_SwapToNew() {
    // Held so the manager outlives the teardown even if a hook or the old scene's destructor drops
    // its other owners.
    const auto keep = self<CSceneManager>();
    if (m_OldScene) {
        const std::shared_ptr<CBaseLocation> old = m_OldScene;
        // 1. The old scene's decoded images go back to the budget before anything else.
        if (old->m_pSceneClip)
            if (const auto& def = old->m_pSceneClip->getLinkedMovieClipDef()) def->unloadAllImages();
        // 2.
        old->SwitchFrom();
        // 3.
        if (CG::layers) CG::layers->cleanLayer("scene");
        // 4. An open journal page closes; so does the hint dialog, blocker included.
        if (swapHooks().closeDiaryEntry) swapHooks().closeDiaryEntry();
        if (swapHooks().hideHint) swapHooks().hideHint();
        // 5.
        if (CG::layers) CG::layers->cleanLayer("dialogs");
        // 6.
        old->destructor();
        // 7. (A full collection has nothing to do here: the last owner letting go frees it.)
        m_OldScene = nullptr;
        // 8.
        corecode::sound::CSoundManager::removeGroup("current_scene");
        // 9.
        if (CG::bbt) CG::bbt->removeBBT();
        // 10.
        if (swapHooks().clearSkipCallback) swapHooks().clearSkipCallback();
    }
    // Cleared before creating the new scene, so a failed creation leaves no current scene and the
    // next change runs "dark".
    m_CurrentScene = nullptr;
    const std::string name = m_SceneInfo.szScene;
    const std::shared_ptr<corecode::IReflect> made = CFunctions::createInstanceByClassName(name);
    auto scene = std::dynamic_pointer_cast<CBaseLocation>(made);
    if (made && !scene) flash::utils::trace("WARNING: GotoScene - " + name + " is not a scene");
    if (!scene) {
        // An object made from a name that is not a scene is destroyed at once and never put on
        // stage.
        if (made)
            if (auto* obj = dynamic_cast<corecode::CObject*>(made.get())) obj->destructor();
        return;
    }
    m_CurrentScene = scene;
    if (CG::musicAndAmbience) CG::musicAndAmbience->gotoScene(name);
    m_szCurrentScene = name;
    scene->addToStage();
    scene->SwitchTo();
    // The mid-change callback runs once the new scene is on stage and switched to; for a fader,
    // that is at its midpoint.
    callOneShot(m_MidTransCB, m_midTarget);
}

void CSceneManager::callOneShot(const std::shared_ptr<CCallback>& cb, std::weak_ptr<corecode::IReflect>& target) {
    if (!cb || !cb->isSet()) return;
    // A scene that set the callback and has been torn down since must not be called back.
    const auto t = target.lock();
    if (const auto* scene = dynamic_cast<const CBaseLocation*>(t.get()); scene && scene->destroyed()) {
        // Cleared rather than called, so the callback cannot fire at a later change either.
        cb->Set(nullptr, "");
        return;
    }
    cb->Call(corecode::objectValue(m_CurrentScene), true);
}

void CSceneManager::TRANS_AfterTransitionCB(const corecode::Value& /*ignored*/) {
    const auto keep = self<CSceneManager>();
    m_bTransitionOn = false;
    // The busy flag is off first, so this callback may itself ask for a change.
    callOneShot(m_AfterTransCB, m_afterTarget);
}

void CSceneManager::setAfterTransCB(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func) {
    // The target is also kept weakly so that callOneShot can tell whether it is a scene destroyed
    // meanwhile. Setting again replaces the earlier callback.
    m_afterTarget = obj;
    if (m_AfterTransCB) m_AfterTransCB->Set(obj, func);
}

void CSceneManager::callWhenChangeEnds(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func) {
    if (m_bTransitionOn) {
        setAfterTransCB(obj, func);
        return;
    }
    // With no change running, the method is called at once through a temporary callback and is
    // given the current scene.
    const auto now = corecode::create<CCallback>();
    now->Set(obj, func);
    now->Call(corecode::objectValue(m_CurrentScene), true);
}

void CSceneManager::setMidTransCB(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func) {
    m_midTarget = obj;
    if (m_MidTransCB) m_MidTransCB->Set(obj, func);
}
