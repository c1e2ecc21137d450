// The yard, its tap and its gate, played on the demo data.
#include "engine/CMainTimer.h"
#include "framework/CBacklink.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/yard/CYardTap_scene.h"
#include "locations/grounds/yard/CYard_scene.h"
#include "tests/locations/common/WaterParticles.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace grounds;

namespace {

int simpleAnims() {
    const auto names = corecode::CMainTimer::callbackNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "CSimpleAnim"));
}

const char* const kHoseCan = "scene/FS_yardHoseCan";
const char* const kTapWater = "scene/FS_yardTapWater";

void toTap(GameHarness& game) {
    ASSERT_TRUE(game.gotoScene(scene::Yard));
    walk(game, "scene/FS_yardTap/tap_link", scene::YardTap);
}

void toGate(GameHarness& game) {
    ASSERT_TRUE(game.gotoScene(scene::Yard));
    walk(game, "scene/FS_yardGate/gate_link", scene::YardGate);
}

std::vector<Step> yardWalk() {
    return {
        {"brought the hose, the can and the gate key",
         [](GameHarness& game) {
             game.giveItem(item::hosepipe);
             game.giveItem(item::wateringCan);
             game.giveItem(item::gateKey);
             ASSERT_TRUE(game.gotoScene(scene::Yard));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::hosepipe));
             EXPECT_EQ(movieClip(game, "scene/FS_yardTap")->currentFrame(), 1);
         }},
        {"the can offered to the bare tap",
         [](GameHarness& game) {
             toTap(game);
             game.dropItem(item::wateringCan, std::string(kHoseCan) + "/hose_link");
             EXPECT_EQ(game.captionText(), text("yard4"));
             // Some other item there: nothing happens.
             game.dropItem(item::gateKey, std::string(kHoseCan) + "/hose_link");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::wateringCan));
             EXPECT_TRUE(game.hasItem(item::gateKey));
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 1);
         }},
        {"the hose attached",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardTap));
             game.dropItem(item::hosepipe, std::string(kHoseCan) + "/hose_link");
             EXPECT_TRUE(played(game, "attach_hose"));
             EXPECT_TRUE(game.traced("CFS_yardHoseCan : onHoseDropped :"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::hosepipe));
             EXPECT_TRUE(game.hintRetired(33));
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 2);
             EXPECT_EQ(game.progressFrame("FS_yardTap"), 2);
             EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), 2);
             EXPECT_EQ(game.find(std::string(kHoseCan) + "/hose_link"), nullptr);
         }},
        {"the can under the hose",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardTap));
             game.dropItem(item::gateKey, std::string(kHoseCan) + "/can_link");
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 2) << "the wrong item changes nothing";
             game.dropItem(item::wateringCan, std::string(kHoseCan) + "/can_link");
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::wateringCan));
             EXPECT_TRUE(game.hasItem(item::gateKey));
             EXPECT_TRUE(game.hintRetired(34));
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 3);
             EXPECT_EQ(game.progressFrame("FS_yardTap"), 3);
         }},
        {"the tap turned: the can fills",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardTap));
             game.click("scene/tap_link");
             EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), 4);
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 5) << "full as soon as it starts filling";
             EXPECT_TRUE(played(game, "turn_tap_on"));
             EXPECT_TRUE(played(game, "fill_watering_can"));
             EXPECT_FALSE(played(game, "tap_on_not_connected"));
             // Clicks while it fills are ignored.
             game.click("scene/tap_link");
             game.runFor(2000);
             EXPECT_TRUE(played(game, "turn_tap_off"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 5);
             EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), 5);
             EXPECT_NE(game.find(std::string(kHoseCan) + "/canFull"), nullptr);
         }},
        {"the full can taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardTap));
             game.click(std::string(kHoseCan) + "/canFull");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::wateringCanF));
             EXPECT_TRUE(game.hintRetired(35));
             EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), 6);
             EXPECT_EQ(game.progressFrame("FS_yardTap"), 2);
         }},
        {"the padlock clicked, then the handle pulled without the key",
         [](GameHarness& game) {
             toGate(game);
             game.click("scene/key_link");
             EXPECT_EQ(game.captionText(), text("yard2"));
             game.click("scene/handle_link");
             EXPECT_TRUE(played(game, "door_pull_ring"));
             game.runFor(1000);
             EXPECT_EQ(game.currentScene(), scene::YardGate) << "nothing opens";
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_yardGate"), 1);
             EXPECT_FALSE(game.progressFlag("gateKeyDropped"));
         }},
        {"the gate key turned in the padlock",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardGate));
             game.dropItem(item::gateKey, "scene/key_link");
             EXPECT_TRUE(played(game, "unlock_once"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::gateKey));
             EXPECT_TRUE(game.hintRetired(71));
             EXPECT_TRUE(game.progressFlag("gateKeyDropped"));
         }},
        {"the handle pulled: the gate opens and the yard shows it",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::YardGate));
             ASSERT_TRUE(game.clip("scene/key")->visible()) << "the key stays in the padlock";
             game.click("scene/handle_link");
             EXPECT_EQ(game.progressFrame("FS_yardGate"), 2) << "open from the pull";
             game.runFor(600);
             EXPECT_EQ(game.currentScene(), scene::YardGate);
             game.runFor(200);
             EXPECT_EQ(game.requestedScene(), scene::Yard);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Yard);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_yardGate"), 2);
             EXPECT_EQ(movieClip(game, "scene/FS_yardGate")->currentFrame(), 2);
         }},
    };
}

} // namespace

