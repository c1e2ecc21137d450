// The beehives and the camp fire played on the demo data: the shavings, the match and the bellows
// in that order, the bees driven off by the smoke, and the path to the treehouse opening.
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/beehives/CFS_firePit.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/grounds/beehives/BeehivesSteps.h"

using testsupport::GameHarness;
using namespace garden_test;
using namespace beehives_test;
using namespace grounds;

namespace {

// kPit is the pit's clip in the camp fire close-up; kPitLink is its hotspot, which takes the
// dropped items and, when clicked, gives the pit's caption.
const char* const kPit = "scene/FS_firePit";
const char* const kPitLink = "scene/FS_firePit/fire_link";

// The emitter of that name in the clip at the path ("scene": the scene's clip); null when there is none.
std::shared_ptr<CParticleEngine> emitter(GameHarness& game, const std::string& path, const std::string& name) {
    // The path and the name are joined with a slash and looked up through find. The cast gives
    // null both when nothing is found and when the object found is not a CParticleEngine, so
    // callers treat the two the same.
    return std::dynamic_pointer_cast<CParticleEngine>(game.find(path + "/" + name));
}

// Counts the direct children of the clip at the path that carry the name, and gives 0 when the
// clip is missing. emitter() only finds one match, so this is how the tests show that fanning adds
// no second fire of the same name.
int emitterCount(GameHarness& game, const std::string& path, const std::string& name) {
    const auto parent = movieClip(game, path);
    if (!parent) return 0;
    int n = 0;
    for (int i = 0; i < parent->numChildren(); ++i)
        if (parent->getChildAt(i)->name() == name) ++n;
    return n;
}

// True only when the manager holds a sound under the id and it plays. A sound that was dropped
// therefore counts as not playing, just like a stopped one.
bool loopPlaying(const std::string& id) {
    const auto sound = corecode::sound::CSoundManager::getSound(id);
    return sound && sound->isPlaying();
}

// Each step has an action and then a check of what the action leaves behind. The steps only work
// in this order: the third drops the matchstick given in the second, and the fourth drops the
// bellows given in the third.
std::vector<Step> campFireWalk() {
    return {
        {"the bees guard the path",
         [](GameHarness& game) {
             greenhouseOpenedEarlier(game);
             ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
             follow(game, "scene/beehive_link", scene::Beehives);
             // With the bees present the treehouse link only answers with a caption, and the
             // requested scene stays the beehives.
             game.click("scene/treehouse_link");
             EXPECT_EQ(game.captionText(), text("beehive1"));
             EXPECT_EQ(game.requestedScene(), scene::Beehives);
             EXPECT_TRUE(played(game, "bee_loop"));
         },
         [](GameHarness& game) {
             // In the check, frame 1 is the untouched pit. A fresh visit still builds exactly one
             // dust effect, which is the swarm.
             EXPECT_EQ(game.progressFrame(key::firePit), 1);
             ASSERT_TRUE(game.gotoScene(scene::Beehives));
             EXPECT_EQ(currentScene()->sceneEffects().dust().size(), 1u) << "the bees";
         }},
        {"the shavings laid, the match refused before them",
         [](GameHarness& game) {
             game.giveItem(item::woodShavings); // from the saw dust in the tool shed
             game.giveItem(item::matchstick);   // from the block toy's drawer
             ASSERT_TRUE(game.gotoScene(scene::Beehives));
             // The beehives' own pit clip holds the hotspot into the close-up.
             follow(game, "scene/FS_sceneFirePit/fire_link", scene::CampFire);
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Beehives));
             game.click(kPitLink);
             EXPECT_EQ(game.captionText(), text("beehive2"));
             // Before the shavings lie in the pit, the match is refused: it stays in the inventory
             // and the stored frame stays 1.
             game.dropItem(item::matchstick, kPitLink);
             EXPECT_TRUE(game.hasItem(item::matchstick));
             EXPECT_EQ(game.progressFrame(key::firePit), 1);
             // The shavings are taken. The pit clip goes to frame 2, and the hint is retired in
             // the same drop.
             game.dropItem(item::woodShavings, kPitLink);
             EXPECT_TRUE(played(game, "place_shavings"));
             EXPECT_EQ(movieClip(game, kPit)->currentFrame(), 2);
             EXPECT_TRUE(game.hintRetired(65));
         },
         [](GameHarness& game) {
             // Both the close-up's key and the beehives' key move to 2, so both views show the
             // shavings on their next visit.
             EXPECT_EQ(game.progressFrame(key::firePit), 2);
             EXPECT_EQ(game.progressFrame(key::sceneFirePit), 2);
             EXPECT_FALSE(game.hasItem(item::woodShavings));
             EXPECT_TRUE(game.hasItem(item::matchstick));
         }},
        {"the match struck, the bellows refused before it",
         [](GameHarness& game) {
             game.giveItem(item::bellows); // from the main bedroom
             ASSERT_TRUE(game.gotoScene(scene::CampFire));
             // At frame 2 the bellows are refused. They are kept and the frame is not moved.
             game.dropItem(item::bellows, kPitLink);
             EXPECT_TRUE(game.hasItem(item::bellows));
             EXPECT_EQ(game.progressFrame(key::firePit), 2);
             game.dropItem(item::matchstick, kPitLink);
             EXPECT_TRUE(played(game, "strike_match"));
             EXPECT_TRUE(game.hintRetired(66));
             // Just after the strike the emitter exists but has fewer than 3 particles. Compare
             // this with the check below, where the stored kInstantFire flag makes the rebuilt
             // fire start with more than 20.
             const auto fire = emitter(game, kPit, "fireParticles");
             ASSERT_NE(fire, nullptr);
             EXPECT_LT(fire->m_llParticles.size(), 3u) << "the first fire grows from nothing";
             game.click(kPitLink);
             EXPECT_EQ(game.captionText(), text("beehive3"));
             // Both loops are read after 1500 ms. This shows that the fire's sound loops rather
             // than playing once, and that the bee loop goes on beside it.
             game.runFor(1500);
             EXPECT_TRUE(loopPlaying("fire_loop")) << "still crackling after its sound's length";
             EXPECT_TRUE(loopPlaying("bee_loop"));
             game.keepScreenshot("campfire-small-fire");
         },
         [](GameHarness& game) {
             // Frame 3 is the lit pit. The flag read next is what lets a later visit skip the
             // fire's growth.
             EXPECT_EQ(game.progressFrame(key::firePit), 3);
             EXPECT_EQ(game.progressFrame(key::sceneFirePit), 3);
             EXPECT_TRUE(game.progressFlag(CFS_firePit::kInstantFire));
             EXPECT_FALSE(game.hasItem(item::matchstick));
             ASSERT_TRUE(game.gotoScene(scene::CampFire));
             const auto fire = emitter(game, kPit, "fireParticles");
             ASSERT_NE(fire, nullptr);
             EXPECT_GT(fire->m_llParticles.size(), 20u) << "shown again fully grown";
         }},
        {"the bellows fan the fire, and the close-up returns to the hives",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CampFire));
             game.dropItem(item::bellows, kPitLink);
             EXPECT_TRUE(played(game, "bellows"));
             EXPECT_TRUE(game.hintRetired(67));
             // Frame 4 is the fanned pit. Its hotspot is gone, so nothing more can be dropped or
             // clicked there.
             EXPECT_EQ(movieClip(game, kPit)->currentFrame(), 4);
             EXPECT_EQ(game.find(kPitLink), nullptr);
             EXPECT_EQ(emitterCount(game, kPit, "fireParticles"), 1) << "the small fire burns on, no second one";
             EXPECT_NE(emitter(game, kPit, "smokeParticles"), nullptr);
             // Timing: 2800 ms after the drop the close-up is still current, and by 3100 ms the
             // return to the beehives is requested. The resumed-game test below waits the same
             // 3100 ms.
             game.runFor(1000);
             game.keepScreenshot("campfire-fanned");
             game.runFor(1800);
             EXPECT_EQ(game.currentScene(), scene::CampFire);
             game.runFor(300);
             EXPECT_EQ(game.requestedScene(), scene::Beehives);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Beehives);
             // Arriving with the pit at frame 4, the beehives take their one-time step. It shows
             // the beehive4 caption, removes the dust, shows the fire and the big smoke (radius
             // 41), and stores frame 5, as the check after this step reads.
             EXPECT_EQ(game.captionText(), text("beehive4"));
             EXPECT_TRUE(currentScene()->sceneEffects().dust().empty()) << "the bees calmed";
             EXPECT_NE(emitter(game, "scene", "fireInscene"), nullptr);
             const auto smoke = emitter(game, "scene", "smokeInscene");
             ASSERT_NE(smoke, nullptr);
             EXPECT_EQ(smoke->m_nRadiusX, 41);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::firePit), 5);
             EXPECT_FALSE(game.hasItem(item::bellows));
         }},
        {"the bees gone, the treehouse entered",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Beehives));
             // At frame 5 the scene's fire is gone and only the smoke with radius 12 remains.
             EXPECT_EQ(emitter(game, "scene", "fireInscene"), nullptr);
             const auto smoke = emitter(game, "scene", "smokeInscene");
             ASSERT_NE(smoke, nullptr);
             EXPECT_EQ(smoke->m_nRadiusX, 12) << "only the small smoke";
             game.runFor(500);
             game.keepScreenshot("beehives-smoke");
             // With the bees gone, the same link that only answered before now leads into the
             // treehouse.
             follow(game, "scene/treehouse_link", scene::Treehouse);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::firePit), 5); }},
    };
}

} // namespace

