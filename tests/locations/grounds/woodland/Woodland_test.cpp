// The woodland beyond the yard gate and its well, played on the demo data.
#include "engine/CMainTimer.h"
#include "engine/sound/CSound.h"
#include "framework/CBacklink.h"
#include "framework/CBbtManager.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/woodland/CWellWinch.h"
#include "locations/grounds/woodland/CWell_scene.h"
#include "locations/grounds/woodland/CWoodland_scene.h"
#include "locations/grounds/woodland/WellWinch.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace grounds;

namespace {

// The wheel is the clip that is pressed and held; the chain clip's position shows how far it has
// wound, and its frame shows whether a bucket hangs on it.
const char* const kWheel = "scene/wheel";
const char* const kChain = "scene/FS_wellChain";

// Null when the current scene is not the well, as after leaving it, so the sound checks call it
// only while the well is shown.
std::shared_ptr<CWellWinch> winch() {
    const auto well = current<CWell_scene>();
    return well ? well->m_pWinch : nullptr;
}

// Runs frames, the wheel held, until the condition holds (at most `maxFrames` frames); the frames
// it took.
int holdUntil(GameHarness& game, const std::function<bool()>& done, int maxFrames = 400) {
    // The condition is tested before each frame, so one already true takes zero frames; if
    // maxFrames runs out, maxFrames comes back with the condition still false, which is why one
    // caller checks it with EXPECT_LT.
    int frames = 0;
    while (!done() && frames < maxFrames) {
        game.runFrames(1);
        ++frames;
    }
    return frames;
}

// Steps run in order on the state left by the ones before, both straight through and with a
// restart after each.
std::vector<Step> woodlandWalk() {
    return {
        {"through the yard gate with its key",
         [](GameHarness& game) {
             game.giveItem(item::gateKey);
             ASSERT_TRUE(game.gotoScene(scene::YardGate));
             game.dropItem(item::gateKey, "scene/key_link");
             // The key is dropped first, then the handle is clicked; runFor and settleSceneChange
             // let the gate play out and the move to the yard finish before walking on.
             game.click("scene/handle_link");
             game.runFor(800);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Yard);
             walk(game, "scene/FS_yardGate/gate_link", scene::Woodland);
             // A further 700 lets the first-visit caption appear before it is read.
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("wood1")) << "said on the first visit";
         },
         [](GameHarness& game) {
             // The gate stays open on frame 2, the first visit is flagged so the caption is not
             // said again, and the well is still on frame 1, with no bucket.
             EXPECT_EQ(game.progressFrame("FS_yardGate"), 2);
             EXPECT_TRUE(game.progressFlag("woodland_first"));
             EXPECT_EQ(movieClip(game, "scene/FS_sceneWell")->currentFrame(), 1);
         }},
        {"a bucket hung on the well's chain",
         [](GameHarness& game) {
             game.giveItem(item::bucket);
             ASSERT_TRUE(game.gotoScene(scene::Woodland));
             walk(game, "scene/well_link", scene::Well);
             game.click("scene/bucket_link"); // a bare click: nothing
             EXPECT_EQ(movieClip(game, kChain)->currentFrame(), 1);
             // The same hotspot takes a dropped bucket: it leaves the inventory, and both the
             // chain and the woodland's well clip go to frame 2.
             game.dropItem(item::bucket, "scene/bucket_link");
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::bucket));
             EXPECT_EQ(game.progressFrame(key::wellChain), 2);
             EXPECT_EQ(game.progressFrame(key::sceneWell), 2);
             EXPECT_FALSE(game.progressFlag("bucket_lost"));
             ASSERT_TRUE(game.gotoScene(scene::Well));
             // Entering the well again checks that the hung bucket is drawn from the saved frame.
             EXPECT_TRUE(game.drawn(*game.clip(std::string(kChain) + "/bucket")));
         }},
        {"the winch held until the bucket comes off",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Well));
             const auto chain = movieClip(game, kChain);
             // Taken before the press: by wheel frame 140, frames 102 onward have each wound 8
             // down, about 300 in all, well past 200.
             const double startY = chain->y();
             game.press(kWheel);
             holdUntil(game, [&] { return movieClip(game, kWheel)->currentFrame() == 140; });
             EXPECT_GT(chain->y(), startY + 200) << "the bucket is on its way down";
             game.keepScreenshot("well-mid-winch");
             // Held on until the chain falls back to frame 1, which happens only at wheel frame
             // 182 with the bucket hung, as WellWinch::bucketFalls requires.
             const int frames = holdUntil(game, [&] { return game.progressFrame(key::wellChain) == 1; });
             EXPECT_LT(frames, 400);
             EXPECT_EQ(movieClip(game, kWheel)->currentFrame(), 182);
             game.release(kWheel);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::wellChain), 1);
             EXPECT_EQ(game.progressFrame(key::sceneWell), 1);
             EXPECT_TRUE(game.progressFlag("bucket_lost"));
             // The tunnel spot comes from a random draw, so only its range, 2 to 4, is checked.
             const int spot = game.progressFrame(house::key::tunnelBucket);
             EXPECT_GE(spot, 2);
             EXPECT_LE(spot, 4);
         }},
        {"wound back to the top: where the bucket went",
         [](GameHarness& game) {
             // On from where the last step let go, at the bottom, in the same visit (after a restart
             // the visit starts at the top), held until the wheel has passed the top rest.
             const auto wheel = movieClip(game, kWheel);
             ASSERT_NE(wheel, nullptr);
             // shows counts fresh appearances of the wood2 caption; lastCount lets a caption that
             // has just been shown be told apart from one still running down.
             int shows = 0;
             int shownAt = 0;
             int lastCount = CG::bbt->m_nCount;
             bool reachedTop = false;
             game.press(kWheel);
             holdUntil(game, [&] {
                 // A shown caption's clock runs down every frame; showing it (again) starts it afresh.
                 const bool fresh = CG::bbt->m_nCount > 0 && CG::bbt->m_nCount >= lastCount;
                 if (fresh && game.captionText() == text("wood2")) {
                     ++shows;
                     shownAt = wheel->currentFrame();
                 }
                 lastCount = CG::bbt->m_nCount;
                 // reachedTop stays true once the top stop is reached, so the hold ends on the
                 // first winding-down frame after it, having passed the whole top rest.
                 const WellWinch::Phase phase = WellWinch::phase(wheel->currentFrame());
                 reachedTop = reachedTop || phase == WellWinch::Phase::AtTop;
                 return reachedTop && phase == WellWinch::Phase::WindingDown;
             });
             game.release(kWheel);
             EXPECT_TRUE(reachedTop);
             EXPECT_EQ(shows, 1) << "told once where the bucket went";
             EXPECT_EQ(WellWinch::phase(shownAt), WellWinch::Phase::AtTop) << "told at the top, frame " << shownAt;
         },
         [](GameHarness& game) {
             // Being told where the bucket went clears the loss flag; the chain stays on its empty
             // frame.
             EXPECT_FALSE(game.progressFlag("bucket_lost"));
             EXPECT_EQ(game.progressFrame(key::wellChain), 1);
         }},
        {"the bucket found in the tunnel",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(house::scene::Tunnel));
             // The tunnel's bucket clip shows the spot saved by the fall.
             EXPECT_EQ(movieClip(game, "scene/FS_tunnelBucket")->currentFrame(),
                       game.progressFrame(house::key::tunnelBucket));
         },
         [](GameHarness& game) {
             const int spot = game.progressFrame(house::key::tunnelBucket);
             EXPECT_GE(spot, 2);
             // Spot n shows child bucketN-1, e.g. spot 3 shows bucket2.
             EXPECT_NE(game.find("scene/FS_tunnelBucket/bucket" + std::to_string(spot - 1)), nullptr);
         }},
    };
}

} // namespace

