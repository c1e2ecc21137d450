#pragma once
// The player's steps through the fuse box, the barrel and the tunnel on the demo data, in the
// order the game is played: what comes from elsewhere (pliers, fuse, spigot, flashlight) is given
// when it is not in the inventory yet, so a longer walk can call these between its own steps.
#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <string>
#include <vector>

namespace fuseboxtunnel {

using groundfloor::Step;
using testsupport::GameHarness;

inline void ensureItem(GameHarness& game, const std::string& item) {
    if (!game.hasItem(item)) game.giveItem(item);
}

// From the cellar through a hotspot to its close-up.
inline void enter(GameHarness& game, const std::string& from, const std::string& hotspot, const std::string& to) {
    ASSERT_TRUE(game.gotoScene(from));
    game.click(hotspot);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), to);
}

// Pushes the main switch's lever from its rest down past its stop (in the switch's own
// coordinates) and lets go there.
inline void pushSwitch(GameHarness& game, double to = 70) {
    std::vector<std::pair<double, double>> path;
    for (double y = 0; y <= to; y += 10) path.emplace_back(0, y);
    game.drag("scene/onswitch/lever", path);
}

// Rolls the drained barrel `distance` px of finger to the right and lets go.
inline void rollBarrel(GameHarness& game, double distance) {
    std::vector<std::pair<double, double>> path;
    for (double x = 0; x <= distance; x += 20) path.emplace_back(x, 0);
    game.drag("scene/FS_cellarBarrel/barrel", path);
}

// Lights the tunnel with the flashlight.
inline void lightTunnel(GameHarness& game) {
    ensureItem(game, item::flashlight);
    game.dropItem(item::flashlight, "scene/torch_link");
}

// Before the cellar door: the newspaper from the barrel, the screwdriver from the fuse box, and
// the fuse box lid unscrewed.
inline std::vector<Step> beforeTheDoor() {
    using namespace house;
    return {
        {"newspaper taken from the barrel",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarBarrel/barrel_link", scene::Barrel);
             game.click("scene/newspaper");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::newspaper));
             EXPECT_TRUE(game.progressFlag("newspaper_collected"));
             EXPECT_EQ(game.progressFrame(key::cellarBarrel), 2);
             EXPECT_TRUE(game.hintRetired(1));
         }},
        {"screwdriver taken from the fuse box",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_sceneFusebox/fusebox_link", scene::Fusebox);
             game.click("scene/screwdriver");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::screwdriver));
             EXPECT_EQ(game.progressFrame(key::sceneFusebox), 2);
             EXPECT_TRUE(game.hintRetired(2));
         }},
        {"fuse box lid unscrewed",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Fusebox));
             for (const char* screw : {"screw3", "screw1", "screw4", "screw2"})
                 game.dropItem(item::screwdriver, std::string("scene/") + screw + "/screw_link");
             game.runFor(1500);
             EXPECT_TRUE(groundfloor::played(game, "unscrew"));
             EXPECT_TRUE(groundfloor::played(game, "fuse_plate_off"));
             EXPECT_EQ(groundfloor::movieClip(game, "scene/FS_fusebox")->currentFrame(), 3);
         },
         [](GameHarness& game) {
             for (const char* screw : {"screw1", "screw2", "screw3", "screw4"})
                 EXPECT_EQ(game.progressFrame(screw), 3) << screw;
             EXPECT_EQ(game.progressFrame(key::fusebox), 3);
             EXPECT_EQ(game.progressFrame(key::sceneFusebox), 3);
             EXPECT_TRUE(game.hintRetired(3));
             EXPECT_TRUE(game.hasItem(item::screwdriver)) << "kept for the garden gate";
         }},
    };
}

