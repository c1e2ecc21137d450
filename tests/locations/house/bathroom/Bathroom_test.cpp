// The bathroom and its close-ups, played on the demo data from the lit first landing.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/CSink_scene.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/locations/common/WaterParticles.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Path prefixes of the cabinet and steamed-mirror close-up clips.
const char* const kCabinet = "scene/FS_cabinet";
const char* const kMirror = "scene/FS_steamedMirror";

// At the sink, both taps run: the cold one clicked, the hot one freed with the wrench.
void runBothTaps(GameHarness& game) {
    // Starts hot and cold water the shortest way; the wrench is given just before it is dropped on
    // the hot tap.
    ASSERT_TRUE(game.gotoScene(scene::Sink));
    game.click("scene/cold_link");
    game.giveItem(item::wrench);
    game.dropItem(item::wrench, "scene/hot_link");
}

std::shared_ptr<CSink_scene> sink() {
    // Returns null when no scene manager exists or when the current scene is not the sink.
    return CG::scenes ? std::dynamic_pointer_cast<CSink_scene>(CG::scenes->m_CurrentScene) : nullptr;
}

// The emitters running in the scene now.
std::size_t runningEmitters() {
    // Counts only direct children of the scene clip that are particle engines and not yet
    // destroyed. Engines nested deeper are not counted, and a missing scene or scene clip gives 0.
    std::size_t n = 0;
    const auto scene = CG::scenes ? CG::scenes->m_CurrentScene : nullptr;
    if (!scene || !scene->m_pSceneClip) return 0;
    for (int i = 0; i < scene->m_pSceneClip->numChildren(); ++i)
        if (const auto e = std::dynamic_pointer_cast<CParticleEngine>(scene->m_pSceneClip->getChildAt(i)))
            if (!e->destroyed()) ++n;
    return n;
}

// Alpha of a direct child of the scene clip, read through the harness's path lookup.
double alphaOf(GameHarness& game, const std::string& child) { return game.clip("scene/" + child)->alpha(); }

