// The garden and its close-ups played on the demo data: the gloves on the moon dial, the gate's
// screws and the screwdriver they share with the fuse box, and the drain's floating key.
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/grounds/GardenSteps.h"

using testsupport::GameHarness;
using namespace garden_test;
using namespace grounds;

namespace {

// Clip paths in the drain and gate close-ups. Each screw clip's screw_link child is the hotspot
// the screwdriver is used on.
const char* const kDrain = "scene/FS_drain";
const char* const kScrew1 = "scene/garden_screw1";
const char* const kScrew2 = "scene/garden_screw2";

// Enters the gate close-up from the garden through the gate's hotspot and checks that the close-up
// is the scene reached.
void toGateCloseUp(GameHarness& game) {
    ASSERT_TRUE(game.gotoScene(scene::Garden));
    follow(game, "scene/FS_gardenGate/toGate_link", scene::GardenDoor);
}

// Each step has an action and a check. The gate step seeds its own fuse box state, and the last
// step needs the gate opened by the third.
std::vector<Step> gardenWalk() {
    return {
        {"into the garden",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             // Right on entry the first-visit caption is not shown yet; 700 ms later it is.
             EXPECT_NE(game.captionText(), text("garden1")) << "the first-visit caption waits 600 ms";
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("garden1"));
             // The garden shows the inventory bar.
             EXPECT_TRUE(CG::gui->m_pGuiClip->visible());
         },
         [](GameHarness& game) { EXPECT_TRUE(game.progressFlag("garden_first")); }},
        {"gloves taken from the moon dial",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             follow(game, "scene/FS_moonDialLink/dial_link", scene::MoonDial);
             game.click("scene/moondial_link");
             EXPECT_EQ(game.captionText(), text("garden3"));
             // The hint stays active until the gloves are taken, and is retired by that click.
             EXPECT_FALSE(game.hintRetired(26));
             game.click("scene/gloves");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::gardenGloves));
             EXPECT_TRUE(game.progressFlag("gardenGloves_collected"));
             EXPECT_TRUE(game.hintRetired(26));
             // The moon dial's link in the garden switches to frame 2 and the gloves stay hidden
             // on later visits.
             EXPECT_EQ(game.progressFrame(key::moonDialLink), 2);
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             EXPECT_EQ(movieClip(game, "scene/FS_moonDialLink")->currentFrame(), 2);
             follow(game, "scene/FS_moonDialLink/dial_link", scene::MoonDial);
             EXPECT_FALSE(movieClip(game, "scene/gloves")->visible()) << "taken for good";
         }},
        {"both gate screws out, the latch falls and the gate opens",
         [](GameHarness& game) {
             game.seedFrame(house::key::fusebox, 3); // the fuse box is done with the screwdriver
             // Unlike the fuse box, which is only seeded, the screwdriver is given here.
             game.giveItem(item::screwdriver);
             toGateCloseUp(game);
             // With the latch still holding, the bolt only rattles and gives its caption.
             game.click("scene/bolt_link");
             EXPECT_EQ(game.captionText(), text("garden4")) << "the latch holds the bolt";
             EXPECT_TRUE(played(game, "garden_bolt_rattle"));
             // Selecting and then clicking uses the item; the selection lasts past the first
             // screw.
             game.selectItem(item::screwdriver);
             game.click(std::string(kScrew1) + "/screw_link");
             EXPECT_EQ(movieClip(game, kScrew1)->currentFrame(), 2);
             EXPECT_EQ(game.progressFrame("garden_screw1"), 3) << "stored out when it starts turning";
             EXPECT_TRUE(played(game, "unscrew_garden_screw1"));
             EXPECT_EQ(game.selectedItem(), item::screwdriver) << "kept selected for the second screw";
             // One screw out leaves the gate closed.
             EXPECT_EQ(game.progressFrame(house::key::gardenGate), 1);
             game.click(std::string(kScrew2) + "/screw_link");
             EXPECT_TRUE(played(game, "unscrew_garden_screw2"));
             // The gate opens as the second screw starts to turn. The screwdriver leaves because
             // the seeded fuse box is done with it.
             EXPECT_EQ(game.progressFrame(house::key::gardenGate), 2) << "open as the second screw starts";
             EXPECT_TRUE(game.hintRetired(29));
             EXPECT_FALSE(game.hasItem(item::screwdriver));
             // The screws come out, the latch falls, and a second later the way back opens the gate.
             game.runFor(1200);
             EXPECT_TRUE(played(game, "bolt_hit_floor"));
             EXPECT_EQ(game.currentScene(), scene::GardenDoor);
             game.runFor(900);
             // About 2100 ms after the second screw, the return to the garden is requested.
             EXPECT_EQ(game.requestedScene(), scene::Garden);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Garden);
             // The gate's sound outlives the close-up. After 2500 ms more it has played and its
             // group is gone, so the lookup gives null.
             const auto gate = corecode::sound::CSoundManager::getSound("open_bolted_gate");
             ASSERT_NE(gate, nullptr) << "not dropped with the close-up's sounds";
             EXPECT_TRUE(gate->isPlaying());
             game.runFor(2500);
             EXPECT_EQ(corecode::sound::CSoundManager::getSound("open_bolted_gate"), nullptr)
                 << "its group goes once it has played";
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("garden_screw1"), 3);
             EXPECT_EQ(game.progressFrame("garden_screw2"), 3);
             EXPECT_EQ(game.progressFrame(house::key::gardenGate), 2);
             EXPECT_FALSE(game.hasItem(item::screwdriver));
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             // The open gate's clip is on frame 2 and has no close-up hotspot anymore.
             EXPECT_EQ(movieClip(game, "scene/FS_gardenGate")->currentFrame(), 2);
             EXPECT_EQ(game.find("scene/FS_gardenGate/toGate_link"), nullptr);
         }},
        {"the drain filled and the plastic key taken",
         [](GameHarness& game) {
             game.giveItem(item::wateringCanF); // filled at the yard tap
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             follow(game, "scene/drain_link", scene::GardenDrain);
             // Before the water is poured, clicking the low water gives garden2.
             game.click(std::string(kDrain) + "/low_water_link");
             EXPECT_EQ(game.captionText(), text("garden2"));
             game.dropItem(item::wateringCanF, std::string(kDrain) + "/low_water_link");
             EXPECT_TRUE(played(game, "fill_grate_with_water"));
             EXPECT_EQ(movieClip(game, kDrain)->currentFrame(), 2);
             EXPECT_EQ(game.progressFrame(key::drain), 3) << "stored full at once";
             EXPECT_FALSE(game.hasItem(item::wateringCanF));
             game.runFor(1000);
             // After 1000 ms the rising animation has ended on the full frame.
             EXPECT_EQ(movieClip(game, kDrain)->currentFrame(), 3);
             // The key to take appears where the rising key stopped.
             const auto key = movieClip(game, std::string(kDrain) + "/key");
             // The key is set where the rising key stopped, about (660, 395). A later visit puts
             // it at (690, 410) instead, as the test further down checks.
             EXPECT_NEAR(key->x(), 660, 0.5);
             EXPECT_NEAR(key->y(), 395, 0.5);
             EXPECT_FALSE(game.hintRetired(36));
             game.click(std::string(kDrain) + "/key");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::plasticKey));
             EXPECT_TRUE(game.progressFlag("plasticKey_collected"));
             EXPECT_TRUE(game.hintRetired(36));
             EXPECT_EQ(game.progressFrame(key::drain), 3);
             ASSERT_TRUE(game.gotoScene(scene::GardenDrain));
             EXPECT_EQ(movieClip(game, kDrain)->currentFrame(), 3);
             // Once taken, the key stays hidden when the full drain is seen again.
             EXPECT_FALSE(movieClip(game, std::string(kDrain) + "/key")->visible());
         }},
        {"through the open gate",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Garden));
             // The gate opened in the third step lets this link lead to the greenhouse.
             follow(game, "scene/FS_gardenGate/toGreenhouse_link", scene::Greenhouse);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(house::key::gardenGate), 2); }},
    };
}

} // namespace