// Runs the woodland steps straight through on one game.
TEST(Woodland, FromTheYardGateToTheBucketInTheTunnel) { groundfloor::playThrough(woodlandWalk()); }

TEST(Woodland, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("woodland", woodlandWalk()); }

TEST(Woodland, ThePathsLeadWhereTheySayAndBackToTheYard) {
    struct Case {
        const char* scene;
        const char* hotspot;
        const char* target;
        const char* back;
    };
    // Each woodland path is checked by the scene its click asks for; the well row has no hotspot
    // and only checks that its backlink goes to the woodland.
    const std::vector<Case> cases{
        {scene::Woodland, "scene/forest_link", scene::Forest, scene::Yard},
        {scene::Woodland, "scene/moorside_link", scene::Moorside, scene::Yard},
        {scene::Woodland, "scene/well_link", scene::Well, scene::Yard},
        {scene::Well, nullptr, nullptr, scene::Woodland},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // One game serves every row; settleSceneChange completes each requested move before the next
    // gotoScene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot ? c.hotspot : c.scene);
        ASSERT_TRUE(game.gotoScene(c.scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(c.back));
        if (!c.hotspot) continue;
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
        game.settleSceneChange();
    }
}

// The scenes beyond the gate with their ambience: the dust's tuning, the light's place and size,
// and each fog band's place, size, speed and alpha.
TEST(Woodland, EachSceneBeyondTheGateHasItsDustLightAndFog) {
    struct Fog {
        double x, y, width, height, speed, alpha;
    };
    struct Light {
        double x, y, width, height, alpha;
    };
    struct Case {
        const char* scene;
        double motes, exponent, depth, wind, dustAlpha;
        std::optional<Light> light;
        // light is empty for scenes without one, and fogs can be empty, as for the shack.
        std::vector<Fog> fogs;
    };
    const std::vector<Case> cases{
        {scene::Woodland,
         12,
         7,
         800,
         0.5,
         0.3,
         Light{329.1, 259.5, 215.7, 170, 0.7},
         {{423.9, 428.55, 624.1, 193.85, 0.4, 1},
          {398.85, 408.1, 337.6, 104.85, 0.3, 1},
          {404.15, 333.1, 198.95, 61.8, 0.2, 1}}},
        {scene::Forest,
         14,
         7,
         800,
         0.5,
         0.3,
         std::nullopt,
         {{648.15, 499.5, 667.65, 193.6, 0.45, 0.7},
          {872.8, 373.55, 268.4, 116.9, 0.3, 0.9},
          {668.55, 418.05, 406.35, 117.85, 0.3, 0.8},
          {285.9, 434, 485.85, 140.9, 0.4, 0.8}}},
        {scene::Shack, 15, 8, 700, 0, 0.4, Light{454.1, -82.55, 484.8, 268.05, 0.6}, {}},
        {scene::Moorside,
         12,
         5,
         1000,
         0.6,
         0.3,
         std::nullopt,
         {{881.4, 163.6, 484.45, 149.75, 0.04, 0.6},
          {228.75, 190.05, 371.9, 99.95, 0.1, 0.4},
          {413.45, 199, 457.4, 122.95, 0.25, 0.6},
          {781, 439.4, 565.85, 174.9, 0.4, 0.6},
          {45.05, 363.45, 691.75, 213.8, 0.35, 0.65}}},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(game.gotoScene(c.scene));
        const auto location = current<kit::Location>();
        ASSERT_NE(location, nullptr);
        const kit::SceneEffects& effects = location->sceneEffects();
        ASSERT_EQ(effects.dust().size(), 1u);
        const CSceneDustEffect& dust = *effects.dust()[0];
        EXPECT_DOUBLE_EQ(dust.__MaxDustMotes, c.motes);
        EXPECT_DOUBLE_EQ(dust.__Exponent, c.exponent);
        EXPECT_DOUBLE_EQ(dust.__MaxZDepth, c.depth);
        EXPECT_DOUBLE_EQ(dust.__WindXAmt, c.wind);
        EXPECT_DOUBLE_EQ(dust.__alpha, c.dustAlpha);
        // The counts are asserted before indexing, so the reads below never go past the effect
        // lists.
        ASSERT_EQ(effects.lights().size(), c.light ? 1u : 0u);
        if (c.light) {
            const CLightEffect& light = *effects.lights()[0];
            EXPECT_DOUBLE_EQ(light.x(), c.light->x);
            EXPECT_DOUBLE_EQ(light.y(), c.light->y);
            // Sizes are compared within 1e-6, while places and alphas must match exactly.
            EXPECT_NEAR(light.width(), c.light->width, 1e-6);
            EXPECT_NEAR(light.height(), c.light->height, 1e-6);
            EXPECT_DOUBLE_EQ(light.__alpha, c.light->alpha);
        }
        ASSERT_EQ(effects.fogs().size(), c.fogs.size());
        for (std::size_t i = 0; i < c.fogs.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const CRollingFogEffect& fog = *effects.fogs()[i];
            const Fog& want = c.fogs[i];
            EXPECT_DOUBLE_EQ(fog.x(), want.x);
            EXPECT_DOUBLE_EQ(fog.y(), want.y);
            EXPECT_NEAR(fog.width(), want.width, 1e-6);
            EXPECT_NEAR(fog.height(), want.height, 1e-6);
            EXPECT_DOUBLE_EQ(fog.__speed, want.speed);
            EXPECT_DOUBLE_EQ(fog.__alpha, want.alpha);
            // No fog band in these scenes pulses.
            EXPECT_FALSE(fog.__pulsates);
        }
        // Of the four scenes, only the woodland gets a screenshot.
        if (c.scene == std::string(scene::Woodland)) game.keepScreenshot("woodland");
    }
}

// Let go midway the wheel stops where it is, the bar with it, and the rattle falls silent; the
// next press winds on the same way. Without a bucket nothing but the chain's place changes.
TEST(Woodland, ReleasedMidwayTheWinchStopsAndTheNextPressWindsOnTheSameWay) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Well));
    const auto wheel = movieClip(game, kWheel);
    const auto bar = movieClip(game, "scene/bar");
    const auto chain = movieClip(game, kChain);
    // The wheel must start at rest at the top, so that frame 130 is reached on the way down.
    ASSERT_EQ(wheel->currentFrame(), WellWinch::kStopUp) << "at rest at the top";
    const double startX = chain->x(), startY = chain->y();

    game.press(kWheel);
    // Frame 130 lies in the winding-down run, 102 to 181, where each frame moves the chain 0.8
    // right and 8 down, so both x and y have grown.
    holdUntil(game, [&] { return wheel->currentFrame() == 130; });
    EXPECT_TRUE(played(game, "chain_wind_up"));
    ASSERT_NE(winch()->m_pWindSound, nullptr);
    EXPECT_TRUE(winch()->m_pWindSound->isPlaying());
    EXPECT_TRUE(bar->isPlaying());
    game.release(kWheel);
    const int stoppedAt = wheel->currentFrame();
    const double stoppedY = chain->y();
    EXPECT_GT(stoppedY, startY);
    EXPECT_GT(chain->x(), startX);
    // Twenty frames after the release nothing may change: wheel frame, chain y, bar and sound all
    // stay stopped.
    game.runFrames(20);
    EXPECT_EQ(wheel->currentFrame(), stoppedAt);
    EXPECT_DOUBLE_EQ(chain->y(), stoppedY);
    EXPECT_FALSE(bar->isPlaying());
    EXPECT_FALSE(winch()->m_pWindSound->isPlaying());

    game.press(kWheel);
    // Five frames are enough to see the wheel pass stoppedAt and the chain carry on down.
    game.runFrames(5);
    EXPECT_GT(wheel->currentFrame(), stoppedAt) << "winds on, not back to the top";
    EXPECT_GT(chain->y(), stoppedY) << "still going down";
    EXPECT_TRUE(winch()->m_pWindSound->isPlaying());
    game.release(kWheel);

    // With no bucket hung, nothing about the bucket is recorded, and the tunnel stays on frame 1,
    // its empty frame.
    EXPECT_EQ(game.progressFrame(key::wellChain), 1);
    EXPECT_FALSE(game.progressFlag("bucket_lost"));
    EXPECT_EQ(game.progressFrame(house::key::tunnelBucket), 1);

    // Coming back: the chain hangs where the art draws it again.
    ASSERT_TRUE(game.gotoScene(scene::Woodland));
    ASSERT_TRUE(game.gotoScene(scene::Well));
    EXPECT_DOUBLE_EQ(movieClip(game, kChain)->x(), startX);
    EXPECT_DOUBLE_EQ(movieClip(game, kChain)->y(), startY);
    EXPECT_EQ(movieClip(game, kWheel)->currentFrame(), WellWinch::kStopUp);
}

