// The shed lock's close-up and the tool shed's lock box, played on the demo data.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/shedlock/CFS_shedLock.h"
#include "locations/grounds/shedlock/CShedLockPuzzle.h"
#include "locations/grounds/shedlock/CShedLock_scene.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/geom/Point.h"
#include "tests/locations/grounds/shedlock/ShedLockSteps.h"

using groundfloor::movieClip;
using groundfloor::played;
using groundfloor::Step;
using groundfloor::text;
using testsupport::GameHarness;
using namespace grounds;
using namespace shedlock;

namespace {

// The close-up clip: frame 1 while the cover is still on or coming off, frame 2 once the puzzle
// shows.
const char* const kLock = "scene/FS_shedLock";
// The cover's hotspot, which takes clicks and dropped items; once the cover is pried off it is
// gone from the scene.
const char* const kCoverLink = "scene/FS_shedLock/crowbar_link";
// The lock box close-up; its children box_link, journal_link and fuse are reached by appending
// their names to this path.
const char* const kBox = "scene/FS_shedLockDoor";

// Yields null when there is no scene manager, when the current scene is not a CShedLock_scene, or
// when that scene has no lock, so callers can test whether the puzzle has been built yet.
std::shared_ptr<CShedLockPuzzle> puzzle() {
    const auto scene = CG::scenes ? std::dynamic_pointer_cast<CShedLock_scene>(CG::scenes->m_CurrentScene) : nullptr;
    return scene && scene->lock ? scene->lock->m_pPuzzle : nullptr;
}

// Block positions are read in the puzzle clip's own pixels, so they compare directly with
// multiples of kCell (for example 2 * kCell = 154 for column 2).
double blockX(GameHarness& game, const std::string& name) { return movieClip(game, block(name))->x(); }
double blockY(GameHarness& game, const std::string& name) { return movieClip(game, block(name))->y(); }

// Each step pairs an action with a check of the state it must leave. The steps depend on one
// another in order: the plastic key given in the first is used on the box in the fifth, and the
// crowbar given in the second is tried on the box in the fourth.
std::vector<Step> walk() {
    return {
        {"the cover clicked, and the wrong item tried on it",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLock));
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Yard));
             game.click(kCoverLink);
             EXPECT_EQ(game.captionText(), text("yard1"));
             // The key stays in the inventory after the failed drop, so it is still there for the
             // lock box later in the walk.
             game.giveItem(item::plasticKey); // from the garden drain
             game.dropItem(item::plasticKey, kCoverLink);
             EXPECT_FALSE(played(game, "pry_plate_off_lock"));
         },
         [](GameHarness& game) {
             // Frame 1 means the cover was not pried by the wrong item.
             EXPECT_EQ(game.progressFrame(house::key::shedLock), 1);
             EXPECT_TRUE(game.hasItem(item::plasticKey));
             // Hint 41 stays active until the cover comes off.
             EXPECT_FALSE(game.hintRetired(41));
         }},
        {"the cover pried off with the crowbar",
         [](GameHarness& game) {
             // With the floorboard seeded at frame 2 the crowbar is kept after prying; the table
             // test below shows it leaves at frame 3.
             game.seedFrame(house::key::puzzleBox, 2); // the hallway's floorboard still nailed down
             game.giveItem(item::crowbar);             // from the kitchen sink
             ASSERT_TRUE(game.gotoScene(scene::ShedLock));
             game.dropItem(item::crowbar, kCoverLink);
             EXPECT_TRUE(played(game, "pry_plate_off_lock"));
             // Progress is written at the drop, while the cover's animation still needs about 500
             // ms to reach the puzzle frame.
             EXPECT_EQ(game.progressFrame(house::key::shedLock), 2) << "stored at once";
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 1) << "the cover still coming off";
             game.runFor(500);
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2);
             EXPECT_NE(game.find(block("green")), nullptr);
             EXPECT_EQ(game.find(kCoverLink), nullptr);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(house::key::shedLock), 2);
             EXPECT_TRUE(game.hintRetired(41));
             EXPECT_TRUE(game.hasItem(item::crowbar)) << "the floorboard still needs it";
             ASSERT_TRUE(game.gotoScene(scene::ShedLock));
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2);
         }},
        {"the sliding blocks opened",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLock));
             // The explanatory caption comes only on the first press in a game, so it is checked
             // only when the flag was not already set, as it can be when the walk is resumed from
             // saved progress.
             const bool first = !game.progressFlag("shedPuzzle_first");
             slide(game, "b", kCell, 0);
             if (first) {
                 EXPECT_EQ(game.captionText(), text("yard3")) << "the first press explains the puzzle";
             }
             EXPECT_TRUE(game.progressFlag("shedPuzzle_first"));
             clearTheWay(game); // b is there already and stays against the edge
             EXPECT_FALSE(game.hintRetired(42));
             slideGreenOut(game);
             EXPECT_TRUE(played(game, "unlock_small"));
             EXPECT_TRUE(game.hintRetired(42));
             // The door's progress is stored at the moment of the solve, before the lights change
             // or the scene returns to the yard.
             EXPECT_EQ(game.progressFrame(key::shedDoor), 2);
             EXPECT_EQ(movieClip(game, "scene/FS_shedLockLights")->currentFrame(), 1);
             // The timings are checked in order: lights at 600 ms after the solve, the yard
             // requested at 1200 ms; 650 + 600 = 1250 ms covers both.
             game.runFor(650);
             EXPECT_EQ(movieClip(game, "scene/FS_shedLockLights")->currentFrame(), 2) << "lit after 600 ms";
             // A negative x puts the green block left of the grid, outside the lock.
             EXPECT_EQ(blockX(game, "green"), -120) << "slid out of the lock";
             EXPECT_NE(game.requestedScene(), scene::Yard);
             game.runFor(600);
             EXPECT_EQ(game.requestedScene(), scene::Yard) << "back to the yard after 1200 ms";
             // The requested change to the yard has to finish before another scene is entered
             // directly.
             game.settleSceneChange();
             // The yard is another location's; the walk goes on in the tool shed's lock box.
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::shedDoor), 2);
             // The lights' lit frame is stored as progress, not just shown.
             EXPECT_EQ(game.progressFrame(key::shedLockLights), 2);
             EXPECT_TRUE(game.progressFlag("shedPuzzle_first"));
             EXPECT_TRUE(game.hintRetired(42));
         }},
        {"the locked box clicked, and the wrong item tried on it",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             // Leaving the box close-up leads back to the tool shed, not to the yard.
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::ToolShed));
             game.click(std::string(kBox) + "/box_link");
             EXPECT_EQ(game.captionText(), text("shed2"));
             // The crowbar is the wrong item here: it stays in the inventory and the box stays
             // shut.
             game.dropItem(item::crowbar, std::string(kBox) + "/box_link");
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::shedLockDoor), 1);
             EXPECT_TRUE(game.hasItem(item::crowbar));
             EXPECT_FALSE(game.hintRetired(43));
         }},
        {"the box opened with the plastic key",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             // The plastic key is used up here; the check below records it through lockKeyDropped
             // and gives the tool shed's box picture frame 2.
             game.dropItem(item::plasticKey, std::string(kBox) + "/box_link");
             EXPECT_TRUE(played(game, "open_cabinet"));
             EXPECT_EQ(movieClip(game, kBox)->currentFrame(), 2);
             EXPECT_EQ(game.find(std::string(kBox) + "/box_link"), nullptr);
             game.keepScreenshot("shedlock-box-open");
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::plasticKey));
             EXPECT_EQ(game.progressNumber("lockKeyDropped"), 1);
             EXPECT_EQ(game.progressFrame(key::lockBox), 2) << "the tool shed's picture of the box";
             EXPECT_EQ(game.progressFrame(key::shedLockDoor), 2);
             EXPECT_TRUE(game.hintRetired(43));
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             EXPECT_EQ(movieClip(game, kBox)->currentFrame(), 2);
         }},
        {"journal page 7 read",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             // The journal record is cleared first, so lastJournalPage reports only what this
             // click opened.
             kit::clearJournalPages();
             game.click(std::string(kBox) + "/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 7);
             // The journal page is reported only after two frames have run.
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 7);
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
         },
         [](GameHarness&) {}},
        {"the fuse taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             game.click(std::string(kBox) + "/fuse");
         },
         [](GameHarness& game) {
             // Taking the fuse both adds the item and sets the fuse_collected flag, and it retires
             // hint 44.
             EXPECT_TRUE(game.hasItem(item::fuse));
             EXPECT_TRUE(game.progressFlag("fuse_collected"));
             EXPECT_TRUE(game.hintRetired(44));
             ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
             // On a fresh visit the fuse clip stays hidden, so it cannot be taken twice.
             EXPECT_FALSE(movieClip(game, std::string(kBox) + "/fuse")->visible()) << "taken for good";
         }},
    };
}

} // namespace

