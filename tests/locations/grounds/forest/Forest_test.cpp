// The forest shack, its door, inside and barrel, played on the demo data.
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace grounds;

namespace {

// The lock's clip in the door close-up; its key_link child is the keyhole hotspot.
const char* const kLock = "scene/FS_shackDoorKey";

// The steps depend on this order: the key given in the first is turned in the second, and the door
// opened in the third is walked through in the fourth.
std::vector<Step> forestWalk() {
    return {
        {"to the shack with its key; the lock tried and the ring pulled while locked",
         [](GameHarness& game) {
             game.giveItem(item::shackKey);
             ASSERT_TRUE(game.gotoScene(scene::Woodland));
             walk(game, "scene/forest_link", scene::Forest);
             // The first-visit caption comes after a delay, so it is checked after 700 ms.
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("shack1")) << "said on the first visit";
             walk(game, "scene/FS_sceneShackDoor/door_link", scene::ShackDoor);
             // Clicking the keyhole while it is locked gives the shack2 caption.
             game.click(std::string(kLock) + "/key_link");
             EXPECT_EQ(game.captionText(), text("shack2"));
             // Pulling the ring while locked plays its sound and rattle, and after 1200 ms the
             // scene still has not changed.
             game.click("scene/handle_link");
             EXPECT_TRUE(played(game, "door_pull_ring"));
             EXPECT_TRUE(movieClip(game, "scene/handle")->isPlaying()) << "the ring rattles";
             game.runFor(1200);
             EXPECT_EQ(game.currentScene(), scene::ShackDoor) << "nothing opens";
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.progressFlag("forest_first"));
             EXPECT_EQ(game.progressFrame(key::shackDoorKey), 1);
             EXPECT_EQ(game.progressFrame(key::sceneShackDoor), 1);
             EXPECT_TRUE(game.hasItem(item::shackKey));
         }},
        {"the shack key turned in the lock",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShackDoor));
             // Dropping the key puts the lock clip at frame 2 while the stored frame is already 3.
             // A visit that ends during the turn therefore keeps the lock open, as the test
             // further down shows.
             game.dropItem(item::shackKey, std::string(kLock) + "/key_link");
             EXPECT_TRUE(played(game, "unlock_once"));
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2) << "the key turning";
             EXPECT_EQ(game.progressFrame(key::shackDoorKey), 3) << "unlocked from the turn";
             game.runFor(700);
             // After 700 ms the turn has ended on the clip's unlocked frame.
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 3);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::shackKey));
             EXPECT_TRUE(game.hintRetired(81));
             EXPECT_EQ(game.progressFrame(key::shackDoorKey), 3);
         }},
        {"the ring pulled twice: the door opens and the forest shows it, once",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShackDoor));
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 3);
             // Counted before the pulls, so the comparison below sees only the arrivals this step
             // causes.
             const long arrivals = tracedCount(game, "switch to CForest_scene");
             game.click("scene/handle_link");
             // The first pull opens the door at once.
             EXPECT_EQ(game.progressFrame(key::sceneShackDoor), 2) << "open from the pull";
             game.runFor(400);
             // The second pull starts the way out: 500 ms later the scene is still the door, and
             // by 700 ms the forest is requested.
             game.click("scene/handle_link");
             game.runFor(500);
             EXPECT_EQ(game.currentScene(), scene::ShackDoor);
             game.runFor(200);
             EXPECT_EQ(game.requestedScene(), scene::Forest);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Forest);
             game.runFor(1500);
             // Exactly one more arrival after 1500 ms means the two pulls did not schedule two
             // scene changes.
             EXPECT_EQ(tracedCount(game, "switch to CForest_scene"), arrivals + 1) << "one way out";
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::sceneShackDoor), 2);
             ASSERT_TRUE(game.gotoScene(scene::Forest));
             // The forest's door clip shows the open frame.
             EXPECT_EQ(movieClip(game, "scene/FS_sceneShackDoor")->currentFrame(), 2);
         }},
        {"inside: the horse gear, the sledgehammer and the bucket",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Forest));
             // With the door open, its forest hotspot leads inside the shack.
             walk(game, "scene/FS_sceneShackDoor/door_link", scene::Shack);
             game.click("scene/horse_link");
             EXPECT_EQ(game.captionText(), text("shack3"));
             game.keepScreenshot("shack");
             // Clicking an item in the scene picks it up, with no item to drop.
             game.click("scene/sledgehammer");
             game.click("scene/bucket");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::sledgehammer));
             EXPECT_TRUE(game.hasItem(item::bucket));
             EXPECT_TRUE(game.hintRetired(82));
             EXPECT_TRUE(game.hintRetired(83));
             ASSERT_TRUE(game.gotoScene(scene::Shack));
             for (const char* taken : {"scene/sledgehammer", "scene/bucket"}) {
                 const auto clip = game.find(taken);
                 // A taken item may be removed or only hidden; both pass.
                 EXPECT_TRUE(!clip || !clip->visible()) << taken << " lies there no more";
             }
         }},
        {"the spigot taken from the barrel",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Shack));
             walk(game, "scene/FS_shackSpigot/spigot_link", scene::ShackBarrel);
             game.click("scene/spigot");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::spigot));
             EXPECT_TRUE(game.hintRetired(84));
             // Frame 2 is the barrel without its spigot, and the shack shows that frame too.
             EXPECT_EQ(game.progressFrame(key::shackSpigot), 2);
             ASSERT_TRUE(game.gotoScene(scene::Shack));
             EXPECT_EQ(movieClip(game, "scene/FS_shackSpigot")->currentFrame(), 2);
             game.click("scene/FS_shackSpigot/spigot_link");
             EXPECT_EQ(game.requestedScene(), scene::ShackBarrel) << "the barrel is still there to look at";
         }},
    };
}

} // namespace

