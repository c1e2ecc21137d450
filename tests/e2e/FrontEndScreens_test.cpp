// The front end on the demo data, played through the real start-up: splash, title, Play to the
// opening video on a new game and to the saved scene after a restart; the options' full-screen
// switch on the window, remembered; the exit entry. Pictures of the title and the options are
// written for a person to look at.
#include "DemoLocation.h"

#include "engine/app/CClassDefs.h"
#include "framework/CSceneManager.h"
#include "framework/effects/CScrollingClouds.h"
#include "framework/frontend/CTitleText.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "framework/frontend/CTitle_scene.h"
#include "platform/app/Application.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/system/Runtime.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

using testsupport::GameHarness;

// The opening video's scene where the build has none yet: only its name matters here.
class CIntroStandIn : public CBaseLocation {
public:
    CIntroStandIn() : CBaseLocation("CIntroVideo_scene") {}
};

// Registers the stand-in at the next start-up's class step unless the game has the real scene.
void registerIntroUnlessBuilt() {
    CClassDefs::addClassList([] {
        if (!CSceneManager::isSceneClass("CIntroVideo_scene"))
            CSceneManager::registerSceneClass<CIntroStandIn>("CIntroVideo_scene");
    });
}

std::shared_ptr<CTitle_scene> title() {
    return CG::scenes ? std::dynamic_pointer_cast<CTitle_scene>(CG::scenes->m_CurrentScene) : nullptr;
}

int count(const GameHarness& game, const std::string& text) {
    return static_cast<int>(std::count_if(game.traces().begin(), game.traces().end(),
                                          [&](const std::string& l) { return l.ends_with(text); }));
}

// Boot to the title: the splash arrives, shows for three seconds, the title arrives.
void bootToTitle(GameHarness& game) {
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CSplash_scene");
    game.runFor(3000);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
}

TEST(FrontEndScreens, ANewGameStartsWithTheIntroAndARestartResumesTheSavedScene) {
    std::filesystem::path storage;
    {
        GameHarness game;
        demoscene::registerDemoLocations();
        registerIntroUnlessBuilt();
        ASSERT_TRUE(game.boot());
        game.settleSceneChange();
        ASSERT_EQ(game.currentScene(), "CSplash_scene");
        EXPECT_FALSE(game.progressString("currScene").has_value());
        const auto splashClip = CG::scenes->m_CurrentScene->m_pSceneClip;
        ASSERT_EQ(splashClip->numChildren(), 1);
        EXPECT_NE(std::dynamic_pointer_cast<flash::display::Bitmap>(splashClip->getChildAt(0)), nullptr);
        game.keepScreenshot("splash");

        game.runFor(3000);
        game.settleSceneChange();
        ASSERT_EQ(game.currentScene(), "CTitle_scene");
        EXPECT_EQ(count(game, "switch to CTitle_scene"), 1);
        ASSERT_NE(title(), nullptr);
        EXPECT_EQ(title()->m_pTitleText->m_pClip->currentFrame(), 1);
        EXPECT_EQ(title()->m_pScrollingClouds->m_aClouds.size(), 1u);
        game.runFor(1000);
        game.keepScreenshot("title-frame1");

        game.clickAt(300, 650);
        EXPECT_EQ(title()->m_pTitleText->m_pClip->currentFrame(), 2);
        game.runFor(1500);
        for (const auto& entry :
             {title()->m_pTitleText->start->m_pClip, title()->m_pTitleText->options, title()->m_pTitleText->exit})
            EXPECT_EQ(entry->alpha(), 1);
        EXPECT_EQ(title()->m_pTitleText->quillane->alpha(), 0);
        game.keepScreenshot("title-menu");
        EXPECT_EQ(game.warnings(), std::vector<std::string>{});

        game.click("scene/play_link");
        EXPECT_TRUE(game.traced("szScene: CIntroVideo_scene"));
        game.settleSceneChange();
        EXPECT_EQ(game.currentScene(), "CIntroVideo_scene");
        EXPECT_EQ(game.progressFrame("FS_startBtn"), 2);
        // On into the game (the opening video's own ending is not part of this run).
        ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
        game.runFrames(3);
        const std::string save = game.saveFiles().at("quillane_save.sol");
        EXPECT_NE(save.find("FS_startBtn%3An%3A2"), std::string::npos) << save;
        EXPECT_NE(save.find("currScene%3Asz%3ACDemoRoom_scene"), std::string::npos) << save;
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness again(options);
    demoscene::registerDemoLocations();
    registerIntroUnlessBuilt();
    bootToTitle(again);
    again.clickAt(300, 650);
    again.runFor(1500);
    again.click("scene/play_link");
    EXPECT_TRUE(again.traced("szScene: CDemoRoom_scene"));
    again.settleSceneChange();
    EXPECT_EQ(again.currentScene(), "CDemoRoom_scene");
    EXPECT_FALSE(again.traced("switch to CIntroVideo_scene"));
}

TEST(FrontEndScreens, TheLogoGlowsAroundItsLettersAndNowhereElse) {
    // Fault guarded: the glow of a logo drawn about its centre copied an empty corner of it.
    GameHarness game;
    bootToTitle(game);
    const auto logo = title()->m_pTitleText->quillane;
    const auto glow = title()->m_pTitleText->m_pQuillaneBlur->m_pBlurryImg;
    ASSERT_NE(glow, nullptr);
    // The same frame drawn with the glow off and at its brightest (nothing moves between the two).
    glow->set_alpha(0);
    const auto without = game.application().renderFrame()->clone();
    glow->set_alpha(0.75);
    const auto with = game.application().renderFrame()->clone();
    ASSERT_EQ(without->width(), with->width());
    // The logo's box on the stage, in the frame's pixels (the frame is drawn at the design height).
    const auto stage = flash::system::Runtime::instance().stage();
    auto area = logo->getBounds(stage.get());
    const double r = with->height() / double(stage->stageHeight());
    area = {area.x * r, area.y * r, area.width * r, area.height * r};
    int brighter = 0, elsewhere = 0;
    auto sum = [](uint32_t c) { return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF); };
    for (int y = 0; y < with->height(); y += 2)
        for (int x = 0; x < with->width(); x += 2) {
            const int lift = sum(with->getPixel32(x, y)) - sum(without->getPixel32(x, y));
            const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            if (inside && lift > 30) ++brighter;
            if (!inside && std::abs(lift) > 30) ++elsewhere;
        }
    // A halo along every letter (a few pixels wide around 105 px capitals), and only there.
    EXPECT_GT(brighter, 500);
    EXPECT_EQ(elsewhere, 0);
}