TEST(Yard, TheTapAndTheGateFromStartToEnd) { groundfloor::playThrough(yardWalk()); }

TEST(Yard, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("yard", yardWalk()); }

TEST(Yard, TheYardLeadsByWhatItsPicturesShow) {
    struct Case {
        const char* key;
        int frame;
        const char* hotspot;
        const char* target;
    };
    const std::vector<Case> cases{
        {"FS_yardGate", 1, "scene/FS_yardGate/gate_link", scene::YardGate},
        {"FS_yardGate", 2, "scene/FS_yardGate/gate_link", scene::Woodland},
        {"FS_shedDoor", 1, "scene/FS_shedDoor/lock_link", scene::ShedLock},
        {"FS_shedDoor", 2, "scene/FS_shedDoor/shed_link", scene::ToolShed},
        {"FS_yardTap", 1, "scene/FS_yardTap/tap_link", scene::YardTap},
        {"FS_yardTap", 3, "scene/FS_yardTap/tap_link", scene::YardTap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot + std::string(" at ") + std::to_string(c.frame));
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(c.key, c.frame);
        ASSERT_TRUE(game.gotoScene(scene::Yard));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Garden));
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
    }
}

TEST(Yard, TheYardHasItsDustAndFourFogBands) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Yard));
    const auto yard = current<CYard_scene>();
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->sceneEffects().dust().size(), 1u);
    const auto& fogs = yard->sceneEffects().fogs();
    ASSERT_EQ(fogs.size(), 4u);
    const double expected[4][4] = {{800.25, 111.8, 494.35, 124.25},
                                   {691.1, 360.35, 371.4, 119.2},
                                   {260.1, 405.4, 767.75, 192.15},
                                   {546.1, 474.4, 767.75, 192.15}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_DOUBLE_EQ(fogs[i]->x(), expected[i][0]);
        EXPECT_DOUBLE_EQ(fogs[i]->y(), expected[i][1]);
        EXPECT_NEAR(fogs[i]->width(), expected[i][2], 1e-6);
        EXPECT_NEAR(fogs[i]->height(), expected[i][3], 1e-6);
    }
    EXPECT_DOUBLE_EQ(fogs[3]->__speed, 0.5);
    game.keepScreenshot("yard-room");
}

