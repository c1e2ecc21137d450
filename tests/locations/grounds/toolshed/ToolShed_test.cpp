// The tool shed, its saw dust and its vice, played on the demo data.
#include "framework/CBacklink.h"
#include "framework/CSimpleAnim.h"
#include "framework/effects/CLightEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/toolshed/CToolShed_scene.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace grounds;

namespace {

// This is the path of the crank's clip inside the vice close-up; the hotspot paths below are built
// by appending to it.
const char* const kCrank = "scene/FS_wrenchCrank";
// Where the demo data puts the vice's jaw (the crank's clip), and where it ends once open.
constexpr double kJawClosed = 760;
// The turn draws the jaw 18 pixels left, from 760 to 742.
constexpr double kJawOpen = 742;

// The crank clip's x stands for the jaw position that the tests compare against both constants.
double jawX(GameHarness& game) { return game.clip(kCrank)->x(); }

// Because this is a void helper it can use ASSERT_TRUE, but a failed scene change returns from the
// helper only and the calling test goes on.
void toVice(GameHarness& game) {
    ASSERT_TRUE(game.gotoScene(scene::ToolShed));
    walk(game, "scene/FS_sceneVice/vice_link", scene::Vice);
}

// The steps run in story order and depend on one another. For example, the vaseline given in the
// first step is spent greasing the vice, and the crank taken from the bench is the one later
// fitted. Each step pairs an action with a lambda of expectations on the stored state.
std::vector<Step> shedWalk() {
    return {
        {"into the shed with the vaseline",
         [](GameHarness& game) {
             game.giveItem(item::vaseline);
             game.seedFrame(key::shedDoor, 2);
             ASSERT_TRUE(game.gotoScene(scene::Yard));
             walk(game, "scene/FS_shedDoor/shed_link", scene::ToolShed);
             EXPECT_TRUE(game.clip("scene/crank")->visible());
             game.click("scene/fan_link");
             EXPECT_TRUE(played(game, "fan"));
             // A few frames are run so the fan's animation can advance past its first frame.
             game.runFrames(3);
             EXPECT_GT(movieClip(game, "scene/blade_anim")->currentFrame(), 1) << "the blades turn";
         },
         [](GameHarness& game) { EXPECT_TRUE(game.hasItem(item::vaseline)); }},
        {"the spider in the saw dust",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ToolShed));
             walk(game, "scene/sawDust_link", scene::ShedSawDust);
             EXPECT_EQ(movieClip(game, "scene/spider_anim")->currentFrame(), 1);
             game.click("scene/spider_link");
             game.runFrames(2);
             EXPECT_GT(movieClip(game, "scene/spider_anim")->currentFrame(), 1) << "it shows itself";
         },
         [](GameHarness& game) { EXPECT_TRUE(game.progressFlag("spiderShown")); }},
        {"the pliers and the wood shavings taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ShedSawDust));
             EXPECT_FALSE(game.clip("scene/spider_anim")->visible()) << "seen once, gone for good";
             game.click("scene/spider_link");
             game.click("scene/pliers");
             game.click("scene/dust");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::pliers));
             EXPECT_TRUE(game.hasItem(item::woodShavings));
             EXPECT_TRUE(game.hintRetired(46));
             EXPECT_TRUE(game.hintRetired(47));
         }},
        {"the crank taken from the bench",
         [](GameHarness& game) {
             toVice(game);
             game.click("scene/table_crank");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::squareCrank));
             EXPECT_TRUE(game.progressFlag("crankCollected"));
             EXPECT_TRUE(game.hintRetired(45));
         }},
        {"the crank fitted",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             // Both drops use the same hotspot, so only the item tells them apart.
             game.dropItem(item::pliers, std::string(kCrank) + "/crank_drop_link");
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 1) << "the wrong item changes nothing";
             game.dropItem(item::squareCrank, std::string(kCrank) + "/crank_drop_link");
             EXPECT_TRUE(played(game, "insert_crank"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::squareCrank));
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 2);
             EXPECT_EQ(game.progressFrame("FS_sceneVice"), 2);
             // Because -1 is passed as the second argument, the expected 0 has to have been stored
             // rather than come from an absent number.
             EXPECT_EQ(game.progressNumber("crank_inventory", -1), 0);
         }},
        {"the crank tried on the dry vice",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             game.click(std::string(kCrank) + "/crank_link");
             // Without grease the crank only shows a caption. The checks below show it is now
             // marked as tried (frame 3), while vice_open and the wrench are left untouched.
             EXPECT_EQ(game.captionText(), text("shed1"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 3);
             EXPECT_NE(game.progressNumber("vice_open"), 1);
             EXPECT_EQ(game.progressFrame("FS_wrench"), 1);
         }},
        {"the vice greased",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             // Here the grease is dropped on the pickup hotspot; the thread's own hotspot is
             // covered by a separate test.
             game.dropItem(item::vaseline, std::string(kCrank) + "/crank_pickup_link");
             EXPECT_TRUE(played(game, "apply_gunk"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::vaseline));
             EXPECT_TRUE(game.hintRetired(59));
             EXPECT_EQ(game.progressNumber("vaseline_dropped"), 1);
             EXPECT_EQ(game.progressFrame("FS_viceVaseline"), 2);
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 3) << "still fitted";
         }},
        {"the crank turned: the vice opens",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             EXPECT_DOUBLE_EQ(jawX(game), kJawClosed);
             game.click(std::string(kCrank) + "/crank_pickup_link");
             // Frame 4 is the turning state on screen. A second of frames later the crank is back
             // at frame 3, the jaw has reached 742 and the wrench shows frame 3.
             EXPECT_EQ(movieClip(game, kCrank)->currentFrame(), 4) << "turning";
             EXPECT_TRUE(played(game, "unwind_vice"));
             game.runFor(1000);
             EXPECT_DOUBLE_EQ(jawX(game), kJawOpen);
             EXPECT_EQ(movieClip(game, kCrank)->currentFrame(), 3);
             EXPECT_EQ(movieClip(game, "scene/FS_wrench")->currentFrame(), 3);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressNumber("vice_open"), 1);
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 3);
             EXPECT_EQ(game.progressFrame("FS_wrench"), 3);
             EXPECT_DOUBLE_EQ(jawX(game), kJawOpen);
         }},
        {"the wrench taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             game.click("scene/FS_wrench/wrench");
             EXPECT_TRUE(played(game, "take_crank"));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::wrench));
             EXPECT_TRUE(game.hintRetired(60));
             EXPECT_EQ(game.progressFrame("FS_sceneVice"), 3);
         }},
        {"the crank taken back for the jack-in-the-box",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             // With the vice open and the jack-in-the-box not yet done, the pickup click takes the
             // crank out. A finished jack-in-the-box would leave it in place, as a later test
             // shows.
             game.click(std::string(kCrank) + "/crank_pickup_link");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::squareCrank));
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 1);
             EXPECT_EQ(game.progressFrame("FS_sceneVice"), 4);
             EXPECT_EQ(game.progressNumber("crank_inventory"), 1);
             EXPECT_DOUBLE_EQ(jawX(game), kJawOpen);
         }},
        {"back in the shed: the vice and the bench are empty",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Vice));
             game.dropItem(item::squareCrank, std::string(kCrank) + "/crank_drop_link");
             EXPECT_TRUE(game.hasItem(item::squareCrank)) << "the open vice takes no crank";
             // Returning to the shed checks that its picture of the vice shows both items gone.
             ASSERT_TRUE(game.gotoScene(scene::ToolShed));
         },
         [](GameHarness& game) {
             EXPECT_EQ(movieClip(game, "scene/FS_sceneVice")->currentFrame(), 4);
             EXPECT_FALSE(game.clip("scene/crank")->visible());
             EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 1);
         }},
    };
}

} // namespace