TEST(FrontEndScreens, AnEarlyPressOnTheSplashGoesToTheTitleOnce) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    game.runFor(500);
    for (int i = 0; i < 4; ++i) game.clickAt(600, 400);
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), "CTitle_scene");
    game.runFor(3000);
    EXPECT_EQ(count(game, "switch to CTitle_scene"), 1);
    EXPECT_FALSE(game.sceneChanging());
}

TEST(FrontEndScreens, TheFullScreenSwitchChangesTheWindowAndIsRememberedAfterARestart) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // A first run fills the screen.
        game.runFrames(2);
        EXPECT_EQ(game.backend().windowWidth(), 1920);
        ASSERT_TRUE(game.gotoScene("COptions_scene"));
        game.runFor(500);
        game.keepScreenshot("options");
        game.click("scene/fullscreen_link");
        game.runFrames(3);
        EXPECT_LT(game.backend().windowWidth(), 1920);
        EXPECT_FALSE(game.progressFlag("FULLSCREEN", true));
        const std::string save = game.saveFiles().at("quillane_persistent_save.sol");
        EXPECT_NE(save.find("FULLSCREEN%3Ab%3A0"), std::string::npos) << save;
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness again(options);
    ASSERT_TRUE(again.boot());
    again.runFrames(2);
    EXPECT_LT(again.backend().windowWidth(), 1920);
    ASSERT_TRUE(again.gotoScene("COptions_scene"));
    const auto tick = std::dynamic_pointer_cast<flash::display::MovieClip>(again.find("scene/fullscreenTickBox"));
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->currentLabel(), "off");
}

// Guards a double-click on the logo quitting: its second press landed on the Exit entry, live
// while still invisible.
TEST(FrontEndScreens, TheExitEntryEndsTheApplicationOnceItShows) {
    GameHarness game;
    bootToTitle(game);
    game.clickAt(300, 650);
    game.click("scene/exit_link");
    game.runFrames(2);
    EXPECT_FALSE(game.exitRequested());
    EXPECT_EQ(game.currentScene(), "CTitle_scene");
    game.runFor(1500);
    game.click("scene/exit_link");
    game.runFrames(1);
    EXPECT_TRUE(game.exitRequested());
    EXPECT_EQ(game.exitStatus(), 0);
}

} // namespace
