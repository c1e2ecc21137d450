// The developer console's skip on every puzzle scene of the demo data: entering the puzzle hands
// the console its skip, the skip leaves the state a solved puzzle leaves (its stored frames, the
// items it takes, the reward it shows); a scene change takes the skip away.
#include "engine/app/CG.h"
#include "engine/devtools/CCommandList.h"
#include "engine/devtools/CCommander.h"
#include "tests/locations/PuzzleScenes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using puzzlescenes::played;
using testsupport::GameHarness;

namespace {

using Frames = std::vector<std::pair<std::string, int>>;

struct SkipCase {
    const char* scene;
    Frames seeds;                  // the steps before the puzzle, as stored frames
    std::vector<std::string> held; // items held on entering
    Frames solved;                 // the stored frames after the skip
    std::vector<std::string> soundsPlayed;
    std::vector<std::string> soundsNotPlayed;
    const char* reward; // the reward the solved scene shows
    const char* rewardItem;
};

const SkipCase kCases[] = {
    {"CSafe_scene",
     {{"FS_safePainting", 4}, {"FS_safeLink", 2}},
     {},
     {{"FS_safePainting", 5}, {"FS_safeLink", 3}},
     {"open_safe"},
     {},
     "scene/FS_safePainting/ruby",
     "ruby"},
    // The box's skip opens it without its sound.
    {"CPuzzleBox_scene",
     {{"FS_puzzleBox", 4}, {"FS_hallwayFloor", 4}},
     {},
     {{"FS_puzzleBox", 5}},
     {},
     {"open_puzzle_box"},
     "scene/FS_puzzleBox/key",
     "shackKey"},
    // The book still in the inventory goes, as if put in the gap.
    {"CBookPuzzle_scene",
     {},
     {"book"},
     {{"FS_bookcaseDrawer", 2}, {"FS_bookcaseLink", 3}},
     {},
     {},
     "scene/FS_bookcaseDrawer/drawerHandle",
     "drawerHandle"},
    {"CClock_scene",
     {},
     {},
     {{"FS_clock", 2}, {"FS_sceneClockPuzzle", 2}},
     {"clock_panel_open_reveal_key"},
     {},
     "scene/FS_clock/key",
     "padlockKey"},
    {"CChest_scene", {}, {}, {{"FS_atticChest", 2}, {"FS_chestLid", 2}}, {}, {}, "scene/FS_atticChest/key", "gateKey"},
    {"CBlockToy_scene",
     {},
     {},
     {{"FS_matchDrawer", 3}},
     {"matchdrawer"},
     {},
     "scene/FS_matchDrawer/matches",
     "matchstick"},
};

CCommandList& commands() { return *CG::commander->m_commandList; }

} // namespace

TEST(PuzzleSkip, TheConsolesSkipSolvesEachPuzzleSceneAsItsSolutionDoesAndGoesWithTheScene) {
    for (const SkipCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        GameHarness::Options options;
        options.developerConsole = true;
        GameHarness game(options);
        ASSERT_TRUE(game.boot());
        ASSERT_NE(CG::commander, nullptr);
        for (const auto& [key, frame] : c.seeds) game.seedFrame(key, frame);
        for (const std::string& item : c.held) game.giveItem(item);
        ASSERT_TRUE(game.gotoScene(c.scene));
        ASSERT_TRUE(commands().m_cbSkip) << "the puzzle gave the console no skip";
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        EXPECT_FALSE(commands().m_cbSkip) << "the scene change keeps a skip of a puzzle that went";
        ASSERT_TRUE(game.gotoScene(c.scene));
        ASSERT_TRUE(commands().m_cbSkip);

        commands().executeCommand({"skipPuzzle"});
        game.runFor(1500);
        for (const auto& [key, frame] : c.solved) EXPECT_EQ(game.progressFrame(key), frame) << key;
        for (const std::string& id : c.soundsPlayed) EXPECT_TRUE(played(game, id)) << id;
        for (const std::string& id : c.soundsNotPlayed) EXPECT_FALSE(played(game, id)) << id;
        EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{}) << "an item the puzzle takes is gone";
        EXPECT_FALSE(commands().m_cbSkip) << "a skip runs once";

        game.click(c.reward);
        EXPECT_TRUE(game.hasItem(c.rewardItem));
        EXPECT_EQ(game.warnings(), std::vector<std::string>{});
    }
}
