// The hallway and the bookcase close-up, played on the demo data from the lobby.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Three steps from the lobby to the first journal page. Each act begins with gotoScene, so after a
// restart it also runs from whatever scene was resumed. Each check must hold both in the running
// game and in a game started again on its saves.
std::vector<Step> walk() {
    return {
        {"from the lobby",
         [](GameHarness& game) {
             // The hallway is entered through the lobby's link and not by gotoScene(Hallway),
             // because the first check tests that this link leads there with the books still up
             // (frame 1).
             ASSERT_TRUE(game.gotoScene(scene::Lobby));
             game.click("scene/bookcaseHallway_link");
             // A click only requests the change. Once settleSceneChange has let it finish,
             // currentScene reports the hallway.
             game.settleSceneChange();
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.currentScene(), scene::Hallway);
             EXPECT_EQ(movieClip(game, "scene/FS_fallingBooks")->currentFrame(), 1);
         }},
        {"books fall",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/FS_fallingBooks/bookcaseZoom_link");
             game.settleSceneChange();
             // ASSERT ends the step here if the zoom did not open, because the journal hotspot
             // clicked next belongs to the bookcase close-up.
             ASSERT_EQ(game.currentScene(), scene::Bookcase);
             game.click("scene/FS_bookcaseJournal/journal_link");
             // The check then finds frame 2 on both keys, so this one click moves both the
             // close-up's journal and the hallway's falling books.
             EXPECT_EQ(kit::lastJournalPage(), std::nullopt) << "the first touch only brings the books down";
         },
         [](GameHarness& game) {
             // Both keys are read back from the store, so the hallway and the close-up agree in a
             // game started again on the saves.
             EXPECT_EQ(game.progressFrame(key::bookcaseJournal), 2);
             EXPECT_EQ(game.progressFrame(key::fallingBooks), 2);
         }},
        {"journal page 1",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bookcase));
             // A second click, with the books already down, opens a page: lastJournalPage goes
             // from nullopt to 1.
             game.click("scene/FS_bookcaseJournal/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 1);
             // Ending in the hallway makes it the scene that a restart resumes in, because
             // resumeAfterEachStep records the scene each step leaves the player in.
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
         },
         [](GameHarness& game) {
             // The check goes to the hallway itself, so it holds when it runs on its own in a
             // resumed game.
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             EXPECT_EQ(movieClip(game, "scene/FS_fallingBooks")->currentFrame(), 2);
         }},
    };
}

} // namespace

// The whole floor's test plays this walk right after the prelobby's. That walk's last step leaves
// the player in the lobby, the scene this walk starts from.
std::vector<Step> groundfloor::hallwayWalk() { return walk(); }

TEST(Hallway, FromTheLobbyToTheFallenBooksAndTheJournal) { playThrough(walk()); }

// Restarts after each of the three steps, each time in its own scratch folder built from
// "hallway-restart-" and the step number, for example hallway-restart-2 after "books fall".
TEST(Hallway, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("hallway", walk()); }

// Saves from before the hallway copied the bookcase: only the close-up's key was written.
TEST(Hallway, TheHallwayShowsTheBooksFallenFromTheCloseUpsKeyAlone) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Only the close-up's key is written, at frame 2. The hallway's fallingBooks key is left
    // unset, yet its clip must still show the fallen books.
    CProgress::SETFRAME(key::bookcaseJournal, 2, false);
    ASSERT_TRUE(game.gotoScene(scene::Hallway));
    EXPECT_EQ(movieClip(game, "scene/FS_fallingBooks")->currentFrame(), 2);
}

TEST(Hallway, LinksFollowTheStatesOtherLocationsWrote) {
    struct Case {
        const char* hotspot;
        const char* target;
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Hallway));
    // The way back from the hallway is the lobby.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Lobby));
    // Each hotspot is clicked in its first state. The loop returns to the hallway every time,
    // because settling leaves the player in the target scene.
    for (const Case c : {Case{"scene/conservatory_link", scene::Conservatory},
                         Case{"scene/FS_bookcaseLink/puzzle_link", scene::BookPuzzle},
                         Case{"scene/FS_hallwayFloor/floor_link", scene::PuzzleBox},
                         Case{"scene/FS_hallwayDoor/hallwayDoor_link", scene::HallwayDoor}}) {
        SCOPED_TRACE(c.hotspot);
        ASSERT_TRUE(game.gotoScene(scene::Hallway));
        game.click(c.hotspot);
        // requestedScene is read before settling, so the test sees the request the click made.
        EXPECT_EQ(game.requestedScene(), c.target);
        game.settleSceneChange();
    }
    // The specimen door opened by its close-up: the hotspot changes on the next visit.
    CProgress::SETFRAME(key::hallwayDoor, 2, false);
    // The floor and the bookcase link are set to later frames (4 and 3), to check that the
    // hallway's pictures follow them and that their hotspots still lead to the same close-ups.
    CProgress::SETFRAME(key::hallwayFloor, 4, false);
    CProgress::SETFRAME(key::bookcaseLink, 3, false);
    // The frames were written while the hallway was showing. Leaving for the lobby and coming back
    // builds the hallway again from them.
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    ASSERT_TRUE(game.gotoScene(scene::Hallway));
    // With the door at frame 2, the door hotspot is gone and the specimen room link is clicked in
    // its place.
    EXPECT_EQ(game.find("scene/FS_hallwayDoor/hallwayDoor_link"), nullptr);
    game.click("scene/FS_hallwayDoor/specimenRoom_link");
    EXPECT_EQ(game.requestedScene(), scene::Specimen);
    game.settleSceneChange();
    ASSERT_TRUE(game.gotoScene(scene::Hallway));
    EXPECT_EQ(movieClip(game, "scene/FS_hallwayFloor")->currentFrame(), 4);
    game.click("scene/FS_hallwayFloor/floor_link");
    EXPECT_EQ(game.requestedScene(), scene::PuzzleBox);
    game.settleSceneChange();
    ASSERT_TRUE(game.gotoScene(scene::Hallway));
    EXPECT_EQ(movieClip(game, "scene/FS_bookcaseLink")->currentFrame(), 3);
    game.click("scene/FS_bookcaseLink/puzzle_link");
    EXPECT_EQ(game.requestedScene(), scene::BookPuzzle);
}
