// The options screen: volume sliders, the full-screen tick box, and the reset behind its
// cross-faded confirmation.
#include "FrontEndTestEnv.h"

#include "engine/sound/CSoundManager.h"
#include "framework/frontend/COptions_scene.h"
#include "framework/frontend/CSlider.h"
#include "platform/flash/display/Stage.h"

#include <algorithm>

namespace {

class COptions_sceneTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        goTo("COptions_scene");
        options = scene<COptions_scene>();
        ASSERT_NE(options, nullptr);
    }
    static flash::geom::Point centreOf(const std::shared_ptr<flash::display::DisplayObject>& obj) {
        const auto b = obj->getBounds(stage().get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Grabs the slider's handle, drags the pointer to the stage x, then lets go at the other end
    // of the screen.
    void grab(const std::shared_ptr<CSlider>& slider) {
        const auto at = centreOf(slider->m_pNub);
        press(at.x, at.y);
        frame();
    }
    static void dragTo(double x) {
        move(x, 300);
        frame();
    }
    int stepTraced(const std::string& step) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&](const std::string& l) {
            return l.ends_with("COptions_scene : switchResetOption : " + step);
        }));
    }

    std::shared_ptr<COptions_scene> options;
};

TEST_F(COptions_sceneTest, TheSlidersStartAtTheStoredValueOrHalfway) {
    EXPECT_EQ(options->m_pMusicSlider->m_pNub->x(), 320);
    EXPECT_EQ(options->m_pMusicSlider->m_pBar->width(), 320);
    EXPECT_EQ(options->m_pSfxSlider->m_nVal, 0.5);
    EXPECT_TRUE(traced("switch to COptions_scene"));
}

TEST_F(COptions_sceneTest, DraggingFollowsThePointerWithinTheTrackAndStoresOnlyOnRelease) {
    struct Case {
        const char* key;
        bool sample; // the effects slider plays its sample when let go
    };
    for (const Case c : {Case{"musicVol", false}, Case{"sfxVol", true}}) {
        corecode::sound::CSoundManager::removeSound("sfx_slider");
        const auto slider = std::string(c.key) == "musicVol" ? options->m_pMusicSlider : options->m_pSfxSlider;
        auto master = [&] {
            return std::string(c.key) == "musicVol" ? corecode::sound::CSoundManager::m_nMusicVolume
                                                    : corecode::sound::CSoundManager::m_nSFXVolume;
        };
        grab(slider);
        const double nubStage = centreOf(slider->m_pNub).x;
        dragTo(nubStage + 64);
        EXPECT_NEAR(slider->m_pNub->x(), 384, 1e-9) << c.key;
        EXPECT_NEAR(slider->m_pBar->width(), 384, 1e-9) << c.key;
        EXPECT_NEAR(master(), 0.6, 1e-9) << c.key; // the volume follows the drag
        dragTo(nubStage + 900);                    // past the right end
        EXPECT_EQ(slider->m_pNub->x(), 640) << c.key;
        EXPECT_EQ(master(), 1) << c.key;
        dragTo(5); // past the left end
        EXPECT_EQ(slider->m_pNub->x(), 0) << c.key;
        EXPECT_EQ(slider->m_pBar->width(), 0) << c.key;
        EXPECT_EQ(master(), 0) << c.key;
        dragTo(nubStage - 320 + 160);
        EXPECT_NEAR(slider->m_nVal, 0.25, 1e-9) << c.key;
        // Nothing stored while dragging, no sample yet.
        EXPECT_EQ(CProgress::GETVAL(c.key, -1, true), -1) << c.key;
        EXPECT_EQ(corecode::sound::CSoundManager::getSound("sfx_slider"), nullptr) << c.key;
        // Let go away from the slider: the drag ends all the same.
        release(40, 700);
        frame();
        EXPECT_FALSE(slider->m_bDragging) << c.key;
        EXPECT_NEAR(CProgress::GETVAL(c.key, -1, true), 0.25, 1e-9) << c.key;
        EXPECT_FALSE(CProgress::GETSTRING(c.key).has_value()) << c.key; // not in the current game
        EXPECT_EQ(corecode::sound::CSoundManager::getSound("sfx_slider") != nullptr, c.sample) << c.key;
        // The pointer moving on changes nothing any more.
        dragTo(1000);
        EXPECT_NEAR(slider->m_nVal, 0.25, 1e-9) << c.key;
    }
}

