// The clock puzzle on the upper landing, played on the demo data: the face and the big hand set
// to seven o'clock with their buttons, the check, the panel and the padlock key.
#include "framework/CProgress.h"
#include "tests/locations/PuzzleScenes.h"

#include <iostream>

using namespace puzzlescenes;
using testsupport::GameHarness;

namespace {

const std::string kPanel = "scene/FS_clock/clockPuzzle";

void press(GameHarness& game, const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        game.click(kPanel + "/" + button);
        game.runFor(250); // a 30-degree turn takes 0.15 s
    }
}
double rotationOf(const GameHarness& game, const std::string& path) {
    return game.find(kPanel + "/" + path)->rotation();
}

} // namespace

TEST(CClock_scene, FivePressesOfTheFaceSevenOfTheHandAndTheCheckOpenThePanelWithThePadlockKey) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("CClock_scene"));
        game.click("scene/FS_clock/clock_link");
        EXPECT_EQ(game.captionText(), "The clock has stopped. Its face and hands can be turned with the buttons.");
        press(game, "btn2", 5);
        EXPECT_NEAR(rotationOf(game, "elementHolder/dial"), -150, 1e-6);
        press(game, "btn1", 7);
        EXPECT_NEAR(rotationOf(game, "elementHolder/big"), -150, 1e-6); // 210 as the display keeps it
        EXPECT_TRUE(played(game, "clock_move_face"));
        EXPECT_TRUE(played(game, "clock_move_hand"));
        game.keepScreenshot("CClock_scene-mid");
        game.click(kPanel + "/btn3");
        game.runFor(400);
        EXPECT_EQ(game.progressFrame("FS_clock"), 1); // still turning
        game.runFor(600);
        EXPECT_EQ(game.progressFrame("FS_clock"), 2);
        EXPECT_EQ(game.progressFrame("FS_sceneClockPuzzle"), 2);
        EXPECT_TRUE(played(game, "clock_check_win"));
        EXPECT_TRUE(played(game, "clock_panel_open_reveal_key"));
        EXPECT_FALSE(played(game, "clock_combo_wrong"));
        game.click("scene/FS_clock/key");
        EXPECT_TRUE(has(game, "padlockKey"));
        EXPECT_TRUE(game.hintRetired(54));
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CClock_scene"));
    EXPECT_EQ(game.progressFrame("FS_clock"), 2);
    EXPECT_EQ(game.find(kPanel), nullptr);
    EXPECT_FALSE(game.find("scene/FS_clock/key")->visible());
}

TEST(CClock_scene, AWrongSettingTurnsTheFaceWaitsASecondTurnsBackAndKeepsTheHands) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CClock_scene"));
    press(game, "btn1", 2);
    game.click(kPanel + "/btn3");
    game.runFor(900); // the 150-degree check turn: 0.75 s
    EXPECT_NEAR(rotationOf(game, "elementHolder"), 150, 1e-6);
    // Locked during the wait: the hand does not move.
    press(game, "btn1");
    EXPECT_NEAR(rotationOf(game, "elementHolder/big"), 60, 1e-6);
    game.runFor(500); // the wait ends 1000 ms after the turn
    EXPECT_NEAR(rotationOf(game, "elementHolder"), 150, 1e-6);
    EXPECT_FALSE(played(game, "clock_combo_wrong"));
    game.runFor(1000);
    EXPECT_TRUE(played(game, "clock_combo_wrong"));
    EXPECT_NEAR(rotationOf(game, "elementHolder"), 0, 1e-6);
    EXPECT_NEAR(rotationOf(game, "elementHolder/big"), 60, 1e-6);
    EXPECT_EQ(game.progressFrame("FS_clock"), 1);
    // Unlocked again.
    press(game, "btn1");
    EXPECT_NEAR(rotationOf(game, "elementHolder/big"), 90, 1e-6);
    // The setting is not kept: a new visit starts from the art's rest positions.
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    ASSERT_TRUE(game.gotoScene("CClock_scene"));
    EXPECT_NEAR(rotationOf(game, "elementHolder/big"), 0, 1e-6);
}