TEST(ToolShed, TheSawDustAndTheViceFromStartToEnd) { groundfloor::playThrough(shedWalk()); }

TEST(ToolShed, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("toolshed", shedWalk()); }

TEST(ToolShed, TheShedLeadsToItsCloseUpsAndBackToTheYard) {
    struct Case {
        const char* hotspot;
        const char* target;
    };
    const std::vector<Case> cases{{"scene/sawDust_link", scene::ShedSawDust},
                                  {"scene/FS_lockBox/lockBox_link", scene::ShedLockBox},
                                  {"scene/FS_sceneVice/vice_link", scene::Vice}};
    // Each hotspot gets a fresh boot, since a click requests a scene change and the next case has
    // to start in the shed again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene(scene::ToolShed));
        // The shed's back link points at the yard.
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Yard));
        game.click(c.hotspot);
        // Only the requested scene is compared here; the change of scene itself is not driven.
        EXPECT_EQ(game.requestedScene(), c.target);
    }
    // A separate game checks the shed's light and dust effects, whose numbers come from the demo
    // data.
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::ToolShed));
    const auto shed = current<CToolShed_scene>();
    ASSERT_NE(shed, nullptr);
    ASSERT_EQ(shed->sceneEffects().lights().size(), 1u);
    EXPECT_DOUBLE_EQ(shed->sceneEffects().lights()[0]->x(), 204.05);
    EXPECT_NEAR(shed->sceneEffects().lights()[0]->width(), 205.7, 1e-6);
    EXPECT_EQ(shed->sceneEffects().dust().size(), 1u);
    game.keepScreenshot("toolshed-room");
}

