#pragma once
#include "engine/CCallback.h"
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"
#include "engine/reflect/ClassRegistry.h"
#include "framework/CTempScene.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

class CBaseLocation;

// Changes the current scene. GotoScene(class name) runs a transition ("fade", "white", "dark",
// "swap" or "first"), tears the old scene down, creates the new one by class name, puts it on
// the layer "scene" and tells the music and ambience table. While a change runs, further
// requests are dropped with a warning; when no scene is current the change is always "dark".
//
// Made once by the start-up with corecode::create<CSceneManager>(): init() registers the
// per-frame callback "LocManagerUpdate".
class CSceneManager : public corecode::CObject {
    CORECODE_REFLECT
public:
    // What a scene change also closes, for the managers that own those screens.
    struct SwapHooks {
        std::function<void()> closeDiaryEntry;   // the journal's open page
        std::function<void()> hideHint;          // the hint dialog, with its blocker
        std::function<void()> clearSkipCallback; // the developer console's puzzle skip
    };

    CSceneManager() = default;
    void init() override;

    // Asks for the layer "scene" to lose the current scene's clip (not used by a change).
    virtual void removeCurrentSceneFromStage();
    virtual bool checkForBlockingObjects() const;
    virtual void debug();
    virtual void TRANS_AfterTransitionCB(const corecode::Value& ignored);
    virtual void GotoScene_SwapToNew();
    // The faders' midpoint: swaps on the first call; true once the new scene exists.
    virtual bool TRANS_FaderMidPointCB(int nCallCount);
    virtual void TRANS_initSwapFader();
    virtual void TRANS_initWhiteFader();
    virtual void TRANS_initDarkFader();
    virtual void TRANS_initBlackFader();
    virtual void UPDATE_GotoScene();
    // The per-frame callback "LocManagerUpdate": starts a waiting request.
    virtual void update();
    virtual void GotoScene(const std::string& scene, const std::string& guiName = "",
                           const std::string& transitionType = "fade", double speed = 0.08);
    // One-shot callbacks by method name, given the new scene: at the end of the running (or next)
    // change, and as soon as the new scene is on stage. A callback whose target scene has been
    // destroyed meanwhile is dropped.
    virtual void setAfterTransCB(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func);
    virtual void setMidTransCB(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func);
    // Calls the method by name now, or at the end of the running change when one runs: a scene
    // request made from it then comes once the manager is free instead of being dropped as busy.
    void callWhenChangeEnds(const std::shared_ptr<corecode::IReflect>& obj, const std::string& func);
    void destructor() override;

    // Registers a scene class by name; only these may be resumed from a save.
    template <class T>
    static void registerSceneClass(const std::string& className) {
        corecode::ClassRegistry::add<T>(className);
        sceneClasses().insert(className);
    }
    static bool isSceneClass(const std::string& className);
    // The scene the title's Play resumes: the saved "currScene" when it names a registered scene
    // class; otherwise (nothing saved, or a name from a damaged or edited save) "CCellar_scene".
    static std::string getResumeScene();
    static void setSwapHooks(SwapHooks hooks);
    // Forgets the scene classes and hooks, for a new start in the same process.
    static void resetStatics();

    std::shared_ptr<CBaseLocation> m_CurrentScene;
    std::string m_szCurrentScene;
    bool m_bTransitionOn = false;
    std::shared_ptr<CBaseLocation> m_OldScene;
    std::string m_szOldScene;
    std::shared_ptr<CCallback> m_AfterTransCB;
    std::shared_ptr<CCallback> m_MidTransCB;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCBEntry;
    CTempScene m_SceneInfo;

private:
    static std::set<std::string>& sceneClasses();
    static SwapHooks& swapHooks();
    void callOneShot(const std::shared_ptr<CCallback>& cb, std::weak_ptr<corecode::IReflect>& target);
    std::weak_ptr<corecode::IReflect> m_afterTarget;
    std::weak_ptr<corecode::IReflect> m_midTarget;
};