// Held on, the wheel plays round its whole cycle: down, the bottom stop, up, the top stop. Each
// stop silences the chain and rests the bar while the wheel turns on.
TEST(Woodland, HeldOnTheWinchGoesRoundItsCycleRestingAtEachStop) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Well));
    const auto wheel = movieClip(game, kWheel);
    const auto chain = movieClip(game, kChain);
    const double startY = chain->y();
    game.press(kWheel);
    holdUntil(game, [&] { return wheel->currentFrame() == WellWinch::kStopDown; });
    // From the top rest to the bottom stop the chain goes the full 640 down: 80 frames of 8.
    EXPECT_DOUBLE_EQ(chain->y(), startY + 640);
    EXPECT_FALSE(winch()->m_pWindSound->isPlaying()) << "silent at the bottom";
    // Frame 60 is in the winding-up run, 1 to 80, reached after the wheel has gone on past 182
    // round to frame 1.
    holdUntil(game, [&] { return wheel->currentFrame() == 60; });
    EXPECT_TRUE(winch()->m_pWindSound->isPlaying()) << "rattling up again";
    EXPECT_LT(chain->y(), startY + 640);
    // Five frames into the top rest the chain is back at its start and silent, with the bar still,
    // while the wheel itself keeps playing.
    holdUntil(game, [&] { return wheel->currentFrame() == WellWinch::kStopUp + 5; });
    EXPECT_NEAR(chain->y(), startY, 1e-6) << "back at the top";
    EXPECT_FALSE(winch()->m_pWindSound->isPlaying());
    EXPECT_FALSE(movieClip(game, "scene/bar")->isPlaying());
    EXPECT_TRUE(wheel->isPlaying()) << "the wheel turns on through the stop";

    // Released at the bottom, the next press starts up from the top of the wheel's cycle.
    holdUntil(game, [&] { return wheel->currentFrame() == WellWinch::kStopDown; });
    game.release(kWheel);
    EXPECT_EQ(wheel->currentFrame(), WellWinch::kStopDown);
    game.press(kWheel);
    game.runFrames(3);
    // A frame below kStopUp in the WindingUp phase shows that the wheel did not stay at or go past
    // the bottom stop.
    EXPECT_LT(wheel->currentFrame(), WellWinch::kStopUp);
    EXPECT_EQ(WellWinch::phase(wheel->currentFrame()), WellWinch::Phase::WindingUp);
    game.release(kWheel);
}