// Runs every step in one game, each action followed by its check.
TEST(ShedLock, TheWalkFromTheCoverToTheFuse) { groundfloor::playThrough(walk()); }

TEST(ShedLock, TheWalkStartedAgainAfterEachStepShowsTheSameState) {
    // Starts the game again after each step under the name shedlock; each step's check must then
    // hold as it did during the single run.
    groundfloor::resumeAfterEachStep("shedlock", walk());
}

TEST(ShedLock, TheCrowbarLeavesOnlyOnceTheFloorboardIsUpAndLeavingMidCoverShowsThePuzzle) {
    // puzzleBox is the frame seeded for the hallway's floorboard; crowbarKept is what the
    // inventory must show after the drop.
    struct Case {
        const char* name;
        int puzzleBox;
        bool leaveWhileTheCoverMoves;
        bool crowbarKept;
    };
    // The crowbar is kept for floorboard frames 1 and 2 and leaves at frame 3, whether or not the
    // player leaves while the cover comes off.
    const std::vector<Case> cases{
        {"the floorboard still nailed down: kept", 2, false, true},
        {"the floorboard up: it leaves", 3, false, false},
        {"the floorboard up, left while the cover comes off", 3, true, false},
        {"the floorboard nailed down, left while the cover comes off", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(house::key::puzzleBox, c.puzzleBox);
        game.giveItem(item::crowbar);
        ASSERT_TRUE(game.gotoScene(scene::ShedLock));
        game.dropItem(item::crowbar, kCoverLink);
        EXPECT_EQ(game.hasItem(item::crowbar), c.crowbarKept);
        // Leaving and coming back mid-animation must land on the puzzle frame straight away, with
        // the puzzle already built.
        if (c.leaveWhileTheCoverMoves) {
            ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
            ASSERT_TRUE(game.gotoScene(scene::ShedLock));
            EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2) << "the puzzle at once";
            EXPECT_NE(puzzle(), nullptr);
        } else {
            // Regression: a second drop while the cover came off pried it again.
            if (c.crowbarKept) {
                // A second drop is only possible while the crowbar is still held; it must neither
                // pry again nor set a caption.
                game.dropItem(item::crowbar, kCoverLink);
                EXPECT_EQ(game.captionText(), "") << "no caption for a cover already coming off";
            }
            game.runFor(500);
            EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2);
        }
        // In every case the cover's progress ends at 2.
        EXPECT_EQ(game.progressFrame(house::key::shedLock), 2);
        EXPECT_EQ(game.hasItem(item::crowbar), c.crowbarKept);
    }
}

