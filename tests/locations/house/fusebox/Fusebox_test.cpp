// The fuse box close-up on the demo data: the screws and the screwdriver they share with the
// garden gate, the fuse box's states, and the main switch.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/house/cellar/FuseboxTunnelSteps.h"

#include <algorithm>
#include <filesystem>

using namespace house;
using groundfloor::movieClip;
using groundfloor::played;
using groundfloor::text;
using testsupport::GameHarness;

namespace {

// The cases seed screws out from the front of this list. kScrews[alreadyOut] is the one turned, so
// alreadyOut 3 makes screw4 the last.
constexpr const char* kScrews[] = {"screw1", "screw2", "screw3", "screw4"};

// The lever's y runs from 0 at the top to its stop at 55.
double leverY(GameHarness& game) { return movieClip(game, "scene/onswitch/lever")->y(); }

} // namespace

TEST(Fusebox, TheScrewsKeepTheScrewdriverUntilTheLastOneAndTheGardenGateDecidesIfItLeaves) {
    // From the case names, gardenGate 1 means the gate is still to do and 2 means it is done.
    // Frame 3 marks a screw as out.
    struct Case {
        const char* name;
        int gardenGate;
        int alreadyOut; // screws seeded as out, from screw1 on
        bool leaveWhileTurning;
        bool screwdriverKept;
        bool stillSelected;
    };
    const std::vector<Case> cases{
        {"screws remain: it stays selected for the next", 1, 0, false, true, true},
        {"screws remain, the gate done: it stays all the same", 2, 2, false, true, true},
        {"the last screw, the gate still to do: kept for it", 1, 3, false, true, false},
        {"the last screw, the gate done: it leaves", 2, 3, false, false, false},
        // Regression: leaving while the last screw turned kept a screwdriver no place could use.
        {"the last screw, the gate done, left while it turns: it has left", 2, 3, true, false, false},
        {"the last screw, the gate still to do, left while it turns: kept", 1, 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::gardenGate, c.gardenGate);
        for (int i = 0; i < c.alreadyOut; ++i) game.seedFrame(kScrews[i], 3);
        game.giveItem(item::screwdriver);
        // Through the cellar, which shows the inventory bar.
        ASSERT_TRUE(game.gotoScene(scene::Cellar));
        ASSERT_TRUE(game.gotoScene(scene::Fusebox));
        game.selectItem(item::screwdriver);
        const std::string screw = kScrews[c.alreadyOut];
        game.click("scene/" + screw + "/screw_link");
        EXPECT_EQ(movieClip(game, "scene/" + screw)->currentFrame(), 2);
        // Stored as out when the turn starts, so leaving mid-turn still counts it.
        EXPECT_EQ(game.progressFrame(screw), 3) << "stored when it starts turning";
        // The screwdriver leaves only at the last screw with the gate done. The selection drops at
        // the last screw whether or not the item stays.
        EXPECT_EQ(game.hasItem(item::screwdriver), c.screwdriverKept);
        EXPECT_EQ(game.selectedItem().has_value(), c.stillSelected);
        const bool last = c.alreadyOut == 3;
        // The lid counts as off from the moment the last screw starts turning, not when its
        // animation ends.
        EXPECT_EQ(game.progressFrame(key::fusebox), last ? 3 : 1) << "the lid counts as off from the last start";
        // On return, the screw and the lid already show their final frames, and no lid animation
        // plays.
        if (c.leaveWhileTurning) {
            ASSERT_TRUE(game.gotoScene(scene::Cellar));
            ASSERT_TRUE(game.gotoScene(scene::Fusebox));
            game.runFor(1000);
            EXPECT_FALSE(played(game, "fuse_plate_off")) << "no lid animation on return";
        } else {
            // 1.5 s covers the turn and, on the last screw, the lid coming off.
            game.runFor(1500);
            EXPECT_EQ(played(game, "fuse_plate_off"), last);
        }
        EXPECT_EQ(movieClip(game, "scene/FS_fusebox")->currentFrame(), last ? 3 : 1);
        EXPECT_EQ(movieClip(game, "scene/" + screw)->currentFrame(), 3);
        EXPECT_EQ(game.hasItem(item::screwdriver), c.screwdriverKept);
        // Only the last screw retires hint 3 and moves sceneFusebox to 3.
        EXPECT_EQ(game.hintRetired(3), last);
        EXPECT_EQ(game.progressFrame(key::sceneFusebox), last ? 3 : 1);
    }
}