// Runs every step of the walk in order in one game.
TEST(Beehives, ShavingsMatchAndBellowsInOrderDriveTheBeesAway) { groundfloor::playThrough(campFireWalk()); }

TEST(Beehives, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    // Uses the same step list, with the game started again between steps. Each check must
    // therefore hold on a game resumed from its saved state.
    groundfloor::resumeAfterEachStep("beehives", campFireWalk());
}

TEST(Beehives, TheFirePitTakesOnlyTheNextItem) {
    struct Case {
        int pit;
        const char* item;
        const char* caption; // the pit's own line after the refusal; none while shavings lie there
    };
    // Each pit frame is paired with the two items that are not next. At frames 1 and 3 the refusal
    // is followed by the pit's caption; at frame 2 there is no caption.
    const Case cases[] = {
        {1, item::matchstick, "beehive2"}, {1, item::bellows, "beehive2"},      {2, item::woodShavings, nullptr},
        {2, item::bellows, nullptr},       {3, item::woodShavings, "beehive3"}, {3, item::matchstick, "beehive3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pit) + " " + c.item);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // The frame is seeded before the scene is entered, so the pit is built straight into that
        // state.
        game.seedFrame(key::firePit, c.pit);
        ASSERT_TRUE(game.gotoScene(scene::CampFire));
        game.giveItem(c.item);
        game.dropItem(c.item, kPitLink);
        EXPECT_TRUE(game.hasItem(c.item));
        EXPECT_EQ(game.progressFrame(key::firePit), c.pit);
        // A case without a caption expects an empty caption text.
        EXPECT_EQ(game.captionText(), c.caption ? text(c.caption) : "");
        // Every refusal writes this trace line.
        EXPECT_TRUE(game.traced("this is not important"));
    }
}

// What the beehives show for each state of the camp fire, and the one-time step after fanning.
TEST(Beehives, TheSceneShowsBeesFireAndSmokeByTheCampFire) {
    struct Case {
        int pit;
        bool bees, fire;
        int smokeRadius; // 0: no smoke
        const char* caption;
        int pitAfter;
        const char* treehouse; // the path's answer; null when it leads there
    };
    // Frames 1 and 2 show only the bees. Frame 3 adds the fire, and the treehouse answer becomes
    // beehive5. Frame 4 triggers the one-time step (caption, smoke radius 41, stored frame to 5).
    // Frame 5 keeps only the small smoke of radius 12, and the path is open.
    const Case cases[] = {
        {1, true, false, 0, "", 1, "beehive1"}, {2, true, false, 0, "", 2, "beehive1"},
        {3, true, true, 0, "", 3, "beehive5"},  {4, false, true, 41, "beehive4", 5, nullptr},
        {5, false, false, 12, "", 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pit);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::firePit, c.pit);
        ASSERT_TRUE(game.gotoScene(scene::Beehives));
        // Taken once; the dust, light and fog checks below all read this same set of effects.
        const auto& effects = currentScene()->sceneEffects();
        ASSERT_EQ(effects.dust().size(), c.bees ? 1u : 0u);
        if (c.bees) {
            const auto& bees = effects.dust()[0];
            EXPECT_EQ(bees->__ColorRGB.r + bees->__ColorRGB.g + bees->__ColorRGB.b, 0) << "a dark swarm";
            EXPECT_FALSE(bees->__additiveBlend);
            EXPECT_GT(bees->m_aDustMotes.size(), 10u) << "already about";
            EXPECT_TRUE(played(game, "bee_loop"));
        }
        const auto fire = emitter(game, "scene", "fireInscene");
        EXPECT_EQ(fire != nullptr, c.fire);
        if (fire) {
            EXPECT_DOUBLE_EQ(fire->x(), 397.25);
            EXPECT_EQ(fire->m_nBlendMode, 8);
            // kInstantFire is not seeded here, yet the scene's fire is always built already grown.
            EXPECT_GT(fire->m_llParticles.size(), 5u) << "always shown fully grown";
            EXPECT_TRUE(played(game, "fire_loop"));
        }
        const auto smoke = emitter(game, "scene", "smokeInscene");
        EXPECT_EQ(smoke ? smoke->m_nRadiusX : 0, c.smokeRadius);
        // The caption field uses an empty string rather than null, so reading its first character
        // is valid; an empty string means no caption is expected.
        EXPECT_EQ(game.captionText(), c.caption[0] ? text(c.caption) : "");
        EXPECT_EQ(game.progressFrame(key::firePit), c.pitAfter);
        // The fog and the light in every state.
        ASSERT_EQ(effects.lights().size(), 1u);
        EXPECT_DOUBLE_EQ(effects.lights()[0]->x(), 959.05);
        ASSERT_EQ(effects.fogs().size(), 4u);
        EXPECT_DOUBLE_EQ(effects.fogs()[0]->__alpha, 0.3);
        EXPECT_DOUBLE_EQ(effects.fogs()[3]->y(), 411);
        game.click("scene/treehouse_link");
        if (c.treehouse) {
            EXPECT_EQ(game.captionText(), text(c.treehouse));
            EXPECT_EQ(game.requestedScene(), scene::Beehives);
        } else {
            EXPECT_EQ(game.requestedScene(), scene::Treehouse);
        }
        // gtest streams the message only on failure, so the first warning is read only when the
        // list is not empty.
        EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
    }
}

