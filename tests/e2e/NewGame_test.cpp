// A new game on the demo data, played through the real start-up from boot to the first location:
// splash, title, the press that brings the menu, Play, the opening video and its end (the player's
// own completion, a skip, or the real decoder reaching the end of the demo MP4), the cellar with
// its wake-up and first caption, the save file, and a restart that resumes in the cellar.
#include "engine/CObjectUpdateList.h"
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CSceneManager.h"
#include "framework/effects/CScrollingClouds.h"
#include "framework/frontend/CTitleText.h"
#include "framework/frontend/CTitle_scene.h"
#include "framework/gui/CGui.h"
#include "framework/transitions/CDarkFader.h"
#include "platform/backend/headless/FakeVideoPlayer.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/system/Runtime.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace {

using testsupport::GameHarness;

// How the opening video ends.
enum class VideoEnd {
    Completion, // the player reports the end
    Skip,       // a press on the video, more presses during the fade out, then a late completion
    RealMovie,  // the real decoder plays the demo MP4 to its end
};

struct NewGameCase {
    const char* name;
    VideoEnd end;
};

std::ostream& operator<<(std::ostream& out, const NewGameCase& c) { return out << c.name; }

double now() { return flash::system::Runtime::instance().now(); }

int countTraces(const GameHarness& game, const std::string& ending) {
    return static_cast<int>(std::count_if(game.traces().begin(), game.traces().end(),
                                          [&](const std::string& l) { return l.ends_with(ending); }));
}

bool darkFaderRuns() {
    return std::any_of(CG::updatelist->objects().begin(), CG::updatelist->objects().end(),
                       [](const auto& o) { return dynamic_cast<CDarkFader*>(o.get()) && !o->m_bDelete; });
}

bool guiVisible() { return CG::gui && CG::gui->m_pGuiClip && CG::gui->m_pGuiClip->visible(); }

std::shared_ptr<CTitle_scene> title() {
    return CG::scenes ? std::dynamic_pointer_cast<CTitle_scene>(CG::scenes->m_CurrentScene) : nullptr;
}

std::shared_ptr<flash::display::MovieClip> wakeUp(const GameHarness& game) {
    return std::dynamic_pointer_cast<flash::display::MovieClip>(game.find("scene/wake_up"));
}

// From the title's logo to its menu, and Play.
void pressAndPlay(GameHarness& game) {
    game.clickAt(300, 650);
    game.runFor(1500);
    game.click("scene/play_link");
}

void bootToTitle(GameHarness& game) {
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CSplash_scene");
    game.runFor(3000);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
}

class NewGame : public ::testing::TestWithParam<NewGameCase> {};

