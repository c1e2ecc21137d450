// The safe behind the lobby painting, played on the demo data: three knife cuts, six dials, the
// ruby and the documents.
#include "framework/CProgress.h"
#include "tests/locations/PuzzleScenes.h"

#include "engine/app/CG.h"
#include "framework/diary/CDiaryManager.h"
#include <algorithm>
#include <iostream>
#include <regex>

using namespace puzzlescenes;
using testsupport::GameHarness;

namespace {

const std::string kPainting = "scene/FS_safePainting";
const std::string kKnifeLink = kPainting + "/knife_link";
std::string dial(int i) { return kPainting + "/puzzle/dial" + std::to_string(i); }
std::string shown(const GameHarness& game, int i) { return labelAt(game, dial(i) + "/label"); }

// Cuts the canvas open with the knife.
void cutOpen(GameHarness& game) {
    for (int cut = 1; cut <= 3; ++cut) game.dropItem("knife", kKnifeLink);
    game.runFrames(2);
}

} // namespace

TEST(CSafe_scene, ThreeCutsTheDialsToA7B2D9TheRubyAndTheDocumentsThenSolvedAfterARestart) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        giveItems({"knife"});
        ASSERT_TRUE(game.gotoScene("CSafe_scene"));
        game.click(kKnifeLink);
        EXPECT_EQ(game.captionText(), "A fine old painting. The canvas feels oddly stiff.");

        // Each cut moves one state; the knife stays for the next until the third.
        game.dropItem("knife", kKnifeLink);
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 2);
        EXPECT_TRUE(has(game, "knife"));
        game.dropItem("knife", kKnifeLink);
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 3);
        EXPECT_TRUE(has(game, "knife"));
        EXPECT_EQ(game.progressFrame("FS_safeLink"), 1);
        game.dropItem("knife", kKnifeLink);
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 4);
        EXPECT_FALSE(has(game, "knife"));
        EXPECT_EQ(game.progressFrame("FS_safeLink"), 2);
        EXPECT_EQ(game.captionText(), "There is a safe behind the painting!");
        EXPECT_TRUE(game.hintRetired(16));
        EXPECT_FALSE(game.hintRetired(17));
        for (const char* id : {"canvas_cut_1", "canvas_cut_2", "canvas_cut_3"}) EXPECT_TRUE(played(game, id)) << id;
        // The canvas hotspot is gone once the canvas is open, so it never covers the dials.
        game.runFrames(2);

        // New game: G 3 C 8 A 4.
        const std::vector<std::string> start{"g", "3", "c", "8", "a", "4"};
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown(game, i), start[static_cast<size_t>(i - 1)]) << i;
        clickAndSettle(game, dial(1), 3); // G H I A
        clickAndSettle(game, dial(2), 4); // 3 -> 7
        // A drag upwards turns back by one: C -> B.
        game.drag(dial(3), {{42, 110}, {42, 100}, {42, 80}});
        game.runFrames(10);
        EXPECT_EQ(shown(game, 3), "b");
        EXPECT_EQ(labelAt(game, dial(3) + "/labelTop"), "c");
        EXPECT_EQ(labelAt(game, dial(3) + "/label2"), "a");
        clickAndSettle(game, dial(4), 3); // 8 9 1 2
        clickAndSettle(game, dial(5), 3); // A -> D
        game.keepScreenshot("CSafe_scene-mid");
        EXPECT_EQ(game.progressString("safecombo"), "A,7,B,2,D,4");
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 4);
        EXPECT_TRUE(played(game, "safe_combination"));      // up
        EXPECT_TRUE(played(game, "safe_combinationdial1")); // down, by the dial's name

        clickAndSettle(game, dial(6), 5); // 4 -> 9
        EXPECT_EQ(game.progressString("safecombo"), "A,7,B,2,D,9");
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 5);
        EXPECT_EQ(game.progressFrame("FS_safeLink"), 3);
        EXPECT_TRUE(played(game, "open_safe"));
        EXPECT_TRUE(game.hintRetired(17));

        game.click(kPainting + "/safeDoc_link");
        EXPECT_EQ(game.journalPage(), 4);
        // The page lies over the scene; close it as the back button would.
        CG::diaryManager->closeDiaryEntry();
        game.click(kPainting + "/ruby");
        EXPECT_TRUE(has(game, "ruby"));
        EXPECT_TRUE(game.traced("ruby picked up"));
        EXPECT_TRUE(game.hintRetired(18));
        game.keepScreenshot("CSafe_scene-open");
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CSafe_scene"));
    EXPECT_EQ(game.progressFrame("FS_safePainting"), 5);
    EXPECT_TRUE(has(game, "ruby"));
    EXPECT_FALSE(game.find(kPainting + "/ruby")->visible());
    EXPECT_EQ(game.find(kPainting + "/puzzle"), nullptr);
}