// Leaving the close-up during its pause after the bellows: the pause does not pull the player
// back, the beehives still take the one-time step later, and the close-up then shows only smoke.
TEST(Beehives, LeavingTheFanningFireEarlyKeepsItsResult) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    greenhouseOpenedEarlier(game);
    // Frame 3 with the instant flag is the state left by the walk's third step.
    game.seedFrame(key::firePit, 3);
    game.seedFlag(CFS_firePit::kInstantFire, true);
    game.giveItem(item::bellows);
    ASSERT_TRUE(game.gotoScene(scene::CampFire));
    game.dropItem(item::bellows, kPitLink);
    // The scene is left after 1000 ms, well before the 2800–3100 ms point at which the close-up
    // would ask for the beehives.
    game.runFor(1000);
    // Somewhere other than the pause's own target, so a pause that outlived the close-up shows.
    ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
    // Waiting past that point shows that no pending return fires from another scene.
    game.runFor(3000);
    EXPECT_EQ(game.currentScene(), scene::Greenhouse);
    EXPECT_EQ(game.requestedScene(), scene::Greenhouse);
    // Frame 4 was stored at the drop, so leaving early does not lose the fanning.
    EXPECT_EQ(game.progressFrame(key::firePit), 4);
    ASSERT_TRUE(game.gotoScene(scene::Beehives));
    EXPECT_EQ(game.captionText(), text("beehive4"));
    // The beehives still take the one-time step on entry and move the pit to 5.
    EXPECT_EQ(game.progressFrame(key::firePit), 5);
    follow(game, "scene/FS_sceneFirePit/fire_link", scene::CampFire);
    // At frame 5 the close-up has no hotspot and no fire, only the small smoke. Its radius is 40,
    // against 73 for the fanned smoke in the resumed test below.
    EXPECT_EQ(movieClip(game, kPit)->currentFrame(), 5);
    EXPECT_EQ(game.find(kPitLink), nullptr);
    EXPECT_EQ(emitter(game, kPit, "fireParticles"), nullptr);
    const auto smoke = emitter(game, kPit, "smokeParticles");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->m_nRadiusX, 40) << "the small smoke";
    EXPECT_GE(smoke->m_llParticles.size(), 3u) << "a thin smoke, already risen";
    EXPECT_FALSE(loopPlaying("bee_loop")) << "the bees have gone";
}

