// The scene manager: transitions, the teardown of the old scene, busy and bad requests.
#include "SceneTestEnv.h"

#include "engine/CPause.h"
#include "framework/transitions/CBlackFader.h"
#include "framework/transitions/CDarkFader.h"
#include "platform/flash/display/MovieClip.h"

namespace {

class CSceneManagerTest : public SceneTest {
protected:
    // Registers the three spy scene classes by name, so GotoScene can build them.
    void SetUp() override {
        SceneTest::SetUp();
        registerScene<CSpyA_scene>("CSpyA_scene");
        registerScene<CSpyB_scene>("CSpyB_scene");
        registerScene<CSpyC_scene>("CSpyC_scene");
    }
    // Scene A current and the manager free.
    void startInA() {
        // The default change is run until the manager is free, and the log is then cleared, so
        // tests see only the events of their own change.
        CG::scenes->GotoScene("CSpyA_scene");
        framesUntilFree();
        ASSERT_EQ(current(), "CSpyA_scene");
        log().clear();
    }
    // Reports whether the update list holds an object of type F that is not marked for deletion.
    template <class F>
    static bool anyFader() {
        for (const auto& o : CG::updatelist->objects())
            if (dynamic_cast<F*>(o.get()) && !o->m_bDelete) return true;
        return false;
    }
};

// Calls back into the manager from the after-transition callback.
class Reentry : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Records the new scene's name, or an empty text for null, and then asks for CSpyC from inside
    // the callback.
    void onAfter(const std::shared_ptr<CBaseLocation>& scene) {
        seen = scene ? scene->m_szName : "";
        CG::scenes->GotoScene("CSpyC_scene");
    }
    std::string seen;
};

// A scene that asks to be called back after the change that replaces it.
class CCaller_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    CCaller_scene() : CBaseLocation("CSpyA_scene") {}
    // Logs a line that the test at 854 requires never to appear.
    void onAfter() { SceneTest::log().push_back("called back a destroyed scene"); }
};

} // namespace

// Registers the onAfter methods by name, so setAfterTransCB can call them through an object and a
// method name.
CORECODE_METHODS(Reentry, corecode::CObject, {"onAfter", corecode::method(&Reentry::onAfter)})
CORECODE_METHODS(CCaller_scene, CBaseLocation, {"onAfter", corecode::method(&CCaller_scene::onAfter)})

