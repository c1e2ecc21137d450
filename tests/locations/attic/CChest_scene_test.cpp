// The attic chest's rings, played on the demo data: each ring dragged home by the pointer's angle,
// the lid opening 800 ms later, the gate key and the journal page.
#include "framework/CProgress.h"
#include "tests/locations/PuzzleScenes.h"

#include "engine/app/CG.h"
#include "framework/diary/CDiaryManager.h"
#include <cmath>
#include <iostream>

using namespace puzzlescenes;
using testsupport::GameHarness;

namespace {

const std::string kChest = "scene/FS_atticChest";
const std::string kRings = kChest + "/rings";

// Drags along the circle of that radius from one angle to another (degrees, clockwise on screen),
// in 10-degree steps, in the rings clip's coordinates.
void dragAround(GameHarness& game, double radius, double from, double to) {
    std::vector<std::pair<double, double>> points;
    const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / 10));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * M_PI / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    game.drag(kRings, points);
    game.runFrames(2);
}

double ring(const GameHarness& game, const char* name) { return game.find(kRings + "/" + name)->rotation(); }

} // namespace

TEST(CChest_scene, EachRingDraggedHomeOpensTheLid800MsLaterWithTheGateKeyThenTheJournalPage) {
    std::filesystem::path storage;
    {
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("CChest_scene"));
        EXPECT_NEAR(ring(game, "outer"), 90, 1e-9);
        EXPECT_NEAR(ring(game, "middle"), 180, 1e-9);
        EXPECT_NEAR(ring(game, "inner"), -90, 1e-9); // 270 as the display keeps it

        dragAround(game, 250, 30, -60); // outer 90 -> 0
        EXPECT_NEAR(ring(game, "outer"), 0, 1e-9);
        EXPECT_TRUE(played(game, "dial_align"));
        dragAround(game, 110, 0, 92); // inner 270 -> 362, snapped to 360
        EXPECT_NEAR(ring(game, "inner"), 0, 1e-9);
        dragAround(game, 180, 0, 60); // middle 180 -> 240
        EXPECT_NEAR(ring(game, "middle"), -120, 1e-9);
        game.keepScreenshot("CChest_scene-mid");
        EXPECT_EQ(game.progressFrame("FS_atticChest"), 1);
        dragAround(game, 180, 200, 320); // through the 0/360 seam: 240 -> 360
        EXPECT_NEAR(ring(game, "middle"), 0, 1e-9);
        EXPECT_EQ(game.progressFrame("FS_atticChest"), 2);
        EXPECT_EQ(game.progressFrame("FS_chestLid"), 2);
        EXPECT_NE(game.find(kRings), nullptr); // the lid opens a moment later
        EXPECT_FALSE(played(game, "open_chest"));
        game.runFor(900);
        EXPECT_TRUE(played(game, "open_chest"));
        EXPECT_EQ(game.find(kRings), nullptr);
        game.click(kChest + "/key");
        EXPECT_TRUE(has(game, "gateKey"));
        EXPECT_TRUE(game.hintRetired(70));
        EXPECT_EQ(game.progressFrame("FS_atticChest"), 3);
        game.click(kChest + "/journal_link");
        EXPECT_EQ(game.journalPage(), 11);
        // The page lies over the scene; close it as the back button would.
        CG::diaryManager->closeDiaryEntry();
        ASSERT_TRUE(game.gotoScene("CCellar_scene"));
        storage = game.storageFolder();
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CChest_scene"));
    EXPECT_EQ(game.progressFrame("FS_atticChest"), 3);
    EXPECT_NE(game.find(kChest + "/journal_link"), nullptr);
    EXPECT_TRUE(has(game, "gateKey"));
}

TEST(CChest_scene, RingsLeftOffHomeStartAgainAtEveryVisitAndLeavingDuringThe800MsKeepsTheLidOpen) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CChest_scene"));
    // A press at the hub or beyond the outer ring picks nothing.
    dragAround(game, 40, 0, 60);
    dragAround(game, 300, 0, 60);
    EXPECT_NEAR(ring(game, "outer"), 90, 1e-9);
    EXPECT_NEAR(ring(game, "inner"), -90, 1e-9);
    // 8 degrees short of home snaps to the next step, not home.
    dragAround(game, 250, 0, -82);
    EXPECT_NEAR(ring(game, "outer"), 15, 1e-9);
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    ASSERT_TRUE(game.gotoScene("CChest_scene"));
    EXPECT_NEAR(ring(game, "outer"), 90, 1e-9);

    // Solved, then left before the lid showed: open on the next visit.
    dragAround(game, 250, 0, -90);
    dragAround(game, 180, 0, 180);
    dragAround(game, 110, 0, 90);
    EXPECT_EQ(game.progressFrame("FS_atticChest"), 2);
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    ASSERT_TRUE(game.gotoScene("CChest_scene"));
    EXPECT_EQ(game.find(kRings), nullptr);
    EXPECT_NE(game.find(kChest + "/key"), nullptr);
}