// What the player did before: the power back on and the bathroom door opened.
Step doorOpenedEarlier() {
    // Seeds the landing's access frame, its first-visit flag and the door frame before entering.
    // The landing then opens lit with the bathroom door open, and the door's link leads straight
    // in.
    return {"the lit landing, the bathroom door open",
            [](GameHarness& game) {
                game.seedFrame(key::landingAccess, 2);
                game.seedFlag("landingOpen_first", true);
                game.seedFrame("FS_bathroomDoor", 2);
                ASSERT_TRUE(game.gotoScene(scene::Landing));
                game.click("scene/FS_landingAccess/FS_bathroomDoor/bathroom_link");
                game.settleSceneChange();
                ASSERT_EQ(game.currentScene(), scene::Bathroom);
            },
            [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_bathroomDoor"), 2); }};
}

// Each step's act begins with its own scene change, so it does not depend on where the previous
// step left the game; both tests below run this list.
std::vector<Step> bathroomWalk() {
    return {
        doorOpenedEarlier(),
        {"the toilet lid and the bath",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             // The lid clip stands at frame 1 without any click. Each click on the toilet toggles
             // it between frames 1 and 2 with its own sound.
             const auto lid = movieClip(game, "scene/toilet_lid");
             game.runFrames(3);
             EXPECT_EQ(lid->currentFrame(), 1) << "stopped at creation";
             game.click("scene/loo_link");
             EXPECT_EQ(lid->currentFrame(), 2);
             EXPECT_TRUE(played(game, "toilet_sound_open"));
             game.click("scene/loo_link");
             EXPECT_EQ(lid->currentFrame(), 1);
             EXPECT_TRUE(played(game, "toilet_sound_close"));
             // Clicking the bath gives only a caption.
             game.click("scene/bathtub_link");
             EXPECT_EQ(game.captionText(), text("bath2"));
         },
         [](GameHarness&) {}},
        {"the vaseline from the cabinet",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             game.click("scene/cabinet_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Cabinet);
             // The first click opens the cabinet to frame 2; only then are the medicines and the
             // vaseline reached.
             game.click(std::string(kCabinet) + "/cab_link");
             EXPECT_TRUE(played(game, "open_cabinet"));
             EXPECT_EQ(movieClip(game, kCabinet)->currentFrame(), 2);
             game.click(std::string(kCabinet) + "/meds_link");
             EXPECT_EQ(game.captionText(), text("bath3"));
             game.click(std::string(kCabinet) + "/vaseline");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::vaseline));
             EXPECT_TRUE(game.progressFlag("vaseline_collected"));
             EXPECT_TRUE(game.hintRetired(51));
             // The opened cabinet shows on the clip only; its progress frame stays 1, so
             // re-entering shows it shut.
             EXPECT_EQ(game.progressFrame("FS_cabinet"), 1) << "the cabinet is only shown open";
             ASSERT_TRUE(game.gotoScene(scene::Cabinet));
             EXPECT_EQ(movieClip(game, kCabinet)->currentFrame(), 1) << "shut again";
             // Opened again, the cabinet keeps the vaseline hidden while the medicines still give
             // their line.
             game.click(std::string(kCabinet) + "/cab_link");
             EXPECT_FALSE(movieClip(game, std::string(kCabinet) + "/vaseline")->visible()) << "taken for good";
             game.click(std::string(kCabinet) + "/meds_link");
             EXPECT_EQ(game.captionText(), text("bath3"));
         }},
        {"the basin, the stuck hot tap and the cold water",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             game.click("scene/FS_bathroomSink/sink_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Sink);
             game.click("scene/sink_link");
             // The basin and the stuck hot tap each give a caption; the cold water stays at alpha
             // 0 until the cold tap runs.
             EXPECT_EQ(game.captionText(), text("bath4"));
             game.click("scene/hot_link");
             EXPECT_EQ(game.captionText(), text("bath5"));
             EXPECT_EQ(alphaOf(game, "coldRunning"), 0);
             // The cold tap traces its run, plays its sound and starts one emitter; after 300 ms
             // its water is fully shown.
             game.click("scene/cold_link");
             EXPECT_TRUE(game.traced("CSink_scene : onCold : 1"));
             EXPECT_TRUE(played(game, "tap_running"));
             EXPECT_EQ(runningEmitters(), 1u);
             game.runFor(300);
             EXPECT_EQ(alphaOf(game, "coldRunning"), 1);
             // One run at a time: a second turn while it runs starts nothing.
             game.click("scene/cold_link");
             EXPECT_EQ(runningEmitters(), 1u);
             // After another 1500 ms the run is over: water and puddle have faded out and the
             // handle is back at frame 1.
             game.runFor(1500);
             EXPECT_EQ(alphaOf(game, "coldRunning"), 0);
             EXPECT_EQ(alphaOf(game, "coldPuddle"), 0);
             EXPECT_EQ(movieClip(game, "scene/coldHandle")->currentFrame(), 1);
             ASSERT_NE(sink(), nullptr);
             // The flag clears when a run ends, and the next click sets it again.
             EXPECT_FALSE(sink()->m_bColdActive) << "the tap can run again";
             game.click("scene/cold_link");
             EXPECT_TRUE(sink()->m_bColdActive);
         },
         [](GameHarness& game) {
             // Cold water alone moves neither the sink's nor the mirror's progress frame.
             EXPECT_EQ(game.progressFrame(key::bathroomSink), 1);
             EXPECT_EQ(game.progressFrame(key::steamedMirror), 1);
         }},
        {"the wrench frees the hot tap and the mirror shows the number",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Sink));
             game.giveItem(item::wrench); // from the tool shed's vice
             game.dropItem(item::wrench, "scene/hot_link");
             EXPECT_TRUE(played(game, "wrench_on_tap"));
             EXPECT_TRUE(game.clip("scene/wrenchAnim")->visible());
             // The mirror's progress jumps to 3 on the drop, before any steam shows.
             EXPECT_EQ(game.progressFrame(key::steamedMirror), 3) << "counted as seen at once";
             // At 400 ms the second tap sound has played, the wrench animation has finished and is
             // hidden, and the hot water is visible.
             game.runFor(400);
             EXPECT_TRUE(played(game, "tap_running1"));
             EXPECT_EQ(runningEmitters(), 2u) << "steam and splash";
             EXPECT_GT(alphaOf(game, "hotRunning"), 0);
             EXPECT_FALSE(game.clip("scene/wrenchAnim")->visible());
             EXPECT_EQ(movieClip(game, kMirror)->currentFrame(), 1) << "clear until the water stops";
             // The water stops with its sound, the steam rises and the number stays.
             game.runFor(4000);
             // With the water gone, the mirror clip stands at frame 3 as well.
             EXPECT_EQ(alphaOf(game, "hotRunning"), 0);
             EXPECT_EQ(movieClip(game, kMirror)->currentFrame(), 3);
             // The freed hot tap now answers with the basin's line instead of bath5.
             game.click("scene/sink_link");
             game.click("scene/hot_link");
             EXPECT_EQ(game.captionText(), text("bath4")) << "no longer stuck, and nothing to say";
         },
         [](GameHarness& game) {
             // The wrench is used up. Re-entering the sink and the bathroom shows the mirror at 3
             // and the sink at frame 2, taken from the saved frames.
             EXPECT_FALSE(game.hasItem(item::wrench));
             EXPECT_TRUE(game.hintRetired(61));
             EXPECT_EQ(game.progressFrame(key::steamedMirror), 3);
             EXPECT_EQ(game.progressFrame(key::bathroomSink), 2);
             ASSERT_TRUE(game.gotoScene(scene::Sink));
             EXPECT_EQ(movieClip(game, kMirror)->currentFrame(), 3);
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             EXPECT_EQ(movieClip(game, "scene/FS_bathroomSink")->currentFrame(), 2);
         }},
        {"the sledgehammer through the floor, from its close-up",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             game.click("scene/FS_bathroomFloor/floor_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::BathFloor);
             // The bare floor only gives a caption. The dropped sledgehammer smashes it and asks
             // for the bathroom at once.
             game.click("scene/floor_link");
             EXPECT_EQ(game.captionText(), text("bath1"));
             game.giveItem(item::sledgehammer); // from the forest shack
             game.dropItem(item::sledgehammer, "scene/floor_link");
             EXPECT_TRUE(played(game, "smash_bathroomfloor1"));
             EXPECT_EQ(game.requestedScene(), scene::Bathroom) << "straight back";
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Bathroom);
             EXPECT_EQ(movieClip(game, "scene/FS_bathroomFloor")->currentFrame(), 2) << "already broken";
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::sledgehammer));
             EXPECT_TRUE(game.hintRetired(85));
             // Hint 86 stays until the player actually goes down the hole.
             EXPECT_FALSE(game.hintRetired(86));
             EXPECT_EQ(game.progressFrame(key::bathroomFloor), 2);
         }},
        {"down through the hole into the study",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Bathroom));
             // Once the floor is broken, the same link in the bathroom leads to the study.
             game.click("scene/FS_bathroomFloor/floor_link");
             EXPECT_EQ(game.requestedScene(), scene::Study);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Study);
         },
         [](GameHarness& game) { EXPECT_TRUE(game.hintRetired(86)); }},
    };
}

} // namespace