TEST_P(NewGame, FromBootThroughTheIntroIntoTheCellarAndStraightBackThereAfterARestart) {
    const VideoEnd end = GetParam().end;
    if (end == VideoEnd::RealMovie &&
        !std::filesystem::exists(GameHarness::demoDataFolder() / "assets" / "opening_movie.mp4"))
        GTEST_SKIP() << "the demo data has no videos (ffmpeg was missing)";
    std::unique_ptr<platform::backend::FakeVideoPlayer> fake;
    if (end != VideoEnd::RealMovie) fake = std::make_unique<platform::backend::FakeVideoPlayer>();
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // The start-up: every layer, no GUI bar yet, and the first scene coming under "dark".
        EXPECT_EQ(game.layerNames().size(), 13u);
        EXPECT_FALSE(guiVisible());
        EXPECT_TRUE(darkFaderRuns());
        game.settleSceneChange();
        ASSERT_EQ(game.currentScene(), "CSplash_scene");
        EXPECT_FALSE(game.progressString("currScene").has_value());

        // Three seconds of splash, one fade, the title with its logo.
        game.runFor(3000);
        EXPECT_LE(game.settleSceneChange(), 30);
        ASSERT_EQ(game.currentScene(), "CTitle_scene");
        EXPECT_EQ(countTraces(game, "switch to CTitle_scene"), 1);
        EXPECT_FALSE(guiVisible());
        ASSERT_NE(title(), nullptr);
        EXPECT_EQ(title()->m_pTitleText->m_pClip->currentFrame(), 1);
        EXPECT_EQ(title()->m_pScrollingClouds->m_aClouds.size(), 1u);

        // A press: the logo fades out in 0.6 s, the menu fades in from 0.8 s to 1.4 s.
        game.clickAt(300, 650);
        const auto text = title()->m_pTitleText;
        EXPECT_EQ(text->m_pClip->currentFrame(), 2);
        game.runFor(700);
        EXPECT_EQ(text->quillane->alpha(), 0);
        EXPECT_EQ(text->options->alpha(), 0);
        game.runFor(800);
        for (const auto& entry : {text->start->m_pClip, text->options, text->exit}) EXPECT_EQ(entry->alpha(), 1);

        // Play on a new game: the opening video, with the title music in the scene's group.
        game.click("scene/play_link");
        EXPECT_TRUE(game.traced("szScene: CIntroVideo_scene"));
        game.settleSceneChange();
        ASSERT_EQ(game.currentScene(), "CIntroVideo_scene");
        EXPECT_EQ(game.progressFrame("FS_startBtn"), 2);
        EXPECT_EQ(game.progressString("currScene"), std::optional<std::string>("CIntroVideo_scene"));
        if (fake) {
            EXPECT_EQ(fake->plays(), std::vector<std::string>{"assets/opening_movie.mp4"});
        }
        const auto music = corecode::sound::CSoundManager::getSound("title");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->m_szGroup, "current_scene");

        const int stopsBefore = fake ? fake->stops() : 0;
        if (end == VideoEnd::Completion) fake->fireCompletion();
        if (end == VideoEnd::Skip) {
            game.click("scene/skip_link");
            // Presses during the fade out reach nothing; the player's late completion is dropped.
            game.clickAt(100, 100);
            game.clickAt(700, 400);
            fake->fireCompletion();
        }
        // The video's end leads to the cellar, once; the real movie lasts three seconds.
        // Held, so a cellar made twice cannot hide behind the address of the first one.
        std::set<std::shared_ptr<const void>> cellars;
        double arrived = -1;
        for (int i = 0; i < 60 * 8 && (cellars.empty() || game.sceneChanging()); ++i) {
            game.runFrames(1);
            const auto& scene = CG::scenes->m_CurrentScene;
            if (scene && CG::scenes->m_szCurrentScene == "CCellar_scene" && cellars.insert(scene).second && arrived < 0)
                arrived = now();
        }
        game.runFor(100);
        ASSERT_EQ(game.currentScene(), "CCellar_scene");
        EXPECT_EQ(cellars.size(), 1u);
        EXPECT_EQ(countTraces(game, "switch to CCellar_scene"), 1);
        // The end is reported once (a skipped video's late report is the player's, and goes nowhere).
        if (end != VideoEnd::Skip) {
            EXPECT_EQ(countTraces(game, "callback"), 1);
        }
        if (fake) {
            EXPECT_EQ(fake->stops() - stopsBefore, end == VideoEnd::Skip ? 1 : 0);
        }

        // Waking up: the GUI bar back, the flag stored, the wake-up playing, the first caption at
        // 600 ms, gone four seconds after it appeared.
        EXPECT_TRUE(guiVisible());
        EXPECT_TRUE(game.progressFlag("cellar_first"));
        ASSERT_NE(wakeUp(game), nullptr);
        EXPECT_TRUE(wakeUp(game)->visible());
        EXPECT_TRUE(wakeUp(game)->isPlaying());
        game.runFor(arrived + 650 - now());
        EXPECT_EQ(game.captionText(), CG::textloader->getText("cellar1"));
        EXPECT_EQ(game.captionAlpha(), 1);
        game.runFor(arrived + 4700 - now());
        EXPECT_EQ(game.captionAlpha(), 0);
        EXPECT_FALSE(wakeUp(game)->visible());

        const std::string save = game.saveFiles().at("quillane_save.sol");
        for (const char* key : {"currScene%3Asz%3ACCellar_scene", "FS_startBtn%3An%3A2", "cellar_first%3Ab%3A1"})
            EXPECT_NE(save.find(key), std::string::npos) << key << " in " << save;
        EXPECT_EQ(game.warnings(), std::vector<std::string>{});
        storage = game.storageFolder();
    }

    // Started again on the same saves: Play goes straight to the cellar, awake.
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness again(options);
    bootToTitle(again);
    pressAndPlay(again);
    EXPECT_TRUE(again.traced("szScene: CCellar_scene"));
    again.settleSceneChange();
    EXPECT_EQ(again.currentScene(), "CCellar_scene");
    EXPECT_FALSE(again.traced("switch to CIntroVideo_scene"));
    if (fake) {
        EXPECT_EQ(fake->plays().size(), 1u);
    }
    ASSERT_NE(wakeUp(again), nullptr);
    EXPECT_FALSE(wakeUp(again)->visible());
    again.runFor(1000);
    EXPECT_EQ(again.captionAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(, NewGame,
                         ::testing::Values(NewGameCase{"ThePlayerReportsTheEnd", VideoEnd::Completion},
                                           NewGameCase{"APressSkipsIt", VideoEnd::Skip},
                                           NewGameCase{"TheDemoMovieEndsByItself", VideoEnd::RealMovie}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
