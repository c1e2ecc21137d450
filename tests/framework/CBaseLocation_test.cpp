// Location scenes: the resume point, the clip on stage, the first-visit caption and teardown.
#include "SceneTestEnv.h"

#include "framework/CBacklink.h"

namespace {

// CSpyC_scene is mapped to the first-visit subclass instead of a plain spy scene. Button sounds
// are set to a no-op so that clicks play nothing.
class CBaseLocationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        registerScene<CSpyA_scene>("CSpyA_scene");
        registerScene<CSpyB_scene>("CSpyB_scene");
        registerScene<CFirstVisit_scene>("CSpyC_scene");
        CCustomButton::setSoundPlayer([](auto&&...) {});
    }

public:
    // A scene with a first-visit caption, built on the art of "CSpyC_scene".
    class CFirstVisit_scene : public CBaseLocation {
    public:
        CFirstVisit_scene() : CBaseLocation("CSpyC_scene") {}
        // The caption callback captures only a weak pointer, so if the scene is gone by the time
        // the callback fires, it does nothing.
        void init() override {
            CBaseLocation::init();
            const std::weak_ptr<CFirstVisit_scene> weak = self<CFirstVisit_scene>();
            // The first-visit flag is stored in progress under "spy_first". The test below expects
            // the flag to be set at once and the caption to show about 600 ms later.
            startFirstVisit("spy_first", [weak] {
                if (const auto me = weak.lock()) me->showSceneBBt();
            });
        }
        void showSceneBBt() { CG::bbt->showText("spy1"); }
    };
};

} // namespace

// Splash, title and options must leave "currScene" unset, while every other location stores its
// own name there. Progress is cleared for each case so that one case's stored name cannot satisfy
// the next.
TEST_F(CBaseLocationTest, EveryLocationButTheFrontEndScreensBecomesTheResumePoint) {
    struct Case {
        const char* name;
        bool stores;
    };
    const Case cases[] = {{"CSplash_scene", false},    {"CTitle_scene", false}, {"COptions_scene", false},
                          {"CIntroVideo_scene", true}, {"CCredit_scene", true}, {"CSpyA_scene", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProgress::CLEARPROGRESS();
        auto scene = corecode::create<CBaseLocation>(c.name);
        EXPECT_TRUE(scene->m_bSceneLoaded);
        EXPECT_EQ(CProgress::GETSTRING("currScene"), c.stores ? std::optional<std::string>(c.name) : std::nullopt);
        scene->destructor();
    }
}

TEST_F(CBaseLocationTest, AddToStagePutsTheClipOnTheSceneLayerAndAMissingSymbolShowsNothing) {
    auto scene = corecode::create<CBaseLocation>("CSpyA_scene");
    ASSERT_NE(scene->m_pSceneClip, nullptr);
    scene->addToStage();
    EXPECT_TRUE(CG::layers->layerContains("scene", scene->m_pSceneClip.get()));
    auto clip = scene->m_pSceneClip;
    // Calling the destructor a second time must be harmless. After teardown the pointer is null
    // and the clip reports itself destroyed.
    scene->destructor();
    scene->destructor();
    EXPECT_EQ(scene->m_pSceneClip, nullptr);
    EXPECT_TRUE(clip->destroyed());

    // A name with no art gives a scene with no clip, and addToStage must then add nothing to the
    // scene layer.
    auto missing = corecode::create<CBaseLocation>("CMissing_scene");
    EXPECT_EQ(missing->m_pSceneClip, nullptr);
    missing->addToStage();
    EXPECT_EQ(CG::layers->getLayer("scene")->numChildren(), 1);
    missing->destructor();
}

TEST_F(CBaseLocationTest, TheFirstVisitCaptionShowsAfter600MsOnlyOnTheFirstVisit) {
    CG::scenes->GotoScene("CSpyA_scene");
    framesUntilFree();
    CG::scenes->GotoScene("CSpyC_scene", "", "first");
    EXPECT_TRUE(CProgress::GETBOOL("spy_first"));
    // At 60 frames per second a frame is about 16.7 ms, so 33 frames is 550 ms, still before the
    // 600 ms delay. Six more frames reach 650 ms, past it.
    frames(33); // 550 ms
    EXPECT_EQ(CG::bbt->alpha(), 0);
    frames(6);
    EXPECT_EQ(CG::bbt->text(), "A spy scene.");
    EXPECT_EQ(CG::bbt->alpha(), 1);
    // A later visit shows nothing.
    CG::scenes->GotoScene("CSpyA_scene", "", "first");
    CG::scenes->GotoScene("CSpyC_scene", "", "first");
    frames(60);
    EXPECT_EQ(CG::bbt->alpha(), 0);
}

// Leaving after 20 frames, about 333 ms, comes before the 600 ms delay. The caption must never
// appear, yet the flag stays set, so the next visit will not show it either.
TEST_F(CBaseLocationTest, LeavingWithin600MsOfTheFirstVisitShowsNoCaption) {
    CG::scenes->GotoScene("CSpyA_scene");
    framesUntilFree();
    CG::scenes->GotoScene("CSpyC_scene", "", "first");
    frames(20);
    CG::scenes->GotoScene("CSpyA_scene", "", "first");
    frames(120);
    EXPECT_EQ(CG::bbt->alpha(), 0);
    EXPECT_EQ(CG::bbt->text(), "");
    EXPECT_TRUE(CProgress::GETBOOL("spy_first"));
}

TEST_F(CBaseLocationTest, TheBackLinkGoesBackUnlessItHasNoTargetOrIsHijacked) {
    CG::scenes->GotoScene("CSpyA_scene");
    framesUntilFree();
    auto background = boxOnLayer("gui", "btn_back_bg", 0, 600, 120, 120);
    auto button = boxOnLayer("gui", "backlink", 10, 610, 100, 100);
    auto back = corecode::create<CBacklink>(button, background);
    // The press lands at (60, 660), the centre of the 100×100 button box that starts at (10, 610).
    auto clickBack = [] {
        press(60, 660);
        release(60, 660);
    };

    // With no target, the button is hidden (alpha 0 with its background invisible) and disabled,
    // so a click starts no transition.
    back->setLink(std::nullopt);
    EXPECT_EQ(button->alpha(), 0);
    EXPECT_FALSE(background->visible());
    EXPECT_TRUE(back->m_bDisabled);
    clickBack();
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);

    back->setLink(std::string("CSpyB_scene"));
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_TRUE(background->visible());
    EXPECT_FALSE(back->m_bDisabled);
    int hijacks = 0;
    // While a hijack callback is set, a click runs only the callback and does not start a
    // transition.
    back->setHijack([&] { ++hijacks; });
    clickBack();
    EXPECT_EQ(hijacks, 1);
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);

    // Clearing the hijack brings back the normal behaviour, and the click goes to CSpyB_scene.
    back->setHijack(nullptr);
    clickBack();
    EXPECT_TRUE(CG::scenes->m_bTransitionOn);
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyB_scene");
    back->destructor();
}