// A useless turn runs the water 1400 ms, closes the tap, and a third of that later shows again
// the picture it interrupted; the saved state never changes, even when the player leaves.
TEST(Yard, AUselessTurnOfTheTapRunsAWhileThenPutsThePictureBack) {
    struct Case {
        int hoseCan;
        const char* waterClip;
        int waterFrame;
        double splashX, splashY;
        bool leave;
    };
    const std::vector<Case> cases{
        {1, kTapWater, 2, 490, 405, false}, {2, kHoseCan, 7, 710, 670, false}, {6, kHoseCan, 7, 710, 670, false},
        {1, kTapWater, 2, 490, 405, true},  {2, kHoseCan, 7, 710, 670, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hose-can " << c.hoseCan << (c.leave ? ", left while running" : ""));
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame("FS_yardHoseCan", c.hoseCan);
        ASSERT_TRUE(game.gotoScene(scene::YardTap));
        const auto tap = current<CYardTap_scene>();
        ASSERT_NE(tap, nullptr);
        game.runFrames(1);
        const int animsBefore = simpleAnims();
        game.click("scene/tap_link");
        EXPECT_TRUE(tap->m_bWaterRunning);
        EXPECT_EQ(movieClip(game, c.waterClip)->currentFrame(), c.waterFrame);
        EXPECT_TRUE(played(game, "turn_tap_on"));
        EXPECT_TRUE(played(game, "tap_on_not_connected"));
        ASSERT_NE(tap->m_pSplashPartEngine, nullptr);
        waterparticles::expectTuning(*tap->m_pSplashPartEngine, waterparticles::Kind::Splash);
        EXPECT_DOUBLE_EQ(tap->m_pSplashPartEngine->x(), c.splashX);
        EXPECT_DOUBLE_EQ(tap->m_pSplashPartEngine->y(), c.splashY);
        EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), c.hoseCan) << "only shown";
        EXPECT_EQ(game.progressFrame("FS_yardTapWater"), 1) << "only shown";
        if (c.leave) {
            game.runFor(500);
            ASSERT_TRUE(game.gotoScene(scene::Yard));
            game.runFor(2500);
            EXPECT_EQ(game.currentScene(), scene::Yard) << "no late delay pulls the player anywhere";
            ASSERT_TRUE(game.gotoScene(scene::YardTap));
            EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), c.hoseCan);
            EXPECT_EQ(movieClip(game, kTapWater)->currentFrame(), 1);
            EXPECT_FALSE(current<CYardTap_scene>()->m_bWaterRunning);
            continue;
        }
        game.runFor(1300);
        EXPECT_FALSE(played(game, "turn_tap_off"));
        game.click("scene/tap_link"); // ignored while the water runs
        game.runFor(150);
        EXPECT_TRUE(played(game, "turn_tap_off")) << "closed after 1400 ms";
        EXPECT_TRUE(tap->m_pSplashPartEngine->m_bFinishNow) << "the splash dies away";
        EXPECT_EQ(movieClip(game, c.waterClip)->currentFrame(), c.waterFrame) << "still running out";
        EXPECT_TRUE(tap->m_bWaterRunning);
        game.runFor(450);
        EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), c.hoseCan);
        EXPECT_EQ(movieClip(game, kTapWater)->currentFrame(), 1);
        EXPECT_FALSE(tap->m_bWaterRunning);
        EXPECT_EQ(game.progressFrame("FS_yardHoseCan"), c.hoseCan);
        game.runFrames(1);
        EXPECT_EQ(simpleAnims(), animsBefore) << "the water's animation went with the water";
        // And the tap turns again.
        game.click("scene/tap_link");
        EXPECT_TRUE(tap->m_bWaterRunning);
    }
}

