// The specimen room door and the look through its keyhole, played on the demo data.
#include "engine/app/CG.h"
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

const char* const kDoor = "scene/FS_specimenDoor";

// Points on a circle about the handle's pivot, from `from` to `to` degrees.
std::vector<std::pair<double, double>> arc(double radius, double from, double to) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 20; ++i) {
        const double a = (from + (to - from) * i / 20) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

std::vector<Step> walk() {
    return {
        {"looked through the keyhole",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/FS_hallwayDoor/hallwayDoor_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::HallwayDoor);
             game.click(std::string(kDoor) + "/keyhole_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Keyhole);
             const auto keyhole = movieClip(game, "scene/keyhole");
             const double x0 = keyhole->x();
             game.drag("scene/bg", {{700, 400}, {740, 400}, {780, 400}});
             EXPECT_GT(keyhole->x() - x0, 10) << "the keyhole follows the finger";
             EXPECT_LE(keyhole->x() - x0, 100);
             EXPECT_LT(movieClip(game, "scene/bg")->x(), 100) << "the room moves the other way";
             game.runFrames(120);
             EXPECT_LE(std::abs(keyhole->x() - x0), 5);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_specimenDoor"), 1); }},
        {"key used",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             game.giveItem(item::specimenKey);
             game.dropItem(item::specimenKey, std::string(kDoor) + "/keyhole_link");
             EXPECT_TRUE(played(game, "unlock_once"));
             game.runFor(700);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_specimenDoor"), 2);
             EXPECT_EQ(game.progressNumber("specimenKeyDropped"), 1);
             EXPECT_FALSE(game.hasItem(item::specimenKey));
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             game.click(std::string(kDoor) + "/keyhole_link");
             EXPECT_EQ(game.requestedScene(), scene::HallwayDoor) << "the keyhole view is closed now";
         }},
        {"handle turned, back to the hallway",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
             game.drag(std::string(kDoor) + "/handle", arc(200, 180, 120));
             EXPECT_TRUE(played(game, "generic_door_open"));
             EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2) << "stored at once";
             game.runFor(1100);
             game.settleSceneChange();
             EXPECT_EQ(game.currentScene(), scene::Hallway);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2);
             EXPECT_TRUE(game.hintRetired(21));
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/FS_hallwayDoor/specimenRoom_link");
             EXPECT_EQ(game.requestedScene(), scene::Specimen);
             game.settleSceneChange();
         }},
    };
}

} // namespace

std::vector<Step> groundfloor::specimenDoorWalk() { return walk(); }

TEST(SpecimenDoor, KeyholeKeyAndHandleToTheOpenDoor) { playThrough(walk()); }

TEST(SpecimenDoor, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("specimen-door", walk()); }

TEST(SpecimenDoor, TheHandleOfTheLockedDoorOnlyRattles) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::HallwayDoor));
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Hallway));
    game.drag(std::string(kDoor) + "/handle", arc(200, 180, 120));
    EXPECT_TRUE(played(game, "generic_door_locked"));
    EXPECT_EQ(game.captionText(), text("hallway3"));
    EXPECT_EQ(game.progressFrame(key::hallwayDoor), 1);
    game.runFor(1200);
    EXPECT_EQ(game.currentScene(), scene::HallwayDoor);
}

TEST(SpecimenDoor, PictureOfTheKeyholeViewMidDrag) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Keyhole));
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::HallwayDoor));
    game.drag("scene/bg", {{700, 400}, {900, 300}, {1100, 200}});
    EXPECT_FALSE(game.screenshot("keyhole-mid-drag").empty());
}
