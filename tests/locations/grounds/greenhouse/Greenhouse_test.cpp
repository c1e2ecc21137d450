// The greenhouse played on the demo data from the open garden gate: three cuts of the shears
// through the overgrown door, the watering can inside, and the spider and journal page under a pot.
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/greenhouse/CFS_spiderPot.h"
#include "locations/grounds/greenhouse/CPlantPot_scene.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/grounds/GardenSteps.h"

using testsupport::GameHarness;
using namespace garden_test;
using namespace grounds;

namespace {

const char* const kVine = "scene/FS_greenDoor/vine_link";
const char* const kPot = "scene/FS_spiderPot";

// The garden gate opened earlier, and the garden seen once (it shows the inventory bar).
void gateOpenedEarlier(GameHarness& game) {
    // Both values are seeded before gotoScene, so the Garden scene is built with them already
    // stored. ASSERT_TRUE in a void helper returns only from the helper, so a caller carries on
    // after a failed scene change.
    game.seedFlag("garden_first", true);
    game.seedFrame(house::key::gardenGate, 2);
    ASSERT_TRUE(game.gotoScene(scene::Garden));
}

// The five steps run in order. Each step pairs a name, the actions played and a second lambda that
// checks what the actions leave behind: stored frames, flags, items, and what a fresh visit to the
// scene draws. Those checks re-enter the scene themselves instead of relying on the screen the
// clicks left.
std::vector<Step> greenhouseWalk() {
    return {
        {"through the garden gate",
         [](GameHarness& game) {
             gateOpenedEarlier(game);
             // With the gate seeded at frame 2, the gate's toGreenhouse link reaches the
             // greenhouse. There the door clip starts on frame 1, taken from key::greenhouseDoor.
             follow(game, "scene/FS_gardenGate/toGreenhouse_link", scene::Greenhouse);
             EXPECT_EQ(movieClip(game, "scene/FS_greenhouseDoor")->currentFrame(), 1);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::greenhouseDoor), 1); }},
        {"the overgrowth cut away in three cuts",
         [](GameHarness& game) {
             game.giveItem(item::shears); // from behind the conservatory's broken window
             ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
             // While key::greenhouseDoor is 1, the door's link opens the GreenHouseDoor close-up.
             // Step three follows the same link at frame 2 and lands in GreenInt instead.
             follow(game, "scene/FS_greenhouseDoor/greenhouse_link", scene::GreenHouseDoor);
             // A bare click with no item selected only shows caption greenhouse1 and changes no
             // state.
             game.click(kVine);
             EXPECT_EQ(game.captionText(), text("greenhouse1"));
             game.selectItem(item::shears);
             // Each cut advances FS_greenDoor by one and plays the sound numbered for that cut.
             // For example, cut 2 plays cut_overgrown2 and leaves both the clip and the stored
             // frame at 3. The shears stay selected between cuts, so the player need not pick them
             // again.
             for (int cut = 1; cut <= 3; ++cut) {
                 SCOPED_TRACE(cut);
                 game.click(kVine);
                 EXPECT_TRUE(played(game, "cut_overgrown" + std::to_string(cut)));
                 EXPECT_EQ(movieClip(game, "scene/FS_greenDoor")->currentFrame(), cut + 1);
                 EXPECT_EQ(game.progressFrame("FS_greenDoor"), cut + 1);
                 // Only the third cut, which reaches frame 4, consumes the shears and moves
                 // greenhouseDoor to 2. Before it, the outer door must still read 1.
                 if (cut < 3) {
                     EXPECT_EQ(game.selectedItem(), item::shears) << "kept selected for the next cut";
                     EXPECT_EQ(game.progressFrame(key::greenhouseDoor), 1);
                 }
             }
             EXPECT_FALSE(game.hasItem(item::shears));
             EXPECT_EQ(game.progressFrame(key::greenhouseDoor), 2);
             // Hint 30 is retired by the same click that clears the door.
             EXPECT_TRUE(game.hintRetired(30));
             // The return to the greenhouse is delayed. After 900 ms the close-up is still
             // current, and by 1100 ms a change to Greenhouse has been requested.
             // settleSceneChange then carries the change out.
             game.runFor(900);
             EXPECT_EQ(game.currentScene(), scene::GreenHouseDoor);
             game.runFor(200);
             EXPECT_EQ(game.requestedScene(), scene::Greenhouse);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Greenhouse);
         },
         [](GameHarness& game) {
             // Frame 4 is the cleared door. A fresh entry to Greenhouse must show the outer door
             // clip at the stored frame 2.
             EXPECT_EQ(game.progressFrame("FS_greenDoor"), 4);
             EXPECT_EQ(game.progressFrame(key::greenhouseDoor), 2);
             EXPECT_FALSE(game.hasItem(item::shears));
             ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
             EXPECT_EQ(movieClip(game, "scene/FS_greenhouseDoor")->currentFrame(), 2);
         }},
        {"the watering can taken inside",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
             // This is the same link as in the second step, but now it leads inside because
             // greenhouseDoor is 2.
             follow(game, "scene/FS_greenhouseDoor/greenhouse_link", scene::GreenInt);
             // Hint 31 is shown still open here, so its retirement in the checks can only come
             // from the click on scene/can.
             EXPECT_FALSE(game.hintRetired(31));
             game.click("scene/can");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::wateringCan));
             EXPECT_TRUE(game.progressFlag("wateringCan_collected"));
             EXPECT_TRUE(game.hintRetired(31));
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
             // The can is hidden after a fresh entry, which shows the pick-up was stored and not
             // merely hidden on screen.
             EXPECT_FALSE(movieClip(game, "scene/can")->visible()) << "taken for good";
         }},
        {"the pot lifted, left while it lifts",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
             // follow must arrive in PlantPot. The first click on pot_link only speaks caption
             // greenhouse2.
             follow(game, "scene/FS_plantPot/pot_link", scene::PlantPot);
             game.click("scene/pot_link");
             EXPECT_EQ(game.captionText(), text("greenhouse2"));
             // The clip plays frame 2 while the pot lifts, but FS_spiderPot is stored as 3
             // straight away. Leaving by gotoScene before the animation ends therefore still keeps
             // the pot lifted.
             game.click(std::string(kPot) + "/spiderPot_link");
             EXPECT_EQ(movieClip(game, kPot)->currentFrame(), 2);
             EXPECT_TRUE(played(game, "remove_pot"));
             EXPECT_EQ(game.progressFrame("FS_spiderPot"), 3) << "stored lifted at once";
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_spiderPot"), 3);
             // Lifting the spider pot also moves the room's plantPot key to 2, and the GreenInt
             // pot clip shows that frame.
             EXPECT_EQ(game.progressFrame(key::plantPot), 2);
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
             EXPECT_EQ(movieClip(game, "scene/FS_plantPot")->currentFrame(), 2);
         }},
        {"journal page 6 read and the spider taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
             follow(game, "scene/FS_plantPot/pot_link", scene::PlantPot);
             // A fresh entry brings the pot clip up directly at the stored frame 3, with no
             // lifting animation.
             EXPECT_EQ(movieClip(game, kPot)->currentFrame(), 3);
             // Clearing the recorded journal pages first proves that page 6 comes from this click.
             // Two frames must run before the page is on screen.
             kit::clearJournalPages();
             game.click(std::string(kPot) + "/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 6);
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 6) << "the page is on screen";
             ASSERT_TRUE(game.gotoScene(scene::PlantPot)); // the page closes with the scene
             // Hint 32 is still open before the spider is taken, so the checks below show that the
             // pick-up retires it.
             EXPECT_FALSE(game.hintRetired(32));
             game.click(std::string(kPot) + "/spider");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::spider));
             EXPECT_TRUE(game.progressFlag("spider_collected"));
             EXPECT_TRUE(game.hintRetired(32));
             // Taking the spider moves plantPot from 2 to 3, which the room's pot clip then shows.
             EXPECT_EQ(game.progressFrame(key::plantPot), 3);
             ASSERT_TRUE(game.gotoScene(scene::GreenInt));
             EXPECT_EQ(movieClip(game, "scene/FS_plantPot")->currentFrame(), 3);
         }},
    };
}

} // namespace