// Only the bucket hangs on the chain; anything else used there is not important.
TEST(Woodland, TheChainTakesOnlyTheBucket) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Well));
    game.giveItem(item::spigot);
    game.dropItem(item::spigot, "scene/bucket_link");
    // The spigot stays in the inventory, the not-important trace is written, and neither the chain
    // nor the well leaves frame 1.
    EXPECT_TRUE(game.hasItem(item::spigot));
    EXPECT_TRUE(game.traced("this is not important"));
    EXPECT_EQ(game.progressFrame(key::wellChain), 1);
    EXPECT_EQ(game.progressFrame(key::sceneWell), 1);
}

// Leaving while the wheel is held: the rattle stops and the winch's frame callback goes with the
// scene; the chain's bucket stays as it was.
TEST(Woodland, LeavingTheWellWhileWindingSilencesTheChain) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Seeding chain frame 2 hangs a bucket without the bucket step, so the test can check that
    // leaving does not lose it.
    game.seedFrame(key::wellChain, 2);
    ASSERT_TRUE(game.gotoScene(scene::Well));
    game.press(kWheel);
    holdUntil(game, [&] { return movieClip(game, kWheel)->currentFrame() == 120; });
    // Held as a weak_ptr, so the check below accepts the sound either destroyed with the scene or
    // merely stopped.
    const std::weak_ptr<corecode::sound::CSound> sound = winch()->m_pWindSound;
    ASSERT_TRUE(sound.lock() && sound.lock()->isPlaying());
    ASSERT_TRUE(game.gotoScene(scene::Woodland));
    // Released only after leaving, so the release is not what stops the sound.
    game.releaseAt(100, 100);
    game.runFrames(2);
    EXPECT_TRUE(sound.expired() || !sound.lock()->isPlaying());
    // No timer callback named well may outlive the scene.
    const auto names = corecode::CMainTimer::callbackNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "well"), 0);
    // Frame 120 is before the bottom stop, so the bucket is still hung.
    EXPECT_EQ(game.progressFrame(key::wellChain), 2);
}