TEST_F(CSceneManagerTest, EachKindChangesTheSceneAndFreesTheManagerOnItsFrame) {
    struct Case {
        const char* kind;
        double speed;
        int swapFrame; // the update pass in which the new scene becomes current (0: inside the call)
        int freeFrame; // the pass at whose end the manager is free again (0: inside the call)
    };
    // A fade at 0.08 swaps the scene in pass 14 and is free after pass 26. White at 0.02 takes 51
    // and 100 passes. Swap replaces the scene inside the call and is free after 13 passes. First
    // needs no pass at all.
    const Case cases[] = {
        {"fade", 0.08, 14, 26},
        {"white", 0.02, 51, 100},
        {"swap", 0.08, 0, 13},
        {"first", 0.08, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        startInA();
        CG::scenes->GotoScene("CSpyB_scene", "", c.kind, c.speed);
        // A value of 0 means the change or the freeing happened inside GotoScene itself. A value
        // of -1 means it has not happened yet.
        int swapAt = current() == "CSpyB_scene" ? 0 : -1;
        int freeAt = CG::scenes->m_bTransitionOn ? -1 : 0;
        // At most 200 passes are run, and the loop stops as soon as the manager is free.
        for (int f = 1; f <= 200 && freeAt < 0; ++f) {
            frame();
            if (swapAt < 0 && current() == "CSpyB_scene") swapAt = f;
            if (!CG::scenes->m_bTransitionOn) freeAt = f;
        }
        EXPECT_EQ(swapAt, c.swapFrame);
        EXPECT_EQ(freeAt, c.freeFrame);
        EXPECT_TRUE(CG::layers->layerContains("scene", CG::scenes->m_CurrentScene->m_pSceneClip.get()));
        EXPECT_EQ(CG::layers->getLayer("transitions")->numChildren(), 0);
        EXPECT_EQ(CG::layers->getLayer("transitions2")->numChildren(), 0);
        // Returns to scene A at once, so the next case starts from a known scene.
        CG::scenes->GotoScene("CSpyA_scene", "", "first");
    }
}

TEST_F(CSceneManagerTest, WithNoSceneCurrentTheChangeIsDarkWhateverWasAsked) {
    // With no scene current, the "white" request still runs a CDarkFader. Its cover is the scene
    // layer's only child.
    CG::scenes->GotoScene("CSpyA_scene", "", "white");
    EXPECT_TRUE(anyFader<CDarkFader>());
    EXPECT_TRUE(CG::layers->getLayer("scene")->numChildren() == 1); // the cover on the scene layer
    int swapAt = -1, f = 0;
    while (CG::scenes->m_bTransitionOn && f < 100) {
        frame();
        ++f;
        if (swapAt < 0 && current() == "CSpyA_scene") swapAt = f;
    }
    // 13 passes to cover, one whole pass covered, the swap, then 13 passes back.
    EXPECT_EQ(swapAt, 15);
    // The swap lands in pass 15 and the change ends after 27 passes.
    EXPECT_EQ(f, 27);
    // A dark change never blocks input.
    EXPECT_FALSE(CG::mouse->inputBlocked());
}

TEST_F(CSceneManagerTest, TheOldSceneIsTornDownInItsTenSteps) {
    startInA();
    // The sound is loaded into the "current_scene" group. The test then expects it to be gone
    // after the teardown.
    auto sound = corecode::sound::CSoundManager::loadSound("drip", "SFX/none.ogg", "current_scene");
    CG::bbt->showText("spy1");
    CG::layers->addChildToLayer(flash::display::create<flash::display::MovieClip>(), "dialogs");
    CSceneManager::setSwapHooks({
        [] {
            log().push_back(std::string("closeDiaryEntry, scene layer ") +
                            (CG::layers->getLayer("scene")->numChildren() == 0 ? "empty" : "full"));
        },
        [] {
            log().push_back(std::string("hideHint, dialogs ") +
                            (CG::layers->getLayer("dialogs")->numChildren() == 0 ? "empty" : "full"));
        },
        [] { log().push_back(std::string("clearSkipCallback, caption alpha ") + (CG::bbt->alpha() == 0 ? "0" : "1")); },
    });
    CG::scenes->GotoScene("CSpyB_scene", "", "first");
    const std::vector<std::string> expected = {
        "SwitchFrom CSpyA_scene on stage",
        "closeDiaryEntry, scene layer empty",
        "hideHint, dialogs full",
        "destructor CSpyA_scene",
        "clearSkipCallback, caption alpha 0",
        "construct CSpyB_scene",
        "SwitchTo CSpyB_scene",
    };
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 0);
    EXPECT_EQ(corecode::sound::CSoundManager::getSound("drip"), nullptr);
    EXPECT_EQ(CG::scenes->m_OldScene, nullptr);
    // The old scene object is released, but its name stays in m_szOldScene.
    EXPECT_EQ(CG::scenes->m_szOldScene, "CSpyA_scene");
}

TEST_F(CSceneManagerTest, SwapTakesTheOldClipOffStageFirstAndShowsTheNewSceneAtOnce) {
    startInA();
    // Swap logs SwitchFrom with the old clip already off stage and makes B current at once. It
    // puts one cover on "transitions2" and blocks input until the manager is free.
    CG::scenes->GotoScene("CSpyB_scene", "", "swap");
    EXPECT_EQ(log().front(), "SwitchFrom CSpyA_scene off stage");
    EXPECT_EQ(current(), "CSpyB_scene");
    EXPECT_EQ(CG::layers->getLayer("transitions2")->numChildren(), 1);
    EXPECT_TRUE(CG::mouse->inputBlocked());
    framesUntilFree();
    EXPECT_FALSE(CG::mouse->inputBlocked());
}

TEST_F(CSceneManagerTest, ARequestWhileBusyIsDroppedWithItsWarning) {
    startInA();
    CG::scenes->GotoScene("CSpyB_scene");
    // The second request comes while the first is running. It is dropped with the warning, and B
    // stays current even after 30 more passes.
    CG::scenes->GotoScene("CSpyC_scene");
    EXPECT_TRUE(traced("WARNING: GotoScene - already transistioning to another scene, cant go to: CSpyC_scene"));
    framesUntilFree();
    frames(30);
    EXPECT_EQ(current(), "CSpyB_scene");
    // An empty scene name is refused with its own warning.
    CG::scenes->GotoScene("");
    EXPECT_TRUE(traced("WARNING - GotoScene being called with a NULL Scene string"));
}

TEST_F(CSceneManagerTest, TheAfterTransitionCallbackMayAskForTheNextChange) {
    startInA();
    auto reentry = corecode::create<Reentry>();
    CG::scenes->setAfterTransCB(reentry, "onAfter");
    CG::scenes->GotoScene("CSpyB_scene");
    // After 26 passes the default fade has ended. The callback has seen B and has started the
    // change to C, which is accepted with no "already transistioning" trace.
    frames(26);
    EXPECT_EQ(reentry->seen, "CSpyB_scene");
    // The request from inside the callback was accepted and runs, and its cover blocks input
    // although the fader that ended had blocked it too.
    EXPECT_TRUE(CG::scenes->m_bTransitionOn);
    EXPECT_TRUE(CG::mouse->inputBlocked());
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyC_scene");
    EXPECT_FALSE(traced("already transistioning"));
}

