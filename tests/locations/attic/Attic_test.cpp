// The attic and its painting, played on the demo data: the turpentine, the scrubbing cloth, the
// caption of the cleaned painting once per game, and the wallpaper downstairs it loosens.
#include "engine/CMainTimer.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/attic/CAtticPainting_scene.h"
#include "locations/house/attic/CAttic_scene.h"
#include "locations/house/attic/CFS_atticPainting.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace house;

namespace {

// The painting close-up's clip; adding "/painting_link" names its clickable hotspot in the steps
// below.
const char* const kPainting = "scene/FS_atticPainting";

// Null when the current scene is not a CAtticPainting_scene, so callers that dereference it must
// already be in the close-up.
std::shared_ptr<CFS_atticPainting> painting() {
    const auto scene = current<CAtticPainting_scene>();
    return scene ? scene->m_pPainting : nullptr;
}

// Zero is what the steps expect once the scrub has ended or its scene has been left.
int scrubTimers() {
    const auto names = corecode::CMainTimer::callbackNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "scrubTimer"));
}

// Built anew on each call, so the play-through and the resuming test at the foot each get their
// own five steps; each step is a name, an action and a check.
std::vector<Step> atticWalk() {
    return {
        {"up into the attic: the horse, and the dark painting",
         [](GameHarness& game) {
             // Given up front so the second step has something to drop.
             game.giveItem(item::turpentine);
             ASSERT_TRUE(game.gotoScene(scene::Attic));
             // From the attic the back link leads to Landing2; once in the close-up it points back
             // to the attic.
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Landing2));
             game.click("scene/horse_link");
             // The horse shows caption attic3; the dark painting in the close-up shows attic1.
             EXPECT_EQ(game.captionText(), text("attic3"));
             walk(game, "scene/FS_scenePainting/painting_link", scene::AtticPainting);
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Attic));
             game.click(std::string(kPainting) + "/painting_link");
             EXPECT_EQ(game.captionText(), text("attic1"));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::turpentine));
             // Frame 1 on both painting keys is the dark painting, before any turpentine.
             EXPECT_EQ(game.progressFrame("FS_atticPainting"), 1);
             EXPECT_EQ(game.progressFrame(key::scenePainting), 1);
         }},
        {"the turpentine on the painting, and away while the cloth scrubs",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::AtticPainting));
             // The drop plays the splash and moves the painting clip to frame 2, where the cloth
             // scrubs.
             game.dropItem(item::turpentine, std::string(kPainting) + "/painting_link");
             EXPECT_TRUE(played(game, "splash_turpentine_on_painting"));
             EXPECT_EQ(movieClip(game, kPainting)->currentFrame(), 2) << "scrubbing";
             const auto cloth = painting()->m_pScrubCloth;
             ASSERT_NE(cloth, nullptr);
             // The start x is kept so a different x after 15 frames shows the cloth has moved
             // along its path.
             const double x0 = cloth->x();
             game.runFrames(15);
             EXPECT_GT(cloth->alpha(), 0.2) << "the cloth fades in";
             EXPECT_NE(cloth->x(), x0) << "and circles";
             // Leaving mid-scrub must neither show the attic2 caption nor leave a scrub timer
             // running.
             ASSERT_TRUE(game.gotoScene(scene::Attic));
             EXPECT_NE(game.captionText(), text("attic2"));
             EXPECT_EQ(scrubTimers(), 0) << "the cloth's timer goes with the scene";
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::turpentine));
             EXPECT_TRUE(game.hintRetired(75));
             // Though the scrub was cut short, progress holds the finished result: painting frame
             // 3, wallpaper 2, attic wall painting 2, hint 75 retired, while paintingTip_first
             // stays false because the caption was never seen.
             EXPECT_EQ(game.progressFrame("FS_atticPainting"), 3);
             EXPECT_EQ(game.progressFrame(key::wallpaper), 2);
             EXPECT_EQ(game.progressFrame(key::scenePainting), 2);
             EXPECT_FALSE(game.progressFlag("paintingTip_first"));
         }},
        {"the cleaned painting's caption on the next visit",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Attic));
             EXPECT_EQ(movieClip(game, "scene/FS_scenePainting")->currentFrame(), 2) << "clean in the attic too";
             walk(game, "scene/FS_scenePainting/painting_link", scene::AtticPainting);
             EXPECT_EQ(game.captionText(), text("attic2"));
             // Once clean, the close-up has no painting hotspot left to click.
             EXPECT_EQ(game.find(std::string(kPainting) + "/painting_link"), nullptr);
         },
         [](GameHarness& game) { EXPECT_TRUE(game.progressFlag("paintingTip_first")); }},
        {"never again",
         [](GameHarness& game) {
             // With paintingTip_first set by the step before, leaving and returning after time has
             // passed must not bring the attic2 caption back.
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             game.runFor(1500);
             ASSERT_TRUE(game.gotoScene(scene::AtticPainting));
             // The close-up runs 700 ms before the caption is checked.
             game.runFor(700);
             EXPECT_NE(game.captionText(), text("attic2"));
         },
         [](GameHarness& game) { EXPECT_EQ(movieClip(game, kPainting)->currentFrame(), 3); }},
        {"the specimen room's loosened wallpaper gives the lens",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             // Frame 2 is the wallpaper as the cleaning left it; taking the lens behind it moves
             // the key to frame 3.
             EXPECT_EQ(movieClip(game, "scene/FS_wallpaper")->currentFrame(), 2);
             walk(game, "scene/FS_wallpaper/wallpaper_link", scene::Wallpaper);
             game.click("scene/FS_wallHole/wallhole_link");
             game.click("scene/FS_wallHole/lens");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::telescopeLens));
             EXPECT_EQ(game.progressFrame(key::wallpaper), 3);
         }},
    };
}

} // namespace