TEST(Fusebox, TheBoxTakesThePliersThenTheFuseAndSaysWhatIsMissing) {
    struct Case {
        int box;
        const char* hotspot;
        const char* caption;
        const char* item; // what it takes
        int next;
        int hint;
        const char* sound;
    };
    // The box's frame 3 takes the pliers and moves to 4. Frame 4 takes the fuse and moves to 5.
    // Each case also names its caption, hint and sound.
    const std::vector<Case> cases{
        {3, "dodgy_fuse_link", "cellar7", item::pliers, 4, 48, "pull_old_fuse"},
        {4, "fusedrop_link", "cellar11", item::fuse, 5, 49, "insert_fuse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::fusebox, c.box);
        game.giveItem(item::pliers);
        game.giveItem(item::fuse);
        ASSERT_TRUE(game.gotoScene(scene::Fusebox));
        const std::string hotspot = std::string("scene/FS_fusebox/") + c.hotspot;
        game.click(hotspot);
        EXPECT_EQ(game.captionText(), text(c.caption));
        // The other item does nothing there.
        const std::string other = c.item == std::string(item::pliers) ? item::fuse : item::pliers;
        game.dropItem(other, hotspot);
        EXPECT_EQ(game.progressFrame(key::fusebox), c.box);
        EXPECT_TRUE(game.hasItem(other));
        game.dropItem(c.item, hotspot);
        EXPECT_EQ(game.progressFrame(key::fusebox), c.next);
        EXPECT_EQ(movieClip(game, "scene/FS_fusebox")->currentFrame(), c.next);
        EXPECT_FALSE(game.hasItem(c.item));
        EXPECT_TRUE(game.hintRetired(c.hint));
        EXPECT_TRUE(played(game, c.sound));
        // Only the fuse's frame 5 opens the landing access and sets sceneFusebox to 4. The pliers'
        // frame 4 sets sceneFusebox to 3.
        EXPECT_EQ(game.progressFrame(key::landingAccess), c.next == 5 ? 2 : 1);
        EXPECT_EQ(game.progressFrame(key::sceneFusebox), c.next == 5 ? 4 : 3);
    }
}

TEST(Fusebox, WithoutTheNewFuseTheSwitchTripsAfter600Ms) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Fusebox));
    // The fuse box leads back to the cellar.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Cellar));
    fuseboxtunnel::pushSwitch(game);
    EXPECT_DOUBLE_EQ(leverY(game), 55);
    EXPECT_TRUE(played(game, "fuse_on"));
    // Without the new fuse the lever holds at 55 for at least 450 ms and trips by 650 ms. It then
    // rises 10 px a frame, so 55 needs six frames: 45, 35, 25, 15, 5, 0.
    game.runFor(450);
    EXPECT_DOUBLE_EQ(leverY(game), 55) << "it holds for a while";
    EXPECT_FALSE(played(game, "fuse_auto_off"));
    game.runFor(200);
    EXPECT_TRUE(played(game, "fuse_auto_off"));
    game.runFrames(6);
    EXPECT_DOUBLE_EQ(leverY(game), 0) << "sprung back up";
    // A trip turns no power on and opens nothing.
    EXPECT_FALSE(played(game, "electricity_on"));
    EXPECT_EQ(game.progressFrame(key::landingAccess), 1);
    EXPECT_FALSE(game.hintRetired(50));
    // And it can be pushed again.
    fuseboxtunnel::pushSwitch(game);
    EXPECT_DOUBLE_EQ(leverY(game), 55);
}

TEST(Fusebox, PoweredTheSwitchStaysDownAndALaterVisitFindsItDownAndInert) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame(key::fusebox, 4);
    game.giveItem(item::fuse);
    ASSERT_TRUE(game.gotoScene(scene::Fusebox));
    game.dropItem(item::fuse, "scene/FS_fusebox/fusedrop_link");
    // The fuse sets the box to 5 but leaves the lever at 0 until it is pushed.
    EXPECT_DOUBLE_EQ(leverY(game), 0) << "the fuse alone does not move the switch";
    fuseboxtunnel::pushSwitch(game);
    EXPECT_EQ(game.captionText(), text("cellar8"));
    EXPECT_TRUE(game.hintRetired(50));
    game.runFor(1500);
    EXPECT_DOUBLE_EQ(leverY(game), 55);
    EXPECT_FALSE(played(game, "fuse_auto_off"));

    // The cellar shows the powered fuse box at frame 4.
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    EXPECT_EQ(movieClip(game, "scene/FS_sceneFusebox")->currentFrame(), 4);
    ASSERT_TRUE(game.gotoScene(scene::Fusebox));
    EXPECT_DOUBLE_EQ(leverY(game), 55);
    // Dragging up by 40 px leaves the lever at its stop, and the box stays at 5.
    game.drag("scene/onswitch/lever", {{0, 0}, {0, -40}});
    game.runFrames(5);
    EXPECT_DOUBLE_EQ(leverY(game), 55) << "inert";
    EXPECT_EQ(game.progressFrame(key::fusebox), 5);
}

// A picture for a person to look at: the box with its lid off and the lever held halfway down.
TEST(Fusebox, PictureOfTheLeverHeldHalfwayDown) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The seeds stand the lid off: the screwdriver taken, the box at 3 and every screw out.
    game.seedFlag("screwdriver_collected", true);
    game.seedFrame(key::fusebox, 3);
    for (const char* screw : kScrews) game.seedFrame(screw, 3);
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    ASSERT_TRUE(game.gotoScene(scene::Fusebox));
    const auto lever = game.clip("scene/onswitch/lever");
    // Both points are taken in the lever's own coordinates and turned into global ones. The
    // grabbed point follows the finger, so moving it 30 down puts the lever at y 30.
    const flash::geom::Point grab = lever->localToGlobal({0, 0});
    const flash::geom::Point down = lever->localToGlobal({0, 30});
    game.pressAt(grab.x, grab.y);
    game.moveTo(down.x, down.y);
    game.runFrames(2);
    EXPECT_NEAR(leverY(game), 30, 1e-6);
    game.keepScreenshot("fuse-lever-held");
    // Let go, the lever rises 10 px a frame, 30 to 20 to 10 to 0, which fits inside the four
    // frames run.
    game.releaseAt(down.x, down.y);
    game.runFrames(4);
    EXPECT_NEAR(leverY(game), 0, 1e-6);
}
