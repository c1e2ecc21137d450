// The game changes scenes on the demo data: a location built by class name, its frame-saved
// object and resume point kept across a restart, its first-visit caption, and input held back
// during a fade.
#include "DemoLocation.h"

#include "engine/CObjectUpdateList.h"
#include "framework/CProgress.h"
#include "framework/transitions/CDarkFader.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"
#include "tools/demo-data/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testsupport::GameHarness;

std::shared_ptr<flash::display::MovieClip> chestClip(const GameHarness& game) {
    return std::dynamic_pointer_cast<flash::display::MovieClip>(game.find("scene/FS_demoChest"));
}

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

bool darkFaderRuns() {
    for (const auto& o : CG::updatelist->objects())
        if (dynamic_cast<CDarkFader*>(o.get()) && !o->m_bDelete) return true;
    return false;
}

} // namespace

TEST(SceneChanges, TheGameBootsUnderDarkAndGoesToADemoLocationByClassName) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    // The first scene (the splash) arrives under "dark", the only kind when no scene is current.
    EXPECT_TRUE(darkFaderRuns());
    int frames = 0;
    while (game.sceneChanging() && frames < 100) {
        game.runFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(game.currentScene(), "CSplash_scene");
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    EXPECT_TRUE(game.traced("switch to CDemoRoom_scene"));
    ASSERT_NE(chestClip(game), nullptr);
    EXPECT_EQ(chestClip(game)->currentFrame(), 1);
    EXPECT_EQ(game.progressString("currScene"), "CDemoRoom_scene");
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(SceneChanges, AFrameSavedObjectAndTheResumePointSurviveARestart) {
    std::filesystem::path storage;
    {
        GameHarness game;
        demoscene::registerDemoLocations();
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
        CProgress::SETFRAME("FS_demoChest", 3);
        EXPECT_EQ(chestClip(game)->currentFrame(), 3);
        game.runFrames(3);
        const auto saves = game.saveFiles();
        ASSERT_EQ(saves.count("quillane_save.sol"), 1u);
        // The save file holds the progress text with its ":" escaped.
        const std::string& file = saves.at("quillane_save.sol");
        EXPECT_NE(file.find("currScene%3Asz%3ACDemoRoom_scene"), std::string::npos) << file;
        EXPECT_NE(file.find("FS_demoChest%3An%3A3"), std::string::npos) << file;
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness again(options);
    demoscene::registerDemoLocations();
    ASSERT_TRUE(again.boot());
    EXPECT_EQ(again.progressString("currScene"), "CDemoRoom_scene");
    EXPECT_EQ(CSceneManager::getResumeScene(), "CDemoRoom_scene");
    ASSERT_TRUE(again.gotoScene(CSceneManager::getResumeScene()));
    EXPECT_EQ(chestClip(again)->currentFrame(), 3);
    EXPECT_EQ(again.progressFrame("FS_demoChest"), 3);
}

TEST(SceneChanges, TheFirstVisitCaptionShowsAt600MsAndIsGoneFourSecondsLater) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    while (game.sceneChanging()) game.runFrames(1); // the splash arriving
    // The visit, and its delay, begin when the scene is built, under the cover.
    CG::scenes->GotoScene("CDemoRoom_scene");
    while (game.currentScene() != "CDemoRoom_scene" && game.sceneChanging()) game.runFrames(1);
    ASSERT_EQ(game.currentScene(), "CDemoRoom_scene");
    EXPECT_TRUE(game.progressFlag("demoRoom_first"));
    game.runFor(550);
    EXPECT_EQ(game.captionAlpha(), 0);
    game.runFor(100);
    EXPECT_EQ(game.captionText(), "A quiet demo room. The chest in the middle remembers how you left it.");
    EXPECT_EQ(game.captionAlpha(), 1);
    // Fully visible for three seconds, fading in the fourth, gone 4000 ms after it appeared.
    game.runFor(2900);
    EXPECT_EQ(game.captionAlpha(), 1);
    game.runFor(600);
    EXPECT_GT(game.captionAlpha(), 0);
    EXPECT_LT(game.captionAlpha(), 1);
    game.runFor(500);
    EXPECT_EQ(game.captionAlpha(), 0);
}

TEST(SceneChanges, LeavingWithin600MsOfTheFirstVisitShowsNoCaption) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    // About 220 ms after the room was built; the fade out takes another 230 ms.
    game.click("scene/closeup_link");
    int frames = 0;
    while (game.sceneChanging() && frames++ < 100) {
        game.runFrames(1);
        EXPECT_EQ(game.captionAlpha(), 0);
    }
    EXPECT_EQ(game.currentScene(), "CDemoCloseup_scene");
    game.runFor(1000);
    EXPECT_EQ(game.captionAlpha(), 0);
    EXPECT_EQ(game.captionText(), "");
}

