// The puzzle box under the hallway floor, played on the demo data: the rug, the board pried up
// with the crowbar, the box lifted out, seven strips turned to FORTUNA and the shack key.
#include "framework/CProgress.h"
#include "tests/locations/PuzzleScenes.h"

#include <iostream>

using namespace puzzlescenes;
using testsupport::GameHarness;

namespace {

// Path of the floor clip in the scene; every hotspot and strip path below is built on it.
const std::string kFloor = "scene/FS_puzzleBox";
// Strips are numbered 1 to 7 here, so dial(1) is the first strip of the saved combination.
std::string dial(int i) { return kFloor + "/puzzlebox/dial" + std::to_string(i); }
// Joins the seven label texts from left to right; the labels show lower case, so a solved box
// reads "fortuna".
std::string shown(const GameHarness& game) {
    std::string word;
    for (int i = 1; i <= 7; ++i) word += labelAt(game, dial(i) + "/label");
    return word;
}
// A drag upwards steps a strip on by one.
void dragUp(GameHarness& game, int i, int times) {
    for (int n = 0; n < times; ++n) {
        // Each drag runs from y 110 to y 80, so one pass steps the strip on once; ten frames
        // follow before the next drag.
        game.drag(dial(i), {{42, 110}, {42, 100}, {42, 80}});
        game.runFrames(10);
    }
}
// Rug, board and box, up to the strips.
void liftTheBox(GameHarness& game) {
    // The same rug, crowbar and box sequence as in the first test, with two frames after each
    // action.
    game.click(kFloor + "/floor_link");
    game.runFrames(2);
    game.dropItem("crowbar", kFloor + "/floorBoard_link");
    game.runFrames(2);
    game.click(kFloor + "/box_link");
    game.runFrames(2);
}

} // namespace

TEST(CPuzzleBox_scene, RugBoardBoxAndTheStripsToFortunaGiveTheShackKeyAndStaySolvedAfterARestart) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // Given before entering the scene so the crowbar is already in the inventory when the
        // board needs it.
        giveItems({"crowbar"});
        ASSERT_TRUE(game.gotoScene("CPuzzleBox_scene"));
        game.click(kFloor + "/floor_link");
        EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 2);
        EXPECT_EQ(game.progressFrame("FS_hallwayFloor"), 2);
        EXPECT_TRUE(played(game, "rug_drag"));
        // Without the crowbar the board only answers with a caption, and both frames stay at 2.
        game.click(kFloor + "/floorBoard_link");
        EXPECT_EQ(game.captionText(), "This board is loose, but I cannot lift it with my bare hands.");
        game.dropItem("crowbar", kFloor + "/floorBoard_link");
        EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 3);
        EXPECT_EQ(game.progressFrame("FS_hallwayFloor"), 3);
        EXPECT_TRUE(game.hintRetired(79));
        // The tool shed's lock has not had the crowbar yet: it stays.
        EXPECT_TRUE(has(game, "crowbar"));
        game.click(kFloor + "/box_link");
        EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 4);
        EXPECT_EQ(game.progressFrame("FS_hallwayFloor"), 4);
        // A few frames let the lifted box show its strips before the labels are read.
        game.runFrames(3);

        // The start indices are 5,3,6,6,1,7,4, so reaching 0 takes five clicks on strip 1, three
        // on strip 2, three drags each on strips 3 and 4, and one click on strip 5.
        EXPECT_EQ(shown(game), "bekuikk");
        clickAndSettle(game, dial(1), 5); // a click steps back: 5 -> 0
        clickAndSettle(game, dial(2), 3);
        dragUp(game, 3, 3); // 6 7 8 0
        dragUp(game, 4, 3);
        clickAndSettle(game, dial(5));
        game.keepScreenshot("CPuzzleBox_scene-mid");
        EXPECT_EQ(shown(game), "fortukk");
        // The saved text follows each turn: five strips at 0, with strips 6 and 7 still at 7 and
        // 4.
        EXPECT_EQ(game.progressString("puzzlebox"), "0,0,0,0,0,7,4");
        // Strip 6 goes 7, 8, 0 with two drags, and strip 7 goes from 4 to 0 with four clicks.
        dragUp(game, 6, 2);
        clickAndSettle(game, dial(7), 4);
        EXPECT_EQ(game.progressString("puzzlebox"), "0,0,0,0,0,0,0");
        EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 5);
        EXPECT_TRUE(played(game, "open_puzzle_box"));
        EXPECT_TRUE(game.traced("solution: FORTUNA"));

        game.click(kFloor + "/key");
        EXPECT_TRUE(has(game, "shackKey"));
        EXPECT_TRUE(game.hintRetired(80));
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        // The folder is copied out before the harness is destroyed at the end of the block, so the
        // second harness below boots on the same saves, as after a restart.
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CPuzzleBox_scene"));
    EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 5);
    // The key was taken, so the solved box comes back without it.
    EXPECT_FALSE(game.find(kFloor + "/key")->visible());
    EXPECT_EQ(game.inventoryItems(), (std::vector<std::string>{"crowbar", "shackKey"}));
}

TEST(CPuzzleBox_scene, AHalfTurnedBoxComesBackAsLeftAndTheCrowbarGoesOnceTheShedLockHadIt) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        giveItems({"crowbar"});
        // The shed lock at frame 2 means it already had the crowbar, so using the crowbar on the
        // board here takes it away.
        CProgress::SETFRAME("FS_shedLock", 2, false);
        ASSERT_TRUE(game.gotoScene("CPuzzleBox_scene"));
        liftTheBox(game);
        EXPECT_FALSE(has(game, "crowbar"));
        // From index 0 a click steps to 8; a drag upwards from 8 back to 0.
        clickAndSettle(game, dial(1), 5);
        // Strip 1 starts at 5: five clicks reach 0, and this sixth click wraps it to 8.
        clickAndSettle(game, dial(1));
        EXPECT_EQ(labelAt(game, dial(1) + "/label"), "l");
        dragUp(game, 1, 1);
        EXPECT_EQ(labelAt(game, dial(1) + "/label"), "f");
        // Strip 2 goes from 3 to 2, which gives the saved text checked next.
        clickAndSettle(game, dial(2));
        EXPECT_EQ(game.progressString("puzzlebox"), "0,2,6,6,1,7,4");
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        // Leaving and coming back rebuilds the strips from the saved text.
        ASSERT_TRUE(game.gotoScene("CPuzzleBox_scene"));
        EXPECT_EQ(shown(game), "fikuikk");
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CPuzzleBox_scene"));
    // The box is lifted but unsolved, so the frame stays at 4.
    EXPECT_EQ(game.progressFrame("FS_puzzleBox"), 4);
    EXPECT_EQ(shown(game), "fikuikk");
}