// Plays every step of greenhouseWalk on one game, actions then checks.
TEST(Greenhouse, TheDoorTheCanAndTheSpiderFromTheOpenGate) { groundfloor::playThrough(greenhouseWalk()); }

TEST(Greenhouse, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    groundfloor::resumeAfterEachStep("greenhouse", greenhouseWalk());
}

TEST(Greenhouse, EveryCloseUpGoesBackWhereItCameFrom) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Each pair holds a scene and the scene its back button must name, checked right after
    // entering. The backlink name is compared as an optional, so an empty backlink fails rather
    // than matching.
    for (const auto& [scene, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::Greenhouse, scene::Garden},
                                                          {scene::GreenHouseDoor, scene::Greenhouse},
                                                          {scene::GreenInt, scene::Greenhouse},
                                                          {scene::PlantPot, scene::GreenInt}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
    }
    ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
    // The beehive link only requests Beehives; the test does not settle that change.
    game.click("scene/beehive_link");
    EXPECT_EQ(game.requestedScene(), scene::Beehives);
}

// Regression: the return to the greenhouse after the last cut was a delay nobody held, so
// leaving the close-up first still pulled the player back out a second later.
TEST(Greenhouse, LeavingTheDoorDuringThePauseAfterTheLastCutKeepsTheDoorOpenAndThePlayerWhereTheyWent) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Seeding FS_greenDoor at 3 means two cuts are already done, so a single drop of the shears is
    // the last cut.
    gateOpenedEarlier(game);
    game.seedFrame("FS_greenDoor", 3);
    game.giveItem(item::shears);
    ASSERT_TRUE(game.gotoScene(scene::GreenHouseDoor));
    // Dropping the shears onto the vine makes the last cut. It reaches frame 4 and opens the outer
    // door at once, before the delayed return starts.
    game.dropItem(item::shears, kVine);
    EXPECT_EQ(game.progressFrame("FS_greenDoor"), 4);
    EXPECT_EQ(game.progressFrame(key::greenhouseDoor), 2);
    ASSERT_TRUE(game.gotoScene(scene::Greenhouse)); // the back button, before the pause is over
    // The test then runs 1500 ms, past the 1100 ms return seen in the walk. Both the current and
    // the requested scene must stay GreenInt, so no pending return may pull the player back out.
    follow(game, "scene/FS_greenhouseDoor/greenhouse_link", scene::GreenInt);
    game.runFor(1500);
    EXPECT_EQ(game.currentScene(), scene::GreenInt);
    EXPECT_EQ(game.requestedScene(), scene::GreenInt);
}