TEST(SceneChanges, PressesDuringAFadeReachNothing) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    const auto link = game.clip("scene/closeup_link");
    ASSERT_NE(link, nullptr);
    game.press("scene/closeup_link");
    EXPECT_EQ(demoscene::CDemoRoom_scene::linkPresses, 1);
    game.release("scene/closeup_link");
    // The old room is still on screen under the rising cover; pressing it again does nothing.
    for (int i = 0; i < 5; ++i) game.click("scene/closeup_link");
    EXPECT_EQ(demoscene::CDemoRoom_scene::linkPresses, 1);
    EXPECT_FALSE(game.traced("already transistioning"));
    while (game.sceneChanging()) game.runFrames(1);
    EXPECT_EQ(game.currentScene(), "CDemoCloseup_scene");
    EXPECT_EQ(game.tracedCount("switch to CDemoCloseup_scene"), 1);
}

// A picture of the demo room with its first-visit caption, written for a person to look at.
TEST(SceneChanges, TheDemoRoomWithItsCaptionOnScreen) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    CProgress::SETFRAME("FS_demoChest", 2);
    game.runFor(700);
    ASSERT_EQ(game.captionAlpha(), 1);
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    game.keepScreenshot("demo-room-caption");

    const uint32_t room = 0x2B3A4A;
    EXPECT_EQ(frame->getPixel(60, 600), room);       // above the GUI bar, which the room shows
    EXPECT_EQ(frame->getPixel(530, 610), 0x8A5A2Bu); // the chest
    // The caption bar: the room darkened under the black plate, with light text across it.
    EXPECT_LT(brightness(frame->getPixel(5, 25)), brightness(room) / 2);
    int text = 0;
    for (int x = 15; x < 1348; ++x)
        if (brightness(frame->getPixel(x, 25)) > 300) ++text;
    EXPECT_GT(text, 20);
    // This caption takes two lines: the bar grew to hold the second one.
    EXPECT_LT(brightness(frame->getPixel(5, 85)), brightness(room) / 2);
    EXPECT_EQ(frame->getPixel(60, 150), room); // below the bar
}

TEST(SceneChanges, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    const std::filesystem::path storage = GameHarness::scratchFolder("damaged-save");
    {
        std::ofstream out(storage / "quillane_save.sol", std::ios::binary);
        const std::string garbage = "\xbf\x01 garbage where the progress was";
        out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    EXPECT_TRUE(game.traced("quillane_save.sol.corrupt"));
    EXPECT_EQ(game.progressString("currScene"), std::nullopt);
    EXPECT_EQ(CSceneManager::getResumeScene(), "CCellar_scene");
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    game.runFrames(2);
    EXPECT_NE(game.saveFiles().at("quillane_save.sol").find("currScene%3Asz%3ACDemoRoom_scene"), std::string::npos);
    // The damaged file was kept for a person to look at before the new one replaced it.
    EXPECT_TRUE(std::filesystem::exists(storage / "quillane_save.sol.corrupt"));
}
