// The player is told about trouble with the save files: a damaged save set aside, and a game that
// cannot save (a full disk), each in one short caption, shown once.
#include "DemoLocation.h"

#include "framework/CProgress.h"
#include "framework/gui/SaveTroubleNotice.h"
#include "tests/platform/net/ScratchStorage.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using testsupport::GameHarness;
namespace notice = framework::SaveTroubleNotice;

// Runs frames and counts the times the caption bar started to show `text`.
struct CaptionWatch {
    std::string text;
    int shown = 0;
    bool showing = false;
    // Each frame waits for the save writer, as a player's frames take long enough for it: stepped
    // frames of an optimised build outrun the writer's thread and would see its report late.
    void run(GameHarness& game, int frames) {
        for (int i = 0; i < frames; ++i) {
            game.runFrames(1);
            GameHarness::waitForSaves();
            const bool now = game.captionText() == text && game.captionAlpha() > 0;
            if (now && !showing) ++shown;
            showing = now;
        }
    }
};

// Every file the process writes from now on stops growing at `bytes` (as on a full disk) until
// the guard goes: a write fails with "file too large" instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(SaveTrouble, ADamagedSaveSetAsideIsToldOnceOnTheFirstScenePastTheSplash) {
    const std::filesystem::path storage = GameHarness::scratchFolder("save-trouble-damaged");
    std::ofstream(storage / "quillane_save.sol", std::ios::binary) << "\xbf\x01 not a save";
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    CaptionWatch watch{notice::SET_ASIDE};
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CSplash_scene");
    watch.run(game, 60);
    EXPECT_EQ(watch.shown, 0) << "the splash changes by itself, which would clear it at once";
    watch.run(game, 60 * 4);
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
    EXPECT_EQ(watch.shown, 1);
    watch.run(game, 60 * 5);
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    watch.run(game, 60 * 5);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(game.tracedCount("Save notice: "), 1);
    // The new game's save replaced the damaged one, which is still there to look at.
    EXPECT_TRUE(std::filesystem::exists(storage / "quillane_save.sol.corrupt"));
}

// Guards the options' store, written only when an option changes, keeping a damaged file where it
// was and so telling of it at every start while nothing was set aside.
TEST(SaveTrouble, ADamagedOptionsSaveIsSetAsideAtStartUpAndToldOnceNotAgainAtTheNextStart) {
    const std::string options = "quillane_persistent_save.sol";
    std::filesystem::path storage;
    std::string damaged;
    {
        // A real options save: full screen switched off.
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("COptions_scene"));
        game.click("scene/fullscreen_link");
        game.runFrames(3);
        GameHarness::waitForSaves();
        const std::string save = game.saveFiles().at(options);
        ASSERT_NE(save.find("FULLSCREEN%3Ab%3A0"), std::string::npos) << save;
        // Cut as a full disk or a crash in the middle of a copy leaves it.
        damaged = save.substr(0, 30);
        storage = game.storageFolder();
    }
    std::ofstream(storage / options, std::ios::binary | std::ios::trunc) << damaged;

    GameHarness::Options again;
    again.storageFolder = storage;
    for (const bool damagedAtStart : {true, false}) {
        SCOPED_TRACE(damagedAtStart ? "the start on the damaged file" : "the next start");
        GameHarness game(again);
        demoscene::registerDemoLocations();
        ASSERT_TRUE(game.boot());
        CaptionWatch watch{notice::SET_ASIDE};
        game.settleSceneChange();
        watch.run(game, 60 * 5);
        ASSERT_EQ(game.currentScene(), "CTitle_scene");
        EXPECT_EQ(watch.shown, damagedAtStart ? 1 : 0);
        // Set aside with no option changed, and only once.
        EXPECT_EQ(game.saveFiles().count(options), 0U);
        EXPECT_EQ(quillane::test::ScratchStorage::read(storage / (options + ".corrupt")), damaged);
        // The defaults: a first run's full screen.
        EXPECT_EQ(game.backend().windowWidth(), 1920);
        ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
        watch.run(game, 60 * 5);
        EXPECT_EQ(watch.shown, damagedAtStart ? 1 : 0);
        EXPECT_EQ(game.tracedCount("Save notice: "), damagedAtStart ? 1 : 0);
    }
}

TEST(SaveTrouble, AFullDiskIsToldOnceUntilSavingWorksAgainAndTheProgressIsWrittenThen) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    // The room's own first caption comes and goes first.
    game.runFor(5000);
    CaptionWatch watch{notice::CANNOT_SAVE};
    {
        const FileSizeLimit full(16);
        // Saving goes on failing, frame after frame, with changes all the while.
        for (int i = 0; i < 8; ++i) {
            CProgress::SETVAL("trouble_counter", i);
            watch.run(game, 30);
        }
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(game.saveFiles().at("quillane_save.sol").find("trouble_counter"), std::string::npos);
    }
    // Room again: the newest progress is written, and no new notice comes.
    watch.run(game, 60 * 5);
    EXPECT_NE(game.saveFiles().at("quillane_save.sol").find("trouble_counter%3An%3A7"), std::string::npos);
    EXPECT_EQ(watch.shown, 1);
    {
        // Once saving has worked again, the next failure is told again.
        const FileSizeLimit full(16);
        CProgress::SETVAL("trouble_counter", 8);
        watch.run(game, 60);
    }
    EXPECT_EQ(watch.shown, 2);
    EXPECT_EQ(game.tracedCount("Save notice: "), 2);
}