TEST_F(CSceneManagerTest, AnAfterTransitionCallbackOfADestroyedSceneIsDropped) {
    // Regression: a scene torn down by the change it asked for was called back after it.
    CSceneManager::registerSceneClass<CCaller_scene>("CCaller_scene");
    // The callback is set on the current scene, which the change it asks for then destroys. Its
    // onAfter must not be called after that.
    startInA();
    CG::scenes->GotoScene("CCaller_scene", "", "first");
    auto caller = CG::scenes->m_CurrentScene;
    CG::scenes->setAfterTransCB(caller, "onAfter");
    CG::scenes->GotoScene("CSpyB_scene");
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyB_scene");
    EXPECT_TRUE(caller->destroyed());
    EXPECT_EQ(std::count(log().begin(), log().end(), "called back a destroyed scene"), 0);
}

TEST_F(CSceneManagerTest, AnUnresolvedClassLeavesTheLayerEmptyAndTheNextChangeIsDark) {
    startInA();
    // The unresolved class is traced, and the fader's midpoint traces a call count of 0. No scene
    // is current and the scene layer is empty, so the next change is dark.
    CG::scenes->GotoScene("CNoSuch_scene");
    framesUntilFree();
    EXPECT_TRUE(traced("warning - CreateInstance, class reference is null : CNoSuch_scene"));
    EXPECT_TRUE(traced("TRANS_FaderMidPointCB : nCallCount 0"));
    EXPECT_EQ(CG::scenes->m_CurrentScene, nullptr);
    EXPECT_EQ(CG::layers->getLayer("scene")->numChildren(), 0);
    CG::scenes->GotoScene("CSpyB_scene");
    EXPECT_TRUE(anyFader<CDarkFader>());
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyB_scene");
}

TEST_F(CSceneManagerTest, ABadKindTracesAndLeavesTheManagerFree) {
    startInA();
    // An unknown kind is traced and starts nothing. A is still current and a default request
    // afterwards works normally.
    CG::scenes->GotoScene("CSpyB_scene", "", "sideways");
    EXPECT_TRUE(traced("Error: GotoScene, bad transition type"));
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);
    EXPECT_EQ(current(), "CSpyA_scene");
    CG::scenes->GotoScene("CSpyB_scene");
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyB_scene");
}

TEST_F(CSceneManagerTest, PressesReachNoListenerWhileAFadeRuns) {
    startInA();
    int presses = 0;
    // The target sits on the gui layer. Over 25 passes of the fade, each with a press and a
    // release, no press reaches the listener. After the manager is free, a single press counts.
    auto target = box("target", 0, 0, 200, 200);
    CG::layers->addChildToLayer(target, "gui");
    CG::mouse->registerMDownListener(target, [&](const corecode::SelectedItem&) { ++presses; });
    CG::scenes->GotoScene("CSpyB_scene");
    EXPECT_TRUE(CG::mouse->inputBlocked());
    for (int i = 0; i < 25; ++i) {
        press(50, 50);
        release(50, 50);
        frame();
    }
    EXPECT_EQ(presses, 0);
    framesUntilFree();
    EXPECT_FALSE(CG::mouse->inputBlocked());
    press(50, 50);
    EXPECT_EQ(presses, 1);
}

TEST_F(CSceneManagerTest, ASavedSceneResumesOnlyWhenItNamesARegisteredScene) {
    // CNotAScene is a registered class but not a scene, so a save naming it is refused like an
    // unknown name.
    corecode::ClassRegistry::add<Reentry>("CNotAScene");
    struct Case {
        std::optional<std::string> saved;
        const char* resumed;
        bool traces;
    };
    // With no saved name, or a name that is not a registered scene, getResumeScene gives
    // CCellar_scene. Only the bad names are traced.
    const Case cases[] = {
        {std::nullopt, "CCellar_scene", false},
        {"CSpyB_scene", "CSpyB_scene", false},
        {"CNotAScene", "CCellar_scene", true},
        {"CSomething_else", "CCellar_scene", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(none)"));
        CProgress::CLEARPROGRESS();
        if (c.saved) CProgress::SETSTRING("currScene", *c.saved);
        traces.clear();
        EXPECT_EQ(CSceneManager::getResumeScene(), c.resumed);
        EXPECT_EQ(tracedPart("is not a scene of the game, resuming in CCellar_scene"), c.traces);
    }
    // The cellar is not built yet: the fallback request is made and finds no class.
    CG::scenes->GotoScene(CSceneManager::getResumeScene());
    framesUntilFree();
    EXPECT_TRUE(traced("warning - CreateInstance, class reference is null : CCellar_scene"));
}