TEST(Greenhouse, TheOvergrowthTakesOnlyTheShearsAndTheClearedDoorNoMore) {
    struct Case {
        int door;
        const char* item;
        bool cuts;
    };
    // Each case seeds a door frame, gives and drops one item, and says whether a cut follows. Only
    // {1, shears} cuts: it plays cut_overgrown1 and stores 2. {4, shears} plays no cut_overgrown4
    // and leaves frame 4. Its caption is still empty, because the caption depends only on whether
    // the item is the shears.
    const Case cases[] = {
        {1, item::spider, false},
        {2, item::wateringCan, false},
        {1, item::shears, true},
        {4, item::shears, false}, // cleared: no sound, no state
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.door) + " " + c.item);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        gateOpenedEarlier(game);
        game.seedFrame("FS_greenDoor", c.door);
        ASSERT_TRUE(game.gotoScene(scene::GreenHouseDoor));
        game.giveItem(c.item); // after the cleared door took the shears it had
        game.dropItem(c.item, kVine);
        EXPECT_EQ(played(game, "cut_overgrown" + std::to_string(c.door)), c.cuts);
        EXPECT_EQ(game.progressFrame("FS_greenDoor"), c.cuts ? c.door + 1 : c.door);
        if (c.cuts) {
            game.keepScreenshot("greenhouse-door-one-cut");
        }
        EXPECT_EQ(game.captionText(), c.item == std::string(item::shears) ? "" : text("greenhouse1"));
        // The item stays in the inventory in every case. A refused item is never taken, and a
        // single cut at frame 1 does not use up the shears.
        EXPECT_TRUE(game.hasItem(c.item));
    }
}