// The hose's water is one clip across the hose-and-can states, as authored art places it: leaving
// the running state stops it without destroying it, so each turn of the tap runs it again.
TEST(Yard, EachTurnOfTheTapRunsTheHosesWaterAgain) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_yardHoseCan", 6);
    ASSERT_TRUE(game.gotoScene(scene::YardTap));
    std::shared_ptr<flash::display::MovieClip> first;
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        game.click("scene/tap_link");
        ASSERT_EQ(movieClip(game, kHoseCan)->currentFrame(), 7);
        const auto water = movieClip(game, std::string(kHoseCan) + "/anim");
        ASSERT_NE(water, nullptr);
        if (!first) first = water;
        EXPECT_EQ(water, first) << "the same instance as on the first turn";
        const int start = water->currentFrame();
        game.runFor(300);
        EXPECT_GT(water->currentFrame(), start) << "the water runs";
        EXPECT_TRUE(game.drawn(*game.clip(std::string(kHoseCan) + "/anim/band")));
        game.runFor(2000);
        ASSERT_EQ(movieClip(game, kHoseCan)->currentFrame(), 6);
        EXPECT_EQ(game.find(std::string(kHoseCan) + "/anim/band"), nullptr) << "stopped dry";
    }
}

TEST(Yard, TheCanUnderTheHoseFillsWithRunningWater) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_yardHoseCan", 3);
    ASSERT_TRUE(game.gotoScene(scene::YardTap));
    game.click("scene/tap_link");
    game.runFor(200);
    EXPECT_EQ(movieClip(game, kHoseCan)->currentFrame(), 4);
    const auto water = movieClip(game, std::string(kHoseCan) + "/anim");
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->visible());
    const int early = water->currentFrame();
    game.runFor(200);
    EXPECT_GT(water->currentFrame(), early) << "the water runs";
    game.keepScreenshot("yard-tap-filling");
}

TEST(Yard, TheKeyRestsTurnedInThePadlockAndTheHandleWaitsOnLaterVisits) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::YardGate));
    EXPECT_FALSE(game.clip("scene/key")->visible());
    EXPECT_EQ(movieClip(game, "scene/handle")->currentFrame(), 1) << "the handle does not pull itself";
    game.runFrames(5);
    EXPECT_EQ(movieClip(game, "scene/handle")->currentFrame(), 1);
    game.seedFlag("gateKeyDropped", true);
    ASSERT_TRUE(game.gotoScene(scene::Yard));
    ASSERT_TRUE(game.gotoScene(scene::YardGate));
    const auto key = movieClip(game, "scene/key");
    EXPECT_TRUE(key->visible());
    const int turned = key->totalFrames();
    EXPECT_EQ(key->currentFrame(), turned) << "turned already, not turning again";
    game.runFrames(5);
    EXPECT_EQ(key->currentFrame(), turned);
    EXPECT_EQ(movieClip(game, "scene/handle")->currentFrame(), 1);
}

// Regression: each pull after the key made a new delay without dropping the last, so a second
// pull asked for the yard twice (the second request dropped with a warning, or pulling the
// player back after they had left).
TEST(Yard, PullingTheHandleTwiceWhileTheGateOpensLeavesOnce) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("gateKeyDropped", true);
    ASSERT_TRUE(game.gotoScene(scene::YardGate));
    game.click("scene/handle_link");
    game.runFor(100);
    game.click("scene/handle_link");
    game.runFor(2000);
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), scene::Yard);
    EXPECT_EQ(tracedCount(game, "already transistioning"), 0);
    EXPECT_EQ(game.progressFrame("FS_yardGate"), 2);
}

TEST(Yard, LeavingTheGateBeforeTheDelayKeepsItOpenAndStaysWhereThePlayerWent) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("gateKeyDropped", true);
    ASSERT_TRUE(game.gotoScene(scene::YardGate));
    game.click("scene/handle_link");
    ASSERT_TRUE(game.gotoScene(scene::YardTap));
    game.runFor(1500);
    EXPECT_EQ(game.currentScene(), scene::YardTap);
    EXPECT_EQ(game.progressFrame("FS_yardGate"), 2);
}