// Both tests run the same steps, one by playThrough and the other by resumeAfterEachStep under the
// name "attic".
TEST(Attic, FromTheTurpentineToTheLensBehindTheWallpaper) { groundfloor::playThrough(atticWalk()); }

TEST(Attic, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("attic", atticWalk()); }

// Watched to the end, the cloth circles, fades out from the animation's custom label, and the
// clean painting shows its caption.
TEST(Attic, TheScrubbingWatchedToTheEndShowsTheCleanPaintingAndItsCaption) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::turpentine);
    ASSERT_TRUE(game.gotoScene(scene::AtticPainting));
    game.dropItem(item::turpentine, std::string(kPainting) + "/painting_link");
    const auto cloth = painting()->m_pScrubCloth;
    ASSERT_NE(cloth, nullptr);
    // Taken right after the drop; the distance checks below measure from this point.
    const ScrubCloth::Point start = painting()->m_cloth.m_nStartPoint;
    // 600 ms covers the half-second fade-in with room to spare.
    game.runFor(600);
    EXPECT_DOUBLE_EQ(cloth->alpha(), 1) << "faded in over half a second";
    // The cloth keeps to its epicycle: within both radii of where it started.
    EXPECT_LE(std::hypot(cloth->x() - start.x, cloth->y() - start.y), 170 + 1e-9);
    // 170 and 70 are the sum and difference of the cloth's two radii, 120 and 50, so the cloth
    // stays in that ring about the start point; the 1e-9 absorbs rounding.
    EXPECT_GE(std::hypot(cloth->x() - start.x, cloth->y() - start.y), 70 - 1e-9);
    // At 1100 ms in, the fade-out has begun; at 1700 ms the painting must be clean with its
    // caption shown and no timer left.
    game.runFor(500);
    EXPECT_LT(cloth->alpha(), 1) << "fading out after the custom label";
    game.runFor(600);
    EXPECT_EQ(movieClip(game, kPainting)->currentFrame(), 3);
    EXPECT_EQ(game.captionText(), text("attic2"));
    EXPECT_EQ(scrubTimers(), 0);
    // The fast angle reads 0 once the scrub has ended.
    EXPECT_EQ(painting()->m_cloth.m_nAngleSmall, 0) << "the fast circle is reset";
    game.runFor(400);
    game.keepScreenshot("attic-painting-cleaned");
    // The whole run, fade-in to screenshot, must log no warnings.
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

// Each case boots its own game, so one case's seeded frame cannot reach the next.
TEST(Attic, TheAtticLeadsToThePaintingAndTheChestAndHasItsDustAndGlow) {
    struct Case {
        const char* key;
        int frame;
        const char* hotspot;
        const char* target;
    };
    // Both frames of each key, so each hotspot leads to its scene whatever state the painting or
    // chest lid is in.
    const std::vector<Case> cases{
        {"FS_scenePainting", 1, "scene/FS_scenePainting/painting_link", scene::AtticPainting},
        {"FS_scenePainting", 2, "scene/FS_scenePainting/painting_link", scene::AtticPainting},
        {"FS_chestLid", 1, "scene/FS_chestLid/chest_link", scene::Chest},
        {"FS_chestLid", 2, "scene/FS_chestLid/chest_link", scene::Chest},
    };
    for (const Case& c : cases) {
        // Labels failures with hotspot and frame, such as "scene/FS_chestLid/chest_link at 2".
        SCOPED_TRACE(c.hotspot + std::string(" at ") + std::to_string(c.frame));
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // Seeded before entering the attic so the scene is built showing that frame.
        game.seedFrame(c.key, c.frame);
        ASSERT_TRUE(game.gotoScene(scene::Attic));
        EXPECT_EQ(movieClip(game, std::string("scene/") + c.key)->currentFrame(), c.frame);
        const auto attic = current<CAttic_scene>();
        // Asserted, not expected, so the lights()[0] reads below only run when exactly one light
        // exists.
        ASSERT_EQ(attic->sceneEffects().dust().size(), 1u);
        ASSERT_EQ(attic->sceneEffects().lights().size(), 1u);
        EXPECT_DOUBLE_EQ(attic->sceneEffects().lights()[0]->x(), 542);
        EXPECT_NEAR(attic->sceneEffects().lights()[0]->width(), 228.9, 1e-6);
        game.click(c.hotspot);
        // The click only requests the target scene; the request is checked, not a completed visit.
        EXPECT_EQ(game.requestedScene(), c.target);
        // One screenshot per key, from its frame-2 case: "attic-FS_scenePainting" and
        // "attic-FS_chestLid".
        if (c.frame == 2) game.keepScreenshot(std::string("attic-") + c.key);
    }
}