TEST_F(COptions_sceneTest, AReleaseWithoutADragStoresAndPlaysNothing) {
    press(40, 700);
    frame();
    release(40, 700);
    frame();
    EXPECT_EQ(CProgress::GETVAL("sfxVol", -1, true), -1);
    EXPECT_EQ(corecode::sound::CSoundManager::getSound("sfx_slider"), nullptr);
}

TEST_F(COptions_sceneTest, AStoredValueOutsideTheTrackKeepsTheHandleOnIt) {
    // Fault guarded: an edited save put the handle 3200 px to the right, off the screen.
    CProgress::SETVAL("musicVol", 5, true);
    CProgress::SETVAL("sfxVol", -2, true);
    goTo("CTitle_scene");
    goTo("COptions_scene");
    const auto again = scene<COptions_scene>();
    EXPECT_EQ(again->m_pMusicSlider->m_pNub->x(), 640);
    EXPECT_EQ(again->m_pSfxSlider->m_pNub->x(), 0);
}

TEST_F(COptions_sceneTest, TheFirstFullScreenPressTurnsItOffThenOnAgain) {
    const auto tick = options->m_pFullScreenTickBox;
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->currentLabel(), "on"); // no stored setting: full screen
    clickOn(child("fullscreen_txt/fullscreen_link"));
    EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
    EXPECT_EQ(tick->currentLabel(), "off");
    EXPECT_EQ(stage()->displayState(), flash::display::StageDisplayState::NORMAL);
    clickOn(child("fullscreen_txt/fullscreen_link"));
    EXPECT_TRUE(CProgress::GETBOOL("FULLSCREEN", false, true));
    EXPECT_EQ(tick->currentLabel(), "on");
    EXPECT_EQ(stage()->displayState(), flash::display::StageDisplayState::FULL_SCREEN);
    // The screen shows the stored setting when it is built again.
    clickOn(child("fullscreen_txt/fullscreen_link"));
    goTo("CTitle_scene");
    goTo("COptions_scene");
    EXPECT_EQ(scene<COptions_scene>()->m_pFullScreenTickBox->currentLabel(), "off");
}

TEST_F(COptions_sceneTest, TheResetEntryAndTheConfirmationSwapByTheirAlphas) {
    struct Case {
        double reset, sure;       // alphas before the press
        const char* step;         // the step traced
        double resetEnd, sureEnd; // alphas once the swap is over
    };
    const Case cases[] = {
        {1, 0, "4", 0, 1},         // the reset entry shown: the confirmation comes
        {0, 1, "5", 1, 0},         // the confirmation shown: the reset entry comes back
        {0.5, 0.5, "6", 0.5, 0.5}, // a swap under way: nothing
        {1, 1, "4", 0, 1},
    };
    for (const Case& c : cases) {
        options->m_pResetTxt->set_alpha(c.reset);
        options->m_pSureTxt->set_alpha(c.sure);
        traces.clear();
        options->switchResetOption();
        EXPECT_EQ(stepTraced("1") + stepTraced("2") + stepTraced("3"), 3);
        EXPECT_EQ(stepTraced(c.step), 1) << c.reset << "/" << c.sure;
        EXPECT_EQ(stepTraced("7"), std::string(c.step) == "6" ? 0 : 1);
        seconds(1.3);
        EXPECT_EQ(options->m_pResetTxt->alpha(), c.resetEnd) << c.reset << "/" << c.sure;
        EXPECT_EQ(options->m_pSureTxt->alpha(), c.sureEnd) << c.reset << "/" << c.sure;
    }
}

