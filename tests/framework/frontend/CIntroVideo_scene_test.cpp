// The opening video scene: what it starts, and that its end and its skip lead to the first
// location exactly once, in any order.
#include "VideoSceneTestEnv.h"

#include "engine/input/CLink.h"
#include "engine/sound/CSoundManager.h"
#include "framework/frontend/CIntroVideo_scene.h"
#include "platform/flash/display/Bitmap.h"

namespace {

class CIntroVideo_sceneTest : public VideoSceneTest {
protected:
    void SetUp() override {
        VideoSceneTest::SetUp();
        registerScene<CIntroVideo_scene>("CIntroVideo_scene");
    }
    static std::shared_ptr<CIntroVideo_scene> intro() {
        return std::dynamic_pointer_cast<CIntroVideo_scene>(CG::scenes->m_CurrentScene);
    }
};

TEST_F(CIntroVideo_sceneTest, ItPlaysTheOpeningMovieOverABlackPlateWithTheTitleMusicAndASkipAnywhere) {
    CG::scenes->GotoScene("CIntroVideo_scene");
    framesUntilFree();
    ASSERT_EQ(current(), "CIntroVideo_scene");
    EXPECT_EQ(fake->plays(), std::vector<std::string>{"assets/opening_movie.mp4"});
    EXPECT_TRUE(traced("before native call"));
    EXPECT_TRUE(traced("after native call"));
    EXPECT_TRUE(traced("switch to CIntroVideo_scene"));
    const auto title = corecode::sound::CSoundManager::getSound("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_szGroup, "current_scene");

    const auto scene = intro();
    ASSERT_NE(scene->m_pSkipClip, nullptr);
    EXPECT_DOUBLE_EQ(scene->m_pSkipClip->m_pClip->width(), CG::deviceWidth);
    EXPECT_DOUBLE_EQ(scene->m_pSkipClip->m_pClip->height(), CG::deviceHeight);
    const auto plate = std::dynamic_pointer_cast<flash::display::Bitmap>(scene->m_pSceneClip->getChildAt(0));
    ASSERT_NE(plate, nullptr);
    EXPECT_DOUBLE_EQ(plate->width(), CG::stageWidth);
    EXPECT_DOUBLE_EQ(plate->height(), CG::stageHeight);
    EXPECT_EQ(plate->bitmapData()->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(constructed(kCellar), 0);
}

TEST_F(CIntroVideo_sceneTest, ThePlayersCompletionLeadsToTheFirstLocationOnce) {
    CG::scenes->GotoScene("CIntroVideo_scene");
    framesUntilFree();
    fake->fireCompletion();
    frame();
    framesUntilFree();
    EXPECT_EQ(current(), kCellar);
    EXPECT_TRUE(traced("callback"));
    EXPECT_TRUE(tracedPart("Gc.memUsage() on finished "));
    frames(120);
    EXPECT_EQ(constructed(kCellar), 1);
}

TEST_F(CIntroVideo_sceneTest, APressAnywhereStopsTheVideoAndLeadsToTheFirstLocationOnce) {
    CG::scenes->GotoScene("CIntroVideo_scene");
    framesUntilFree();
    // Far from the 200 x 100 the hotspot was drawn at: it now covers the whole screen.
    press(1300, 700);
    release(1300, 700);
    frame();
    EXPECT_EQ(fake->stops(), 1);
    EXPECT_FALSE(fake->playing());
    EXPECT_TRUE(traced("CIntroVideo_scene : onSkipClick : ********************* "));
    framesUntilFree();
    frames(120);
    EXPECT_EQ(current(), kCellar);
    EXPECT_EQ(constructed(kCellar), 1);
}

// Regression: the end of the video and a skip could both run the handler, so the first location
// was asked for twice (the second change dropped its scene's wake-up, or was left to a scene
// already destroyed).
TEST_F(CIntroVideo_sceneTest, TheEndAndTheSkipInAnyOrderLeadToTheFirstLocationOnce) {
    enum Step { Skip, NativeEnd, PlayerEnd, Frames };
    struct Case {
        const char* name;
        bool duringIncomingChange; // act while the change into the intro still runs
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"skip then the end", false, {Skip, NativeEnd}},
        {"the end then a skip", false, {NativeEnd, Skip}},
        {"the end, frames, then a skip", false, {PlayerEnd, Frames, Skip}},
        {"skip, the change starts, the end", false, {Skip, Frames, NativeEnd}},
        {"two skips", false, {Skip, Skip}},
        {"skip during the incoming change", true, {Skip}},
        {"skip then the end during the incoming change", true, {Skip, NativeEnd, Skip}},
        {"the end during the incoming change", true, {PlayerEnd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        CG::scenes->GotoScene("CIntroVideo_scene");
        if (c.duringIncomingChange) {
            ASSERT_TRUE(framesUntilCurrentDuringChange("CIntroVideo_scene"));
        } else {
            framesUntilFree();
            ASSERT_EQ(current(), "CIntroVideo_scene");
        }
        const auto scene = intro();
        for (Step s : c.steps) {
            switch (s) {
                case Skip: scene->onSkipClick(); break;
                case NativeEnd: CG::nativeVideos->onVideoCompleted(); break; // as a player that reports after stop
                case PlayerEnd:
                    fake->fireCompletion();
                    frame();
                    break;
                case Frames: frames(3); break;
            }
        }
        if (c.duringIncomingChange) {
            EXPECT_TRUE(CG::scenes->m_bTransitionOn) << "still the change into the intro";
            EXPECT_EQ(constructed(kCellar), 0);
        }
        framesUntilFree();
        framesUntilFree();
        frames(120);
        EXPECT_EQ(current(), kCellar);
        EXPECT_EQ(constructed(kCellar), 1);
    }
}

// Regression: a scene left another way (a developer's scene jump) left its video playing over
// the next scene.
TEST_F(CIntroVideo_sceneTest, LeavingBeforeTheVideoEndedStopsIt) {
    registerScene<CSpyA_scene>(kSpyA);
    CG::scenes->GotoScene("CIntroVideo_scene");
    framesUntilFree();
    ASSERT_TRUE(fake->playing());
    CG::scenes->GotoScene(kSpyA);
    framesUntilFree();
    EXPECT_FALSE(fake->playing());
}

TEST_F(CIntroVideo_sceneTest, WithoutASceneClipOrAVideoFrontItStillGoesOn) {
    CG::nativeVideos.reset();
    loadAssets({demodata::clip("CCellar_scene_mc", {0, 0, 1363, 768})});
    CG::scenes->GotoScene("CIntroVideo_scene");
    framesUntilFree();
    framesUntilFree();
    EXPECT_EQ(current(), kCellar);
    EXPECT_EQ(constructed(kCellar), 1);
}

} // namespace