// A game resumed in the close-up while it was fanned: the fire is lit again (once) with its big
// smoke, and the close-up still returns to the hives.
TEST(Beehives, TheFannedFireResumedLightsOneFireAndReturns) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Frame 4 is seeded directly, as if the game had been saved during the pause after fanning.
    game.seedFrame(key::firePit, 4);
    game.seedFlag(CFS_firePit::kInstantFire, true);
    ASSERT_TRUE(game.gotoScene(scene::CampFire));
    // Only one fire is built, and it is already grown because of the instant flag.
    EXPECT_EQ(emitterCount(game, kPit, "fireParticles"), 1);
    const auto fire = emitter(game, kPit, "fireParticles");
    const auto smoke = emitter(game, kPit, "smokeParticles");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(smoke, nullptr);
    EXPECT_GT(fire->m_llParticles.size(), 20u);
    EXPECT_EQ(smoke->m_nRadiusX, 73);
    // The return fires at the same 3100 ms as in the walk, now counted from entering the scene.
    game.runFor(3100);
    EXPECT_EQ(game.requestedScene(), scene::Beehives);
}

// Leaving either scene ends its emitters and its loops with it.
TEST(Beehives, NoFireOrHumOutlivesItsScene) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    greenhouseOpenedEarlier(game);
    // At frame 3 both scenes play the fire and the bee loops, which is what this test needs to see
    // stop.
    game.seedFrame(key::firePit, 3);
    // One game serves both scenes, so the second pass enters the beehives from the greenhouse.
    for (const char* scene : {scene::CampFire, scene::Beehives}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_TRUE(loopPlaying("fire_loop"));
        EXPECT_TRUE(loopPlaying("bee_loop"));
        // In the close-up the fire lives in the pit clip; in the beehives it is a direct child of
        // the scene clip under a different name.
        const auto fire = emitter(game, scene == std::string(scene::CampFire) ? kPit : "scene",
                                  scene == std::string(scene::CampFire) ? "fireParticles" : "fireInscene");
        ASSERT_NE(fire, nullptr);
        ASSERT_TRUE(game.gotoScene(scene::Greenhouse));
        // The pointer was kept from before leaving, so destroyed() is read on the very emitter the
        // scene had built.
        EXPECT_TRUE(fire->destroyed());
        EXPECT_FALSE(loopPlaying("fire_loop"));
        EXPECT_FALSE(loopPlaying("bee_loop"));
    }
}
