// The opening video in the real game on the demo data: through the scene manager into the intro,
// then to the first location (the cellar) exactly once, with the fake player and with the real
// decoder on the demo MP4. The whole new game, from boot, is played in NewGame_test.cpp.
#include "engine/app/CG.h"
#include "framework/CBaseLocation.h"
#include "framework/CSceneManager.h"
#include "platform/app/Application.h"
#include "platform/backend/headless/FakeVideoPlayer.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace {

using testsupport::GameHarness;

// Runs frames, counting how many distinct first-location scenes the manager made current.
struct Entries {
    int cellar = 0;
    // Held, so a scene made again cannot hide behind the address of one that was freed.
    std::set<std::shared_ptr<const void>> seen;
    void watch(GameHarness& game, int frames, bool stopWhenFree = false) {
        for (int i = 0; i < frames; ++i) {
            game.runFrames(1);
            const auto& scene = CG::scenes ? CG::scenes->m_CurrentScene : nullptr;
            if (scene && CG::scenes->m_szCurrentScene == "CCellar_scene" && seen.insert(scene).second) ++cellar;
            if (stopWhenFree && cellar > 0 && !game.sceneChanging()) return;
        }
    }
};

int callbackTraces(const GameHarness& game) {
    const auto& t = game.traces();
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const std::string& l) {
        return l.size() >= 8 && l.compare(l.size() - 8, 8, "callback") == 0;
    }));
}

} // namespace

TEST(OpeningVideo, WithTheFakePlayerItsCompletionRequestsTheFirstLocationOnce) {
    platform::backend::FakeVideoPlayer fake;
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CIntroVideo_scene"));
    EXPECT_EQ(fake.plays(), std::vector<std::string>{"assets/opening_movie.mp4"});
    EXPECT_EQ(game.progressString("currScene"), std::optional<std::string>("CIntroVideo_scene"));

    fake.fireCompletion();
    Entries entries;
    entries.watch(game, 300);
    EXPECT_EQ(game.currentScene(), "CCellar_scene");
    EXPECT_EQ(entries.cellar, 1);
    EXPECT_EQ(callbackTraces(game), 1);
}

TEST(OpeningVideo, APressOnTheVideoSkipsItOnce) {
    platform::backend::FakeVideoPlayer fake;
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CIntroVideo_scene"));
    const int stopsBefore = fake.stops();
    game.click("scene/skip_link");
    // Presses during the fade out reach nothing; a late completion from the player is dropped.
    game.clickAt(100, 100);
    fake.fireCompletion();
    Entries entries;
    entries.watch(game, 300);
    EXPECT_EQ(fake.stops() - stopsBefore, 1);
    EXPECT_EQ(game.currentScene(), "CCellar_scene");
    EXPECT_EQ(entries.cellar, 1);
}

TEST(OpeningVideo, WithTheRealPlayerTheDemoMovieEndsByItselfOnceAndShowsOverTheStage) {
    const auto movie = GameHarness::demoDataFolder() / "assets" / "opening_movie.mp4";
    if (!std::filesystem::exists(movie)) GTEST_SKIP() << "the demo data has no videos (ffmpeg was missing)";
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CIntroVideo_scene"));

    // A second in, the picture covers the game's area, scaled to the window's height.
    game.runFor(1000);
    ASSERT_TRUE(platform::video::VideoPlayer::current().playing());
    const auto* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    const auto pic = platform::video::VideoPlayer::current().picture();
    ASSERT_NE(pic, nullptr);
    EXPECT_NEAR(pic->height, frame->height(), 2) << "decoded at the size it is shown at";
    EXPECT_NE(frame->getPixel32(frame->width() / 2, frame->height() / 2), 0xFF000000u);
    EXPECT_EQ(callbackTraces(game), 0);

    // The three-second movie ends, the game goes on, once.
    Entries entries;
    entries.watch(game, 60 * 6);
    EXPECT_EQ(callbackTraces(game), 1);
    EXPECT_EQ(game.currentScene(), "CCellar_scene");
    EXPECT_EQ(entries.cellar, 1);
    EXPECT_FALSE(platform::video::VideoPlayer::current().playing());
}