// Regression: a lifted pot clicked again set the room's pots back to "lifted" after the spider
// had been taken.
TEST(Greenhouse, ALiftedPotDoesNotLiftAgain) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // This seeds the state after the spider is taken: the spider pot lifted, plantPot at 3 and
    // spider_collected set.
    game.seedFrame("FS_spiderPot", 3);
    game.seedFrame(key::plantPot, 3);
    game.seedFlag("spider_collected", true);
    ASSERT_TRUE(game.gotoScene(scene::PlantPot));
    EXPECT_EQ(game.find(std::string(kPot) + "/spiderPot_link"), nullptr);
    // spiderPot_link no longer exists at frame 3, so the test reaches the handler by calling
    // onPotClicked on the scene's m_pPot directly.
    const auto pots = currentScene<CPlantPot_scene>();
    ASSERT_NE(pots, nullptr);
    ASSERT_NE(pots->m_pPot, nullptr);
    // The call must leave both stored frames at 3 and must not play remove_pot.
    pots->m_pPot->onPotClicked();
    EXPECT_EQ(game.progressFrame(key::plantPot), 3);
    EXPECT_EQ(game.progressFrame("FS_spiderPot"), 3);
    EXPECT_FALSE(played(game, "remove_pot"));
}

TEST(Greenhouse, DustLightAndFogOutsideDustAndLightInside) {
    struct Fog {
        double x, y, width, height, speed;
    };
    // The fog table is read by position. Greenhouse expects all three fogs, while GreenInt expects
    // none and never reads the table.
    const Fog fogs[] = {{703.55, 507.25, 587.8, 181.7, 0.45},
                        {265.05, 445.5, 410.8, 126.95, 0.45},
                        {332.05, 397.9, 329.8, 101.95, 0.25}};
    struct Case {
        const char* scene;
        double motes, dustAlpha, gravity;
        double lightX, lightY, lightWidth, lightHeight, divideCurveBy;
        std::size_t fogs;
    };
    // Each case gives one scene's dust (mote count, alpha, gravity), its one light (position,
    // size, curve divisor) and its fog count. For example, Greenhouse expects 12 motes at alpha
    // 0.3 with no gravity, a light at (313.6, 142.55) and three fogs.
    const Case cases[] = {
        {scene::Greenhouse, 12, 0.3, 0, 313.6, 142.55, 295.55, 280.85, 9, 3},
        {scene::GreenInt, 14, 0.4, 0.3, 972.55, -57.45, 382.75, 405.95, 11, 0},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    gateOpenedEarlier(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(game.gotoScene(c.scene));
        // The effects are read after 500 ms of play, not at the moment of entry.
        game.runFor(500);
        const auto location = currentScene();
        ASSERT_NE(location, nullptr);
        const auto& effects = location->sceneEffects();
        ASSERT_EQ(effects.dust().size(), 1u);
        EXPECT_DOUBLE_EQ(effects.dust()[0]->__MaxDustMotes, c.motes);
        EXPECT_DOUBLE_EQ(effects.dust()[0]->__alpha, c.dustAlpha);
        EXPECT_DOUBLE_EQ(effects.dust()[0]->__GravityAmt, c.gravity);
        ASSERT_EQ(effects.lights().size(), 1u);
        const auto& light = effects.lights()[0];
        EXPECT_DOUBLE_EQ(light->x(), c.lightX);
        EXPECT_DOUBLE_EQ(light->y(), c.lightY);
        EXPECT_NEAR(light->width(), c.lightWidth, 0.5) << "sized once its image was made";
        EXPECT_NEAR(light->height(), c.lightHeight, 0.5);
        // Light alpha is 0.7 in both scenes. Every fog has alpha 0.8 and pulsate speed 20, and
        // none pulsates.
        EXPECT_DOUBLE_EQ(light->__divideCurveBy, c.divideCurveBy);
        EXPECT_DOUBLE_EQ(light->__alpha, 0.7);
        ASSERT_EQ(effects.fogs().size(), c.fogs);
        for (std::size_t i = 0; i < c.fogs; ++i) {
            SCOPED_TRACE(i);
            const auto& fog = effects.fogs()[i];
            EXPECT_DOUBLE_EQ(fog->x(), fogs[i].x);
            EXPECT_DOUBLE_EQ(fog->y(), fogs[i].y);
            EXPECT_NEAR(fog->width(), fogs[i].width, 0.5);
            EXPECT_NEAR(fog->height(), fogs[i].height, 0.5);
            EXPECT_DOUBLE_EQ(fog->__speed, fogs[i].speed);
            EXPECT_DOUBLE_EQ(fog->__alpha, 0.8);
            EXPECT_DOUBLE_EQ(fog->__pulsate_speed, 20);
            EXPECT_FALSE(fog->__pulsates);
        }
        game.keepScreenshot(std::string("greenhouse-") + c.scene);
    }
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only when the warnings list is non-empty.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}