// Power: the burnt fuse pulled with the pliers, the new fuse in, and the main switch pushed
// down in the same visit.
inline std::vector<Step> powerOn() {
    using namespace house;
    return {
        {"burnt fuse pulled",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Fusebox));
             ensureItem(game, item::pliers);
             game.dropItem(item::pliers, "scene/FS_fusebox/dodgy_fuse_link");
             EXPECT_TRUE(groundfloor::played(game, "pull_old_fuse"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::fusebox), 4);
             EXPECT_FALSE(game.hasItem(item::pliers));
             EXPECT_TRUE(game.hintRetired(48));
         }},
        {"new fuse in and the switch pushed",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Fusebox));
             ensureItem(game, item::fuse);
             game.dropItem(item::fuse, "scene/FS_fusebox/fusedrop_link");
             EXPECT_TRUE(groundfloor::played(game, "insert_fuse"));
             pushSwitch(game);
             EXPECT_EQ(game.captionText(), groundfloor::text("cellar8"));
             EXPECT_TRUE(groundfloor::played(game, "electricity_on"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::fusebox), 5);
             EXPECT_EQ(game.progressFrame(key::sceneFusebox), 4);
             EXPECT_EQ(game.progressFrame(key::landingAccess), 2);
             EXPECT_FALSE(game.hasItem(item::fuse));
             EXPECT_TRUE(game.hintRetired(49));
             EXPECT_TRUE(game.hintRetired(50));
         }},
    };
}

// The way out: the wine let out with the spigot, the barrel rolled off the hatch, down into the
// tunnel, lit with the flashlight, and on to its exit (then upToTheChurch).
inline std::vector<Step> wayOut() {
    using namespace house;
    return {
        {"wine let out",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarBarrel/barrel_link", scene::Barrel);
             ensureItem(game, item::spigot);
             game.dropItem(item::spigot, "scene/FS_cellarBarrelSpigot/barrel_link");
             game.click("scene/FS_cellarBarrelSpigot/barrel_link");
             EXPECT_TRUE(groundfloor::played(game, "turn_spigot"));
             EXPECT_TRUE(groundfloor::played(game, "fill_watering_can"));
             game.runFor(2100);
             game.settleSceneChange();
             EXPECT_EQ(game.currentScene(), scene::Cellar) << "back in the cellar by itself";
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::cellarBarrelSpigot), 4);
             EXPECT_EQ(game.progressFrame(key::cellarBarrel), 3);
             EXPECT_FALSE(game.hasItem(item::spigot));
             EXPECT_TRUE(game.hintRetired(90));
         }},
        {"barrel rolled off the hatch",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Cellar));
             rollBarrel(game, 400);
             game.runFrames(40);
             EXPECT_TRUE(groundfloor::played(game, "barrel_moved"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::cellarBarrel), 4);
             EXPECT_TRUE(game.progressFlag("barrelEmpty"));
             EXPECT_TRUE(game.hintRetired(91));
         }},
        {"down the hatch",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarBarrel/tunnel_link", scene::Hatch);
             game.runFor(700);
             EXPECT_EQ(game.captionText(), groundfloor::text("cellar9"));
         },
         [](GameHarness& game) { EXPECT_TRUE(game.progressFlag("tunnelReveal_first")); }},
        {"tunnel lit",
         [](GameHarness& game) {
             enter(game, scene::Hatch, "scene/tunnel_link", scene::Tunnel);
             game.click("scene/torch_link");
             EXPECT_EQ(game.captionText(), groundfloor::text("tunnel1"));
             lightTunnel(game);
             EXPECT_TRUE(groundfloor::played(game, "torch"));
             EXPECT_TRUE(game.clip("scene/FS_tunnelBucket")->visible());
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::flashlight)) << "the flashlight is kept";
             EXPECT_TRUE(game.hintRetired(92));
         }},
        {"through the tunnel to its exit",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Tunnel));
             lightTunnel(game);
             game.click("scene/FS_tunnelBucket/exit_link");
             game.settleSceneChange();
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.currentScene(), scene::TunnelExit);
             EXPECT_TRUE(game.hasItem(item::flashlight));
         }},
    };
}

// The last step out of the tunnel: up the steps to the church entrance (asked for by name).
inline void upToTheChurch(GameHarness& game) {
    ASSERT_EQ(game.currentScene(), house::scene::TunnelExit);
    game.click("scene/out_link");
    EXPECT_EQ(game.requestedScene(), house::scene::ChurchEnt);
}

// All of it, as played from a new game with the cellar door left aside.
inline std::vector<Step> walk() {
    std::vector<Step> steps = beforeTheDoor();
    for (auto part : {powerOn(), wayOut()}) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

} // namespace fuseboxtunnel