// Runs every step of the walk in order in one game.
TEST(Garden, TheGlovesTheGateAndTheDrainFromTheKitchenDoor) { groundfloor::playThrough(gardenWalk()); }

TEST(Garden, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    // Uses the same step list, with the game started again after each step, so each check must
    // hold on a resumed game.
    groundfloor::resumeAfterEachStep("garden", gardenWalk());
}

TEST(Garden, EveryCloseUpGoesBackToTheGardenTheGardenToTheKitchenAndItsPathToTheYard) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Seeded so that entering the garden does not run its first visit.
    game.seedFlag("garden_first", true);
    for (const auto& [scene, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::Garden, house::scene::Kitchen},
                                                          {scene::MoonDial, scene::Garden},
                                                          {scene::GardenDrain, scene::Garden},
                                                          {scene::GardenDoor, scene::Garden}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
        // Each visit also stores the scene under currScene.
        EXPECT_EQ(game.progressString("currScene"), std::optional<std::string>(scene));
    }
    ASSERT_TRUE(game.gotoScene(scene::Garden));
    // Only the scene reached is checked; the requested scene is not read for this link.
    game.click("scene/yard_link");
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), scene::Yard);
}

// The screwdriver serves the gate's two screws and the fuse box's four: it stays selected between
// the gate's screws, and leaves at the gate's last one only when the fuse box is done with it.
TEST(Garden, TheGateScrewsKeepTheScrewdriverUntilTheLastAndTheFuseBoxDecidesIfItLeaves) {
    struct Case {
        const char* name;
        int fusebox;
        bool firstOut; // the other screw is out already
        bool leaveWhileTurning;
        bool screwdriverKept;
        bool stillSelected;
    };
    // Only the second-screw rows show the fuse box's effect. At frame 1 the screwdriver is kept
    // for the fuse box; at frame 3 it leaves. The selection ends at the second screw either way.
    const std::vector<Case> cases{
        {"first screw, the fuse box still to do", 1, false, false, true, true},
        {"first screw, the fuse box done: it stays all the same", 2, false, false, true, true},
        {"second screw, the fuse box still to do: kept for it", 1, true, false, true, false},
        {"second screw, the fuse box done: it leaves", 3, true, false, false, false},
        {"second screw, left while it turns: the gate is open all the same", 3, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFlag("garden_first", true);
        game.seedFrame(house::key::fusebox, c.fusebox);
        // Stored frame 3 marks the first screw as out, so this case's click is on the second
        // screw.
        if (c.firstOut) game.seedFrame("garden_screw1", 3);
        game.giveItem(item::screwdriver);
        toGateCloseUp(game);
        game.selectItem(item::screwdriver);
        const std::string screw = c.firstOut ? kScrew2 : kScrew1;
        game.click(screw + "/screw_link");
        EXPECT_EQ(movieClip(game, screw)->currentFrame(), 2);
        EXPECT_EQ(game.hasItem(item::screwdriver), c.screwdriverKept);
        EXPECT_EQ(game.selectedItem().has_value(), c.stillSelected);
        // The gate opens and the hint is retired only at the second screw.
        EXPECT_EQ(game.progressFrame(house::key::gardenGate), c.firstOut ? 2 : 1);
        EXPECT_EQ(game.hintRetired(29), c.firstOut);
        // Leaving during the turn: the garden already shows the open gate, no return or gate sound
        // follows after 2500 ms, and the path to the greenhouse is open.
        if (c.leaveWhileTurning) {
            ASSERT_TRUE(game.gotoScene(scene::Garden));
            EXPECT_EQ(movieClip(game, "scene/FS_gardenGate")->currentFrame(), 2);
            game.runFor(2500);
            EXPECT_EQ(game.currentScene(), scene::Garden) << "no way back is left running";
            EXPECT_FALSE(played(game, "open_bolted_gate"));
            follow(game, "scene/FS_gardenGate/toGreenhouse_link", scene::Greenhouse);
            continue;
        }
        // After 2200 ms the second screw has dropped the bolt and returned to the garden, while
        // the first screw leaves the player in the close-up.
        game.runFor(2200);
        game.settleSceneChange();
        EXPECT_EQ(game.currentScene(), c.firstOut ? scene::Garden : scene::GardenDoor);
        EXPECT_EQ(played(game, "bolt_hit_floor"), c.firstOut);
        EXPECT_EQ(game.hasItem(item::screwdriver), c.screwdriverKept);
    }
}

// An item that is not the one a hotspot takes is refused: it stays in the inventory, nothing
// moves, and the hotspot's own click still happens.
TEST(Garden, TheWrongItemChangesNothing) {
    struct Case {
        const char* scene;
        const char* hotspot;
        const char* item;
        const char* caption; // none: the hotspot says nothing
        const char* sound;   // none: the hotspot makes no sound
    };
    // The first drain row is the empty can, refused where the filled one is taken. The bolt row
    // also plays its rattle, because the hotspot's own click still happens.
    const Case cases[] = {
        {scene::GardenDrain, "scene/FS_drain/low_water_link", item::wateringCan, "garden2", nullptr},
        {scene::GardenDrain, "scene/FS_drain/low_water_link", item::screwdriver, "garden2", nullptr},
        {scene::MoonDial, "scene/moondial_link", item::screwdriver, "garden3", nullptr},
        {scene::GardenDoor, "scene/garden_screw1/screw_link", item::wateringCanF, nullptr, nullptr},
        {scene::GardenDoor, "scene/bolt_link", item::screwdriver, "garden4", "garden_bolt_rattle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hotspot) + " with " + c.item);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFlag("garden_first", true);
        game.giveItem(c.item);
        ASSERT_TRUE(game.gotoScene(c.scene));
        game.dropItem(c.item, c.hotspot);
        EXPECT_TRUE(game.hasItem(c.item));
        // A case without a caption expects an empty caption text.
        EXPECT_EQ(game.captionText(), c.caption ? text(c.caption) : "");
        if (c.sound) {
            EXPECT_TRUE(played(game, c.sound));
        }
        // The 1500 ms wait gives any animation or scene change started by the drop time to show.
        game.runFor(1500);
        EXPECT_EQ(game.currentScene(), c.scene);
        // Every stored key stays at frame 1, so none of the garden's puzzles moved.
        for (const char* key : {key::drain, "garden_screw1", "garden_screw2", house::key::gardenGate})
            EXPECT_EQ(game.progressFrame(key), 1) << key;
    }
}

// Leaving while the water rises keeps the full drain; the key to take is then where it was put,
// not where a rising key stopped on an earlier visit.
TEST(Garden, TheDrainLeftWhileTheWaterRisesIsFullWithTheKeyInItsPlace) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("garden_first", true);
    game.giveItem(item::wateringCanF);
    ASSERT_TRUE(game.gotoScene(scene::GardenDrain));
    // The drop stores the full drain at once while the clip starts rising on frame 2; the scene is
    // left right after.
    game.dropItem(item::wateringCanF, std::string(kDrain) + "/low_water_link");
    ASSERT_EQ(movieClip(game, kDrain)->currentFrame(), 2);
    game.keepScreenshot("garden-drain-filling");
    ASSERT_TRUE(game.gotoScene(scene::Garden));
    ASSERT_TRUE(game.gotoScene(scene::GardenDrain));
    // On the next visit the drain is built already full.
    EXPECT_EQ(movieClip(game, kDrain)->currentFrame(), 3);
    const auto key = movieClip(game, std::string(kDrain) + "/key");
    EXPECT_NEAR(key->x(), 690, 0.5) << "the demo data puts the key a little off the rising key's end";
    EXPECT_NEAR(key->y(), 410, 0.5);
    // At the full frame the low water hotspot no longer exists.
    EXPECT_EQ(game.find(std::string(kDrain) + "/low_water_link"), nullptr);
    game.click(std::string(kDrain) + "/key");
    EXPECT_TRUE(game.hasItem(item::plasticKey));
    // gtest streams the message only on failure, so the first warning is read only when the list
    // is not empty.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

TEST(Garden, TheGardenShowsTheGuiBarAndItsDustAndFog) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("garden_first", true);
    ASSERT_TRUE(game.gotoScene(scene::GardenDoor));
    // The bar is hidden in the close-up to check that entering the garden shows it again.
    CG::gui->m_pGuiClip->set_visible(false);
    ASSERT_TRUE(game.gotoScene(scene::Garden));
    EXPECT_TRUE(CG::gui->m_pGuiClip->visible());
    // The effects are read after 500 ms of running.
    game.runFor(500);
    const auto garden = currentScene();
    ASSERT_NE(garden, nullptr);
    const auto& dust = garden->sceneEffects().dust();
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_DOUBLE_EQ(dust[0]->__MaxDustMotes, 14);
    EXPECT_DOUBLE_EQ(dust[0]->__Exponent, 5);
    EXPECT_DOUBLE_EQ(dust[0]->__MaxZDepth, 800);
    EXPECT_DOUBLE_EQ(dust[0]->__WindXAmt, 0.5);
    struct Fog {
        double x, y, width, height, speed, alpha;
    };
    // Expected fogs in the order the scene creates them. Width and height are checked within 0.5,
    // while position, speed and alpha must match exactly.
    const Fog fogs[] = {{190.05, 400.1, 409.55, 113.7, 0.3, 0.8},
                        {724.05, 399.95, 485.85, 134.9, 0.2, 0.8},
                        {464.2, 378.6, 467.55, 112.65, 0.2, 0.9},
                        {500.2, 490.6, 700.55, 160.65, 0.42, 0.9}};
    const auto& made = garden->sceneEffects().fogs();
    ASSERT_EQ(made.size(), 4u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(made[i]->x(), fogs[i].x);
        EXPECT_DOUBLE_EQ(made[i]->y(), fogs[i].y);
        EXPECT_NEAR(made[i]->width(), fogs[i].width, 0.5);
        EXPECT_NEAR(made[i]->height(), fogs[i].height, 0.5);
        EXPECT_DOUBLE_EQ(made[i]->__speed, fogs[i].speed);
        EXPECT_DOUBLE_EQ(made[i]->__alpha, fogs[i].alpha);
        EXPECT_FALSE(made[i]->__pulsates);
    }
    // gtest streams the message only on failure, so the first warning is read only when the list
    // is not empty.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
    game.keepScreenshot("garden");
}
