// The ending on the demo data with the real decoder: the church's slow white change into the
// ending video must end while the video still plays, or a player sees the video scene's black
// plate. The change counts frames, the video real time, so a slow machine is the hard case.
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::GameHarness;

TEST(EndingVideo, TheVideoStillShowsWhenTheWhiteChangeIntoItEndsAtTwentyFramesASecond) {
    const auto movie = GameHarness::demoDataFolder() / "assets" / "door_open.mp4";
    if (!std::filesystem::exists(movie)) GTEST_SKIP() << "the demo data has no videos (ffmpeg was missing)";
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    // As the church's door lock asks for it.
    CG::scenes->GotoScene("COutroVideo_scene", "", "white", 0.02);
    constexpr double kSlowFrameMs = 1000.0 / 20;
    int frames = 0;
    do {
        game.advanceClock(kSlowFrameMs - 1000.0 / 60);
        game.runFrames(1);
    } while (game.sceneChanging() && ++frames < 400);
    ASSERT_FALSE(game.sceneChanging());
    ASSERT_EQ(game.currentScene(), "COutroVideo_scene");

    EXPECT_TRUE(platform::video::VideoPlayer::current().playing());
    const auto* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->getPixel32(frame->width() / 2, frame->height() / 2), 0xFF000000u) << "the black plate shows";
}

} // namespace
