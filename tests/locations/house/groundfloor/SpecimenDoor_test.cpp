// The specimen room door and the look through its keyhole, played on the demo data.
#include "engine/app/CG.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <cmath>
#include <numbers>

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// The door clip in the door close-up. The keyhole and handle hotspots are its children.
const char* const kDoor = "scene/FS_specimenDoor";

// Points on a circle about the handle's pivot, from `from` to `to` degrees.
std::vector<std::pair<double, double>> arc(double radius, double from, double to) {
    // 21 points (i from 0 to 20), evenly spaced in angle, with degrees turned into radians by
    // pi/180.
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 20; ++i) {
        // The step is computed in double, so it does not truncate. For arc(200, 180, 120): i=0
        // gives (-200, 0) and i=20 gives 120 degrees, about (-100, 173.2), a 60-degree sweep.
        const double a = (from + (to - from) * i / 20) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// Three steps from the hallway's door link to the opened door. The door is still locked when the
// walk begins.
std::vector<Step> walk() {
    return {
        {"looked through the keyhole",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/FS_hallwayDoor/hallwayDoor_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::HallwayDoor);
             // On the locked door, the keyhole hotspot opens the keyhole view.
             game.click(std::string(kDoor) + "/keyhole_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Keyhole);
             const auto keyhole = movieClip(game, "scene/keyhole");
             // The starting x is kept so the test can measure both how far the keyhole follows the
             // drag and whether it returns.
             const double x0 = keyhole->x();
             // An 80 px drag to the right across the room picture, in three points.
             game.drag("scene/bg", {{700, 400}, {740, 400}, {780, 400}});
             // With an 80 px drag, the keyhole must move more than 10 px and at most 100 px, so it
             // follows without having to match one to one.
             EXPECT_GT(keyhole->x() - x0, 10) << "the keyhole follows the finger";
             EXPECT_LE(keyhole->x() - x0, 100);
             EXPECT_LT(movieClip(game, "scene/bg")->x(), 100) << "the room moves the other way";
             // After 120 frames with no input, the keyhole must be back within 5 px of where it
             // started.
             game.runFrames(120);
             EXPECT_LE(std::abs(keyhole->x() - x0), 5);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_specimenDoor"), 1); }},
        {"key used",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             game.giveItem(item::specimenKey);
             // The key dropped on the keyhole link unlocks the door. The check finds the door clip
             // at 2 and the key gone.
             game.dropItem(item::specimenKey, std::string(kDoor) + "/keyhole_link");
             EXPECT_TRUE(played(game, "unlock_once"));
             game.runFor(700);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_specimenDoor"), 2);
             // The key's use is stored as a number, read as 1 after this one drop.
             EXPECT_EQ(game.progressNumber("specimenKeyDropped"), 1);
             EXPECT_FALSE(game.hasItem(item::specimenKey));
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             // Once the door is unlocked, the keyhole click stays in the door close-up instead of
             // opening the view.
             game.click(std::string(kDoor) + "/keyhole_link");
             EXPECT_EQ(game.requestedScene(), scene::HallwayDoor) << "the keyhole view is closed now";
         }},
        {"handle turned, back to the hallway",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             // The same 60-degree turn as arc(200, 180, 120), this time on an unlocked door, so it
             // opens.
             game.drag(std::string(kDoor) + "/handle", arc(200, 180, 120));
             EXPECT_TRUE(played(game, "generic_door_open"));
             EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2) << "stored at once";
             // 1100 ms lets the opening play out before the close-up hands the player back to the
             // hallway.
             game.runFor(1100);
             game.settleSceneChange();
             EXPECT_EQ(game.currentScene(), scene::Hallway);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2);
             EXPECT_TRUE(game.hintRetired(21));
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             // With hallwayDoor at 2, the hallway's specimen room link leads on into the room,
             // which is where the next walk starts.
             game.click("scene/FS_hallwayDoor/specimenRoom_link");
             EXPECT_EQ(game.requestedScene(), scene::Specimen);
             game.settleSceneChange();
         }},
    };
}

} // namespace

// The whole floor's test plays this walk after the study's.
std::vector<Step> groundfloor::specimenDoorWalk() { return walk(); }

TEST(SpecimenDoor, KeyholeKeyAndHandleToTheOpenDoor) { playThrough(walk()); }

// Restarts in specimen-door-restart-1 through specimen-door-restart-3.
TEST(SpecimenDoor, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("specimen-door", walk()); }

// The key and then the handle in one visit open the door; its sound goes on through the change
// back to the hallway, and its group goes when it ends.
TEST(SpecimenDoor, TheKeyAndTheHandleInOneVisitOpenTheDoorAndItsSoundOutlivesTheChange) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
    game.giveItem(item::specimenKey);
    game.dropItem(item::specimenKey, std::string(kDoor) + "/keyhole_link");
    // The 700 ms lets the unlock finish, and the door clip then shows frame 2.
    game.runFor(700);
    EXPECT_EQ(movieClip(game, kDoor)->currentFrame(), 2);
    game.drag(std::string(kDoor) + "/handle", arc(200, 180, 120));
    EXPECT_TRUE(played(game, "generic_door_open"));
    // Only the open sound plays. The locked rattle would mean the key had not taken.
    EXPECT_FALSE(played(game, "generic_door_locked"));
    game.runFor(1100);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene::Hallway);
    EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2);
    // The sound is looked up by name after the scene change. It must still exist and still be
    // playing.
    const auto doorSound = corecode::sound::CSoundManager::getSound("generic_door_open");
    ASSERT_NE(doorSound, nullptr);
    EXPECT_TRUE(doorSound->isPlaying());
    // After 3000 ms more the sound has ended, and getSound no longer finds it by name.
    game.runFor(3000);
    EXPECT_EQ(corecode::sound::CSoundManager::getSound("generic_door_open"), nullptr);
    // No warnings were logged through the whole sequence.
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(SpecimenDoor, TheHandleOfTheLockedDoorOnlyRattles) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
    // The way back from the door close-up is the hallway.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Hallway));
    // The same turn as the opening drag, but on the locked door.
    game.drag(std::string(kDoor) + "/handle", arc(200, 180, 120));
    EXPECT_TRUE(played(game, "generic_door_locked"));
    EXPECT_EQ(game.captionText(), text("hallway3"));
    EXPECT_EQ(game.progressFrame(key::hallwayDoor), 1);
    // 1200 ms is longer than the 1100 ms the opened door needs to leave, and the player still
    // stays in the door close-up.
    game.runFor(1200);
    EXPECT_EQ(game.currentScene(), scene::HallwayDoor);
}

TEST(SpecimenDoor, TheViewThroughTheKeyholeFollowsADrag) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Keyhole));
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::HallwayDoor));
    // The room picture is read through clip without a cast, since only x and y are used.
    const auto view = game.clip("scene/bg");
    const double x = view->x(), y = view->y();
    // A diagonal drag, 400 px right and 200 px up, so either coordinate may move.
    game.drag("scene/bg", {{700, 400}, {900, 300}, {1100, 200}});
    // Any movement passes, in x or in y.
    EXPECT_TRUE(view->x() != x || view->y() != y) << "the view moved with the pointer";
    game.keepScreenshot("keyhole-mid-drag");
}