TEST_F(COptions_sceneTest, TheCrossFadeTakesTheOutgoingTextFirst) {
    EXPECT_EQ(options->m_pSureTxt->alpha(), 0);
    clickOn(child("reset_txt/reset_link"));
    seconds(0.3);
    EXPECT_NEAR(options->m_pResetTxt->alpha(), 0.5, 0.06);
    EXPECT_EQ(options->m_pSureTxt->alpha(), 0);
    // A second press while it fades does nothing.
    clickOn(child("reset_txt/reset_link"));
    EXPECT_EQ(stepTraced("6"), 1);
    seconds(0.6);
    EXPECT_EQ(options->m_pResetTxt->alpha(), 0);
    EXPECT_NEAR(options->m_pSureTxt->alpha(), 0.58, 0.06); // 0.95 s after the press
    seconds(0.4);
    EXPECT_EQ(options->m_pSureTxt->alpha(), 1);
    // "No" swaps back.
    clickOn(child("sure_txt/no_link"));
    seconds(1.3);
    EXPECT_EQ(options->m_pResetTxt->alpha(), 1);
    EXPECT_EQ(options->m_pSureTxt->alpha(), 0);
}

TEST_F(COptions_sceneTest, YesActsOnlyOnceTheConfirmationIsFullyShown) {
    CProgress::SETSTRING("currScene", std::string("CCredit_scene"));
    CProgress::SETFRAME("FS_startBtn", 2, false);
    CProgress::SETVAL("musicVol", 0.3, true);
    CProgress::SETBOOL("FULLSCREEN", false, true);
    CG::gui->m_pInventory->addItem("bucket");
    ASSERT_TRUE(CG::gui->m_pInventory->hasItem("bucket"));
    // Yes is there, invisible, while the reset entry shows.
    clickOn(child("sure_txt/yes_link"));
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);
    clickOn(child("reset_txt/reset_link"));
    seconds(0.9);
    ASSERT_GT(options->m_pSureTxt->alpha(), 0);
    ASSERT_LT(options->m_pSureTxt->alpha(), 1);
    clickOn(child("sure_txt/yes_link"));
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);
    EXPECT_EQ(CProgress::GETFRAME("FS_startBtn"), 2);
    seconds(0.5);
    clickOn(child("sure_txt/yes_link"));
    EXPECT_TRUE(CG::scenes->m_bTransitionOn);
    EXPECT_EQ(CG::scenes->m_SceneInfo.szScene, "CTitle_scene");
    // The game is gone (progress, inventory, hints), the options stay.
    EXPECT_TRUE(CG::gui->m_pInventory->m_aItems.empty());
    EXPECT_TRUE(tracedPart("Resetting the hints availability!"));
    EXPECT_FALSE(CProgress::GETSTRING("currScene").has_value());
    EXPECT_EQ(CProgress::GETFRAME("FS_startBtn"), 1);
    EXPECT_EQ(CProgress::GETVAL("musicVol", -1, true), 0.3);
    EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
}

TEST_F(COptions_sceneTest, TheMenuEntryGoesBackToTheTitleKeepingTheGame) {
    CProgress::SETFRAME("FS_startBtn", 2, false);
    clickOn(child("menu_txt/menu_link"));
    framesUntilFree();
    EXPECT_EQ(current(), "CTitle_scene");
    EXPECT_EQ(CProgress::GETFRAME("FS_startBtn"), 2);
    EXPECT_TRUE(traced("switch from COptions_scene"));
}

TEST_F(COptions_sceneTest, TheGuiBarIsHiddenWhileTheOptionsShow) {
    EXPECT_FALSE(guiBarVisible());
    // Leaving shows it again (the one front-end screen that does).
    options->SwitchFrom();
    EXPECT_TRUE(guiBarVisible());
}

} // namespace