// Runs every step of the walk in order in one game.
TEST(Forest, TheShackFromItsLockToTheSpigot) { groundfloor::playThrough(forestWalk()); }

// Uses the same step list, with the game started again after each step, so each check must hold on
// a resumed game.
TEST(Forest, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("forest", forestWalk()); }

TEST(Forest, EachPlaceGoesBackWhereItCameFrom) {
    // Each pair is a scene and the scene its back button must name.
    expectBackButtons({{scene::Forest, scene::Woodland},
                       {scene::ShackDoor, scene::Forest},
                       {scene::Shack, scene::Forest},
                       {scene::ShackBarrel, scene::Shack}});
}

// Left while the key turns, the lock stays unlocked: the next visit shows it open. The keyhole's
// hotspot goes with the locked state, while the key turns and on every later visit, although its
// clip stays on the lock.
TEST(Forest, LeavingWhileTheKeyTurnsKeepsTheLockOpen) {
    const std::string keyhole = std::string(kLock) + "/key_link";
    // Once unlocked, the keyhole clip is still there but has no press listener, and clicking it
    // does not give the locked caption.
    const auto expectNothingToClick = [&](GameHarness& game) {
        ASSERT_NE(game.clip(keyhole), nullptr);
        EXPECT_EQ(pressListeners(game.clip(keyhole)), 0);
        game.click(keyhole);
        EXPECT_NE(game.captionText(), text("shack2")) << "not called locked";
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::shackKey);
    ASSERT_TRUE(game.gotoScene(scene::ShackDoor));
    // While locked, the keyhole has exactly one listener, the one removed by the drop.
    EXPECT_EQ(pressListeners(game.clip(keyhole)), 1);
    game.dropItem(item::shackKey, keyhole);
    // Frame 2 is the key in mid-turn; the check below runs during it.
    ASSERT_EQ(movieClip(game, kLock)->currentFrame(), 2);
    {
        SCOPED_TRACE("while the key turns");
        expectNothingToClick(game);
    }
    ASSERT_TRUE(game.gotoScene(scene::Forest));
    ASSERT_TRUE(game.gotoScene(scene::ShackDoor));
    // Leaving during the turn and coming back shows the end frame of the turn.
    EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 3);
    {
        SCOPED_TRACE("the next visit");
        expectNothingToClick(game);
    }
    EXPECT_FALSE(game.hasItem(item::shackKey));
}

TEST(Forest, TheLockTakesOnlyTheShackKey) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The bucket is dropped on the keyhole and must be refused: it stays, the shack2 caption shows
    // and the lock's frame is not changed.
    groundfloor::expectRefused(
        game, {scene::ShackDoor, "scene/FS_shackDoorKey/key_link", item::bucket, key::shackDoorKey, "shack2"});
    // A refusal writes this trace line.
    EXPECT_TRUE(game.traced("this is not important"));
}