TEST(ShedLock, ABlockFollowsTheFingerStopsAtAnotherWithOneKnockAndEveryVisitStartsFromTheArt) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    game.keepScreenshot("shedlock-cover");
    // The first visit shows the cover; seeding progress 2 and visiting again builds the puzzle.
    game.seedFrame(house::key::shedLock, 2);
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    // The green block held a little way into the next cell.
    const double greenX = blockX(game, "green");
    // The finger's path, 11 px a frame to the left in the puzzle's pixels (the window may be scaled).
    std::vector<flash::geom::Point> finger;
    // Twenty-one points 11 px apart in the block's own coordinates, starting 30 px inside it, are
    // turned into global points so the drag works whatever the window scale is.
    for (int i = 0; i <= 20; ++i) finger.push_back(game.clip(block("green"))->localToGlobal({30.0 - 11 * i, 30}));
    game.pressAt(finger[0].x, finger[0].y);
    for (int i = 1; i <= 3; ++i) game.moveTo(finger[i].x, finger[i].y);
    game.runFrames(1);
    // Three moves of 11 px give 33 px, and one frame later the block has moved by exactly that
    // much.
    EXPECT_EQ(blockX(game, "green"), greenX - 33);
    game.keepScreenshot("shedlock-puzzle-mid-drag");
    EXPECT_FALSE(played(game, "lock_element_hit"));
    // On left, it stops beside a (column 2) with one knock, however far the finger goes.
    for (int i = 4; i <= 20; ++i) game.moveTo(finger[i].x, finger[i].y);
    // 3 * kCell = 231: the green block halts in column 3, right next to a in column 2, and stays
    // there as the finger goes further.
    EXPECT_EQ(blockX(game, "green"), 3 * kCell);
    EXPECT_TRUE(played(game, "lock_element_hit"));
    game.releaseAt(finger[20].x, finger[20].y);
    EXPECT_EQ(blockX(game, "green"), 3 * kCell) << "let go on the grid, it stays";
    // a cannot go up while b lies above it.
    const double aY = blockY(game, "a");
    // A one-cell drag upward leaves a where it was, because b blocks it.
    slide(game, "a", 0, -kCell);
    EXPECT_EQ(blockY(game, "a"), aY);
    // A press left of the grid (on the way-out marker) picks up nothing: c in column 0, free to go up,
    // stays.
    const double cY = blockY(game, "c");
    const auto exit = game.clip(std::string(kPuzzle) + "/exit");
    // The press starts on the exit marker, left of the grid, and moves up one cell from there.
    const auto from = exit->localToGlobal({20, 38});
    const auto to = exit->localToGlobal({20, 38 - kCell});
    game.pressAt(from.x, from.y);
    game.moveTo(to.x, to.y);
    game.releaseAt(to.x, to.y);
    EXPECT_EQ(blockY(game, "c"), cY);
    // Half a cell is finished by the snap; the next visit starts from the art again.
    slide(game, "b", kCell / 2 + 5, 0);
    EXPECT_EQ(blockX(game, "b"), 3 * kCell);
    ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    // After leaving and coming back, b, green and the door show their starting state again: block
    // positions are not kept between visits.
    EXPECT_EQ(blockX(game, "b"), 2 * kCell);
    EXPECT_EQ(blockX(game, "green"), greenX);
    EXPECT_EQ(game.progressFrame(key::shedDoor), 1);
}