TEST(CSafe_scene, AWrongCombinationOnlySavesAndIsShownAgainAfterLeavingAndRestarting) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        giveItems({"knife"});
        ASSERT_TRUE(game.gotoScene("CSafe_scene"));
        // Another item on the canvas does nothing, and shows no caption.
        giveItems({"ruby"});
        game.dropItem("ruby", kKnifeLink);
        EXPECT_EQ(game.progressFrame("FS_safePainting"), 1);
        cutOpen(game);
        clickAndSettle(game, dial(1), 3);
        clickAndSettle(game, dial(2), 4);
        clickAndSettle(game, dial(3)); // C -> D, the wrong way
        EXPECT_EQ(game.progressString("safecombo"), "A,7,D,8,A,4");
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        ASSERT_TRUE(game.gotoScene("CSafe_scene"));
        const std::vector<std::string> saved{"a", "7", "d", "8", "a", "4"};
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown(game, i), saved[static_cast<size_t>(i - 1)]) << i;
        EXPECT_FALSE(played(game, "open_safe"));
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CSafe_scene"));
    EXPECT_EQ(game.progressFrame("FS_safePainting"), 4);
    EXPECT_EQ(shown(game, 3), "d");
    EXPECT_EQ(game.progressString("safecombo"), "A,7,D,8,A,4");
}

// A stored solution shows on the dials but opens only after a turn away and back.
TEST(CSafe_scene, AStoredSolutionOpensOnlyAfterOneMoreTurnAwayAndBack) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    CProgress::SETFRAME("FS_safePainting", 4, false);
    CProgress::SETSTRING("safecombo", "A,7,B,2,D,9");
    ASSERT_TRUE(game.gotoScene("CSafe_scene"));
    game.runFrames(5);
    EXPECT_EQ(shown(game, 6), "9");
    EXPECT_EQ(game.progressFrame("FS_safePainting"), 4);
    clickAndSettle(game, dial(6)); // 9 -> 1
    EXPECT_EQ(game.progressFrame("FS_safePainting"), 4);
    game.drag(dial(6), {{42, 110}, {42, 100}, {42, 80}}); // 1 -> 9
    game.runFrames(10);
    EXPECT_EQ(game.progressFrame("FS_safePainting"), 5);
}

// Arriving traces the name and the millisecond clock; leaving traces the name.
TEST(CSafe_scene, TracesItsNameAndTheClockOnArrivingAndItsNameOnLeaving) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CSafe_scene"));
    const std::regex arrived("switch to CSafe_scene [0-9]+$");
    EXPECT_TRUE(std::any_of(game.traces().begin(), game.traces().end(),
                            [&](const std::string& line) { return std::regex_search(line, arrived); }));
    EXPECT_FALSE(game.traced("switch from CSafe_scene"));
    ASSERT_TRUE(game.gotoScene("CLobby_scene"));
    EXPECT_TRUE(game.traced("switch from CSafe_scene"));
}