// Plays the whole walk through playThrough.
TEST(Bathroom, FromTheDoorToTheHoleInTheFloor) { playThrough(bathroomWalk()); }

// Runs the same steps through resumeAfterEachStep under the name "bathroom".
TEST(Bathroom, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("bathroom", bathroomWalk()); }

TEST(Bathroom, TheSledgehammerBreaksTheFloorFromTheBathroomToo) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Bathroom));
    game.giveItem(item::sledgehammer);
    // Dropped on the bathroom's own floor link, the hammer breaks the floor without going to the
    // close-up.
    game.dropItem(item::sledgehammer, "scene/FS_bathroomFloor/floor_link");
    EXPECT_EQ(movieClip(game, "scene/FS_bathroomFloor")->currentFrame(), 2);
    EXPECT_EQ(game.progressFrame(key::bathroomFloor), 2);
    EXPECT_TRUE(played(game, "smash_bathroomfloor1"));
    EXPECT_FALSE(game.hasItem(item::sledgehammer));
    EXPECT_TRUE(game.hintRetired(85));
    EXPECT_FALSE(game.sceneChanging()) << "the hole is there; going down takes another click";
}

// An item that is not the one a hotspot takes is refused: it stays, nothing moves, and the
// hotspot says its own line.
TEST(Bathroom, TheWrongItemChangesNothing) {
    // Each case gives the scene, the hotspot, the refused item, the progress key that must not
    // move and the expected caption line.
    const groundfloor::WrongItem cases[] = {
        {scene::Sink, "scene/hot_link", item::sledgehammer, key::bathroomSink, "bath5"},
        {scene::BathFloor, "scene/floor_link", item::wrench, key::bathroomFloor, "bath1"},
        {scene::Landing2, "scene/FS_atticAccess/attic_link", item::wrench, "FS_atticAccess", "landing2_1"},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // All cases share one booted game, so anything a refusal moved would show in the cases after
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotspot);
        groundfloor::expectRefused(game, c);
        EXPECT_EQ(game.currentScene(), c.scene);
        EXPECT_FALSE(game.sceneChanging());
    }
    // The refused sledgehammer at the hot tap did not steam the mirror.
    EXPECT_EQ(game.progressFrame(key::steamedMirror), 1);
}