TEST(ShedLock, TheSkipOpensTheDoorWithoutMovingTheGreenBlockOrRetiringTheHint) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame(house::key::shedLock, 2);
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    ASSERT_NE(puzzle(), nullptr);
    const double greenX = blockX(game, "green");
    puzzle()->skipPuzzle();
    // The second skip must change nothing, since the lock is already open.
    puzzle()->skipPuzzle(); // a second skip has nothing left to open
    EXPECT_EQ(game.progressFrame(key::shedDoor), 2);
    // After a skip the sound and lights come within 150 ms, sooner than the 600 ms after a real
    // solve.
    game.runFor(150);
    EXPECT_TRUE(played(game, "unlock_small"));
    EXPECT_EQ(movieClip(game, "scene/FS_shedLockLights")->currentFrame(), 2) << "lit after 100 ms";
    EXPECT_EQ(blockX(game, "green"), greenX);
    EXPECT_FALSE(game.hintRetired(42));
    // Once skipped, the blocks ignore drags, so green stays where it was.
    slideGreenOut(game);
    EXPECT_EQ(blockX(game, "green"), greenX) << "the blocks take no more presses";
    // 150 + 1100 = 1250 ms, past the point at which the return to the yard is requested.
    game.runFor(1100);
    EXPECT_EQ(game.requestedScene(), scene::Yard);
    game.settleSceneChange();
    // Back in the close-up (the game was left in that second): it shows open.
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    // A new visit builds the scene from the stored door progress, so it shows the green block out
    // and the lights on.
    EXPECT_EQ(blockX(game, "green"), -120);
    EXPECT_EQ(movieClip(game, "scene/FS_shedLockLights")->currentFrame(), 2);
    game.keepScreenshot("shedlock-open");
}

TEST(ShedLock, LeavingBeforeTheReturnToTheYardCancelsIt) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame(house::key::shedLock, 2);
    ASSERT_TRUE(game.gotoScene(scene::ShedLock));
    clearTheWay(game);
    slideGreenOut(game);
    ASSERT_EQ(game.progressFrame(key::shedDoor), 2);
    // Leaving for the box before the 1200 ms return is due; 1500 ms later the game must still be
    // in the box close-up.
    ASSERT_TRUE(game.gotoScene(scene::ShedLockBox));
    game.runFor(1500);
    EXPECT_EQ(game.currentScene(), scene::ShedLockBox) << "no late pull back to the yard";
}