// Either order of taking the wrench and the crank ends with the shed showing both gone.
TEST(ToolShed, TheWrenchAndTheCrankInEitherOrder) {
    // The seeds reproduce the state just after the crank turned: the crank turned, the wrench
    // shown at 3, the vice at 2, and vice_open and the grease both set.
    for (const bool wrenchFirst : {true, false}) {
        SCOPED_TRACE(wrenchFirst ? "wrench first" : "crank first");
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame("FS_wrenchCrank", 3);
        game.seedFrame("FS_wrench", 3);
        game.seedFrame("FS_sceneVice", 2);
        game.seedNumber("vice_open", 1);
        game.seedNumber("vaseline_dropped", 1);
        ASSERT_TRUE(game.gotoScene(scene::Vice));
        EXPECT_DOUBLE_EQ(jawX(game), kJawOpen) << "open at once on entry";
        const auto takeWrench = [&] { game.click("scene/FS_wrench/wrench"); };
        const auto takeCrank = [&] { game.click(std::string(kCrank) + "/crank_pickup_link"); };
        if (wrenchFirst) {
            takeWrench();
            // Taking the wrench first gives 3, taking the crank first gives 1, and whichever goes
            // second brings the vice to 4.
            EXPECT_EQ(game.progressFrame("FS_sceneVice"), 3);
            takeCrank();
        } else {
            takeCrank();
            EXPECT_EQ(game.progressFrame("FS_sceneVice"), 1);
            takeWrench();
        }
        EXPECT_EQ(game.progressFrame("FS_sceneVice"), 4);
        EXPECT_TRUE(game.hasItem(item::wrench));
        EXPECT_TRUE(game.hasItem(item::squareCrank));
    }
}

TEST(ToolShed, OnceTheJackInTheBoxIsDoneTheCrankStaysInTheOpenVice) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_wrenchCrank", 3);
    game.seedNumber("vice_open", 1);
    game.seedNumber("vaseline_dropped", 1);
    // A jack-in-the-box frame of 3 is one at which the open vice keeps its crank, so the click
    // neither takes the crank nor plays the take sound.
    game.seedFrame(key::jackInBox, 3);
    ASSERT_TRUE(game.gotoScene(scene::Vice));
    game.click(std::string(kCrank) + "/crank_pickup_link");
    EXPECT_FALSE(game.hasItem(item::squareCrank));
    EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 3);
    EXPECT_FALSE(played(game, "take_crank"));
}

TEST(ToolShed, TheVaselineGreasesTheThreadDirectlyToo) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::vaseline);
    ASSERT_TRUE(game.gotoScene(scene::Vice));
    game.dropItem(item::vaseline, "scene/FS_viceVaseline/vaseline_link");
    EXPECT_FALSE(game.hasItem(item::vaseline));
    EXPECT_EQ(game.progressFrame("FS_viceVaseline"), 2);
    EXPECT_EQ(game.progressNumber("vaseline_dropped"), 1);
    EXPECT_TRUE(game.hintRetired(59));
    // The thread's hotspot is removed once greased, so it cannot be used a second time.
    EXPECT_EQ(game.find("scene/FS_viceVaseline/vaseline_link"), nullptr);
}

// Regression: a turn by the pick-up hotspot stored the turning state itself; leaving while the
// crank turned made the next visit turn it again: the wrench unwound a second time and the jaw,
// already drawn open, slid another 18 pixels.
TEST(ToolShed, LeavingWhileTheCrankTurnsFindsTheViceOpenOnceOnReturn) {
    for (const bool fromPickup : {true, false}) {
        SCOPED_TRACE(fromPickup ? "turned after a dry try" : "turned at the first click");
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // Frame 3 is a tried crank, clicked by its pickup hotspot, and frame 2 is a freshly fitted
        // one, clicked by its own link. Both are greased, so both turn.
        game.seedFrame("FS_wrenchCrank", fromPickup ? 3 : 2);
        game.seedNumber("vaseline_dropped", 1);
        ASSERT_TRUE(game.gotoScene(scene::Vice));
        game.click(std::string(kCrank) + (fromPickup ? "/crank_pickup_link" : "/crank_link"));
        EXPECT_EQ(game.progressFrame("FS_wrenchCrank"), 3) << "stored as turned at once";
        EXPECT_EQ(game.progressNumber("vice_open"), 1);
        // Leaving after three frames leaves the turn unfinished.
        game.runFrames(3);
        ASSERT_TRUE(game.gotoScene(scene::ToolShed));
        ASSERT_TRUE(game.gotoScene(scene::Vice));
        EXPECT_EQ(movieClip(game, kCrank)->currentFrame(), 3);
        EXPECT_EQ(movieClip(game, "scene/FS_wrench")->currentFrame(), 3);
        game.runFor(1000);
        // On return the jaw has to stop at 742, not slide another 18 pixels.
        EXPECT_DOUBLE_EQ(jawX(game), kJawOpen);
        EXPECT_EQ(game.progressFrame("FS_wrench"), 3);
    }
}

TEST(ToolShed, PictureOfTheViceTurningOpen) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_wrenchCrank", 2);
    game.seedNumber("vaseline_dropped", 1);
    game.seedFrame("FS_viceVaseline", 2);
    ASSERT_TRUE(game.gotoScene(scene::Vice));
    game.click(std::string(kCrank) + "/crank_link");
    // After 300 ms the jaw is part-way open, strictly between the closed and open positions, which
    // is the moment the screenshot keeps.
    game.runFor(300);
    EXPECT_LT(jawX(game), kJawClosed);
    EXPECT_GT(jawX(game), kJawOpen);
    game.keepScreenshot("toolshed-vice-turning");
}
