// Ending the game the way the program does when the window closes (SIGTERM and the menu's Exit
// end the loop the same way): the whole game is torn down before main returns, in order, with the
// saves written; nothing is left for the static destructors.
#include "app/layers/GameLayers.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBaseLocation.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "platform/app/Application.h"
#include "platform/tween/Tweener.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

using testsupport::GameHarness;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the progress in every frame after the save stores' per-frame callback has run (it is
// added after them), as a scene change or a click handled late in the turn does: the value the
// game ends with was set after the last write the stores made by themselves.
class LateChanges {
public:
    LateChanges() {
        m_callback = corecode::CMainTimer::addCallback("lateChange", [this] {
            CProgress::SETVAL(KEY, ++m_frames);
            if (m_then) m_then();
        });
    }
    // Runs after the change of every following frame.
    void then(std::function<void()> action) { m_then = std::move(action); }
    int frames() const { return m_frames; }
    // The value as the save file holds it.
    static std::string saved(int frames) { return std::string(KEY) + "%3An%3A" + std::to_string(frames); }

    static constexpr const char* KEY = "late_change";

private:
    int m_frames = 0;
    std::function<void()> m_then;
    corecode::CMainTimer::CallbackPtr m_callback;
};

struct EndCase {
    const char* where;
    const char* scene;
    // What the player does there before closing the window.
    std::function<void(GameHarness&)> play;
    bool resumesThere; // the save names this scene to come back to
};

// Guards the crash at every quit after a location: the scene's dust effect, destroyed by the
// static destructors after the frame timer's list, used that list after it was freed.
TEST(GameEnd, ClosingTheWindowInAnySceneTearsTheGameDownWithTheSavesWritten) {
    const EndCase cases[] = {
        {"the title", "CTitle_scene", [](GameHarness&) {}, false},
        {"the cellar, with its dust", "CCellar_scene", [](GameHarness&) {}, true},
        {"the sink close-up, its water splashing", "CSink_scene",
         [](GameHarness& game) {
             game.click("scene/cold_link");
             game.runFor(200);
         },
         true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.where);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene(c.scene));
        c.play(game);
        game.runFrames(2);
        const std::weak_ptr<CBaseLocation> scene = CG::scenes->m_CurrentScene;
        ASSERT_FALSE(scene.expired());
        ASSERT_FALSE(corecode::CMainTimer::callbackNames().empty());

        game.closeWindow();

        EXPECT_TRUE(game.exitRequested());
        EXPECT_EQ(game.exitStatus(), 0);
        // Nothing of the game outlives the end: the scene, the engine's lists, the managers.
        EXPECT_TRUE(scene.expired());
        EXPECT_EQ(CG::scenes, nullptr);
        EXPECT_TRUE(corecode::CMainTimer::callbackNames().empty());
        EXPECT_TRUE(corecode::sound::CSoundManager::m_llSounds.empty());
        EXPECT_EQ(platform::tween::Tweener::activeCount(), 0u);
        // The save on its way is on disk, naming where to come back to.
        const std::string save = fileText(game.storageFolder() / "quillane_save.sol");
        EXPECT_FALSE(save.empty());
        EXPECT_EQ(save.find(c.scene) != std::string::npos, c.resumesThere) << "saved: " << save.size() << " bytes";
    }
}

// Guards progress lost at every way out: the stores write only from their per-frame callback, and
// the end waited for the writer without handing it what the last frame changed after that.
TEST(GameEnd, AChangeMadeInTheTurnTheWindowClosesIsInTheSaveAfterTheEnd) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    const LateChanges changes;
    game.runFrames(3);
    GameHarness::waitForSaves();
    const std::filesystem::path save = game.storageFolder() / "quillane_save.sol";
    ASSERT_NE(fileText(save).find(LateChanges::saved(changes.frames() - 1)), std::string::npos)
        << "the stores write a frame's changes in the next frame";

    game.closeWindow();

    EXPECT_NE(fileText(save).find(LateChanges::saved(changes.frames())), std::string::npos)
        << "the last frame's value " << changes.frames() << " is not in the save";
}

// The same when the display goes in the middle of a turn: the process ends there (status 1) after
// the orderly end, so the game runs in a child process and the save is read afterwards.
TEST(GameEndDeathTest, AChangeMadeInTheTurnTheDisplayIsLostIsInTheSaveAfterTheEnd) {
    // The child runs this test again from its start, in a process of its own (no threads of
    // earlier tests): it finds the folder in the environment it inherits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* FOLDER = "QUILLANE_GAME_END_TEST_SAVES";
    const char* inherited = std::getenv(FOLDER);
    const std::filesystem::path storage =
        inherited ? std::filesystem::path(inherited) : GameHarness::scratchFolder("game-end-display-lost");
    const std::filesystem::path save = storage / "quillane_save.sol";
    if (!inherited) ::setenv(FOLDER, storage.c_str(), 1);
    EXPECT_EXIT(
        {
            GameHarness::Options options;
            options.storageFolder = storage;
            GameHarness game(options);
            if (!game.boot() || !game.gotoScene("CCellar_scene")) std::_Exit(2);
            platform::app::Application& app = game.application();
            app.setOrderlyEnd([&app] { quillane::endGame(app); });
            LateChanges changes;
            game.runFrames(3);
            changes.then([] { platform::app::Application::displayLost("the test's X server went away"); });
            game.runFrames(1);
        },
        testing::ExitedWithCode(1), "the display was lost");
    ::unsetenv(FOLDER);
    // Three frames, then the change of the fourth, made in the turn the display went.
    EXPECT_NE(fileText(save).find(LateChanges::saved(4)), std::string::npos) << "the save: " << fileText(save);
}

} // namespace