// The hot water's sound and the puddles' fades end after the player may have left: nothing of the
// sink may run on in the next scene, and the mirror keeps the number it stored.
TEST(Bathroom, LeavingTheSinkWhileTheWaterRunsKeepsTheNumberAndLeavesNothingRunning) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Both taps are started, then 500 ms pass so the hot water is running when the player leaves.
    runBothTaps(game);
    game.runFor(500); // the hot water runs
    ASSERT_TRUE(played(game, "tap_running1"));
    ASSERT_TRUE(game.gotoScene(scene::Bathroom));
    game.runFor(5000); // long past the end of the sound and of every fade
    EXPECT_EQ(game.currentScene(), scene::Bathroom);
    // The mirror keeps frame 3 from the wrench drop, and no emitter survives into the bathroom.
    EXPECT_EQ(game.progressFrame(key::steamedMirror), 3);
    EXPECT_EQ(runningEmitters(), 0u);
    // The streamed front() is evaluated only when the expectation fails, that is, only when the
    // list is not empty.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
    ASSERT_TRUE(game.gotoScene(scene::Sink));
    EXPECT_EQ(movieClip(game, kMirror)->currentFrame(), 3) << "no second steaming";
    EXPECT_EQ(alphaOf(game, "hotRunning"), 0);
    EXPECT_EQ(runningEmitters(), 0u);
}

TEST(Bathroom, EachSceneGoesBackWhereItCameFrom) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Pairs each scene with the scene its back link must name.
    for (const auto& [scene, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::Bathroom, scene::Landing},
                                                          {scene::Cabinet, scene::Bathroom},
                                                          {scene::Sink, scene::Bathroom},
                                                          {scene::BathFloor, scene::Bathroom}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        // The back link holds the scene name as an optional string, which is compared here with
        // the expected name.
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
    }
}

// The steam and the two splashes carry the tuning of their tables.
TEST(Bathroom, TheSinksSteamAndSplashesAreTunedAsTheirTables) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    runBothTaps(game);
    // 900 ms lets all three emitters start before their tuning is read.
    game.runFor(900);
    const auto scene = sink();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_pSteamPartEngine, nullptr);
    ASSERT_NE(scene->m_pHotSplashPartEngine, nullptr);
    ASSERT_NE(scene->m_pPartSplashEngine, nullptr);
    using waterparticles::Kind;
    {
        SCOPED_TRACE("steam");
        waterparticles::expectTuning(*scene->m_pSteamPartEngine, Kind::Steam);
    }
    {
        SCOPED_TRACE("hot splash");
        waterparticles::expectTuning(*scene->m_pHotSplashPartEngine, Kind::Splash);
    }
    {
        SCOPED_TRACE("cold splash");
        waterparticles::expectTuning(*scene->m_pPartSplashEngine, Kind::Splash);
    }
    EXPECT_EQ(scene->m_pSteamPartEngine->m_nParticleCompleteAmt, 500);
    EXPECT_EQ(scene->m_pHotSplashPartEngine->m_nParticleCompleteAmt, -1);
}

// The room's light and the sink's running water show in the picture.
TEST(Bathroom, TheRoomShowsItsLightAndTheSinkItsRunningWater) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Bathroom));
    // 1500 ms pass before the light is checked and the room is screenshotted.
    game.runFor(1500);
    const auto room = std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene);
    ASSERT_NE(room, nullptr);
    // The room has exactly one light, and that light must be drawn.
    ASSERT_EQ(room->sceneEffects().lights().size(), 1u);
    EXPECT_TRUE(game.drawn(*room->sceneEffects().lights().front()));
    game.keepScreenshot("bathroom-room");
    // The taps run in the sink scene after the room; 900 ms later both the hot water and its
    // puddle are drawn.
    runBothTaps(game);
    game.runFor(900);
    EXPECT_TRUE(game.drawn(*game.clip("scene/hotRunning")));
    EXPECT_TRUE(game.drawn(*game.clip("scene/hotPuddle")));
    game.keepScreenshot("bathroom-sink-running");
}
