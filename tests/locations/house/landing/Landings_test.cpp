// The two landings and the landing drawer, played on the demo data from the lobby.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Clip paths on the landings. The bathroom door lives inside the landing-access clip, so its
// hotspot is kBathroomDoor + "/bathroom_link".
const char* const kAccess = "scene/FS_landingAccess";
const char* const kBathroomDoor = "scene/FS_landingAccess/FS_bathroomDoor";
const char* const kDrawer = "scene/FS_bookDrawer";
const char* const kHatch = "scene/FS_atticAccess";

// Returns the current scene as a kit::Location, or null when there is no scene manager or the
// scene is not a Location.
std::shared_ptr<kit::Location> currentLocation() {
    return CG::scenes ? std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene) : nullptr;
}

// The landings played in order from the lobby. The power step seeds key::landingAccess to 2
// itself, so the walk does not depend on the fuse box.
std::vector<Step> landingWalk() {
    return {
        {"up the stairs into the dark",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Lobby));
             game.click("scene/landing_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Landing);
             // On the dark landing no caption shows until the darkness is clicked, which says
             // landing1_1.
             EXPECT_EQ(game.captionAlpha(), 0) << "nothing to see yet";
             game.click(std::string(kAccess) + "/darkness_link");
             EXPECT_EQ(game.captionText(), text("landing1_1"));
             // The umbrella is no use in the dark: the darkness only says its line.
             game.giveItem(item::umbrella);
             // Dropping the umbrella on the darkness only repeats landing1_1 and keeps the item.
             // The umbrella is still held for the hatch step later.
             game.dropItem(item::umbrella, std::string(kAccess) + "/darkness_link");
             EXPECT_EQ(game.captionText(), text("landing1_1"));
             EXPECT_TRUE(game.hasItem(item::umbrella));
         },
         [](GameHarness& game) {
             // A dark visit leaves landingOpen_first unset. Neither the bathroom door nor the link
             // to the upper landing exists while landingAccess is 1.
             EXPECT_FALSE(game.progressFlag("landingOpen_first")) << "a dark visit does not count";
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             EXPECT_EQ(game.find(kBathroomDoor), nullptr) << "no bathroom door in the dark";
             EXPECT_EQ(game.find(std::string(kAccess) + "/landing2_link"), nullptr);
         }},
        {"the painting poked",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             // The painting stays on frame 1 until poked. A poke takes it off frame 1 within 4
             // frames and back to 1 within 30 more. A second poke swings it again, so the swing
             // repeats.
             const auto painting = movieClip(game, "scene/paintAnim");
             game.runFrames(3);
             EXPECT_EQ(painting->currentFrame(), 1) << "still until poked";
             game.click("scene/paint_link");
             EXPECT_TRUE(played(game, "picture_creak"));
             EXPECT_EQ(game.captionText(), text("landing1_2"));
             game.runFrames(4);
             EXPECT_GT(painting->currentFrame(), 1);
             game.runFrames(30);
             EXPECT_EQ(painting->currentFrame(), 1) << "back at rest";
             game.click("scene/paint_link");
             game.runFrames(4);
             EXPECT_GT(painting->currentFrame(), 1) << "it swings again";
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::landingAccess), 1); }},
        {"the drawer: book taken, journal page read",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             // The drawer hotspot traces "drawer clicked", and the switch is settled before
             // checking for scene::Drawer.
             game.click("scene/FS_landingDrawer/landingDrawer_link");
             EXPECT_TRUE(game.traced("drawer clicked"));
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Drawer);
             game.click(std::string(kDrawer) + "/drawer_link");
             EXPECT_TRUE(played(game, "drawer_open"));
             // Opening gives frame 2, and taking the book gives frame 3, an open and empty drawer
             // with the journal page left.
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2);
             game.click(std::string(kDrawer) + "/book");
             EXPECT_TRUE(game.hasItem(item::book));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 3);
             // Clears the recorded journal pages so that lastJournalPage reflects only this click.
             // The journal then shows page 2 after two frames.
             kit::clearJournalPages();
             game.click(std::string(kDrawer) + "/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 2);
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 2);
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::book));
             EXPECT_TRUE(game.progressFlag("book_collected"));
             EXPECT_TRUE(game.hintRetired(8));
             // The drawer's stored frame stays 1. A new visit shows it shut, and opening it goes
             // straight to frame 3 because the book is already taken.
             EXPECT_EQ(game.progressFrame("FS_bookDrawer"), 1) << "the drawer is only shown open";
             ASSERT_TRUE(game.gotoScene(scene::Drawer));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 1) << "shut again";
             game.click(std::string(kDrawer) + "/drawer_link");
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 3) << "empty but for the page";
         }},
        {"the power is back: the landing lit",
         [](GameHarness& game) {
             game.seedFrame(key::landingAccess, 2); // the fuse box did it
             ASSERT_TRUE(game.gotoScene(scene::Lobby));
             // Leaving and coming back makes the landing read the seeded frame 2. The landing1_3
             // caption shows at once, with alpha above 0.
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             EXPECT_EQ(game.captionText(), text("landing1_3")) << "at once, no delay";
             EXPECT_GT(game.captionAlpha(), 0);
             EXPECT_EQ(movieClip(game, kAccess)->currentFrame(), 2);
         },
         [](GameHarness& game) {
             // The first lit visit sets landingOpen_first. A second lit visit keeps the caption
             // hidden after 700 ms, and darkness_link is gone.
             EXPECT_TRUE(game.progressFlag("landingOpen_first"));
             ASSERT_TRUE(game.gotoScene(scene::Lobby));
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             game.runFor(700);
             EXPECT_EQ(game.captionAlpha(), 0) << "told once only";
             EXPECT_EQ(game.find(std::string(kAccess) + "/darkness_link"), nullptr);
         }},
        {"the bathroom door opened, then walked through",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             // The first click opens the door to frame 2, plays the sound and stays on the
             // landing. The second click requests the bathroom. The stored frame 2 shows the door
             // open on later visits.
             game.click(std::string(kBathroomDoor) + "/bathroom_link");
             EXPECT_EQ(movieClip(game, kBathroomDoor)->currentFrame(), 2);
             EXPECT_TRUE(played(game, "generic_door_open_small"));
             EXPECT_EQ(game.currentScene(), scene::Landing) << "the first click only opens it";
             game.click(std::string(kBathroomDoor) + "/bathroom_link");
             EXPECT_EQ(game.requestedScene(), scene::Bathroom);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Bathroom);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_bathroomDoor"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             EXPECT_EQ(movieClip(game, kBathroomDoor)->currentFrame(), 2);
         }},
        {"on to the upper landing",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Landing));
             game.click(std::string(kAccess) + "/landing2_link");
             // The upper-landing link traces "landing clicked". There, the shut hatch only says
             // landing2_1 and does not change scene.
             EXPECT_TRUE(game.traced("landing clicked"));
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Landing2);
             game.click(std::string(kHatch) + "/attic_link");
             EXPECT_EQ(game.captionText(), text("landing2_1"));
             EXPECT_EQ(game.currentScene(), scene::Landing2);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_atticAccess"), 1); }},
        {"the umbrella pulls the attic hatch open",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Landing2));
             // Gives the umbrella only if none is held, so running this step never adds a second
             // one.
             if (!game.hasItem(item::umbrella)) game.giveItem(item::umbrella);
             game.dropItem(item::umbrella, std::string(kHatch) + "/attic_link");
             // The umbrella is used up and the hatch stores frame 2. In the check, a click on the
             // opened hatch requests the attic.
             EXPECT_TRUE(played(game, "sound_id"));
             EXPECT_EQ(movieClip(game, kHatch)->currentFrame(), 2);
             EXPECT_EQ(game.currentScene(), scene::Landing2) << "opening is not entering";
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::umbrella));
             EXPECT_TRUE(game.hintRetired(69));
             EXPECT_EQ(game.progressFrame("FS_atticAccess"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Landing2));
             EXPECT_EQ(movieClip(game, kHatch)->currentFrame(), 2);
             game.click(std::string(kHatch) + "/attic_link");
             EXPECT_EQ(game.requestedScene(), scene::Attic);
             game.settleSceneChange();
         }},
    };
}

} // namespace

// Runs the steps in order on one game. SCOPED_TRACE labels failures with the step name, and a
// fatal failure stops the walk, because later steps need the state earlier ones left.
TEST(Landings, FromTheDarkLandingToTheOpenAtticHatch) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Step& step : landingWalk()) {
        SCOPED_TRACE(step.name);
        step.act(game);
        step.check(game);
        if (HasFatalFailure()) return;
    }
}

// The same steps, under the label "landings", for the restart-and-resume check.
TEST(Landings, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("landings", landingWalk()); }

// The upper landing's doors: the bedroom opens on the first click and leads in on the next; the
// child's door leads to its lock until the lock is open; the clock always opens its close-up.
TEST(Landings, TheUpperLandingsDoorsLeadWhereTheirStatesSay) {
    struct Case {
        const char* key;
        int frame;
        const char* hotspot;
        const char* target; // none: the click only opens the door
    };
    // Bedroom door at frame 1: the click only opens it, moving progress from 1 to 2 with a sound
    // and no scene change. Every other row must request its target and leave the frame unchanged.
    // The child's door leads to its lock at 1 and to the bedroom at 2; the clock leads to Clock at
    // both frames.
    const Case cases[] = {
        {"FS_bedroomDoor", 1, "scene/FS_bedroomDoor/bedroom_link", nullptr},
        {"FS_bedroomDoor", 2, "scene/FS_bedroomDoor/bedroom_link", scene::MainBedroom},
        {key::childBedDoor, 1, "scene/FS_childBedDoor/door_link", scene::ChildBedlock},
        {key::childBedDoor, 2, "scene/FS_childBedDoor/door_link", scene::ChildBedroom},
        {key::sceneClockPuzzle, 1, "scene/FS_sceneClockPuzzle/clock_link", scene::Clock},
        {key::sceneClockPuzzle, 2, "scene/FS_sceneClockPuzzle/clock_link", scene::Clock},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.frame));
        // Seeds the frame before entering, so the door clip shows that frame on arrival, as the
        // next line checks.
        game.seedFrame(c.key, c.frame);
        ASSERT_TRUE(game.gotoScene(scene::Landing2));
        EXPECT_EQ(movieClip(game, std::string("scene/") + c.key)->currentFrame(), c.frame);
        game.click(c.hotspot);
        if (!c.target) {
            EXPECT_FALSE(game.sceneChanging());
            EXPECT_EQ(game.progressFrame(c.key), c.frame + 1);
            EXPECT_TRUE(played(game, "generic_door_open_small"));
            continue;
        }
        EXPECT_EQ(game.requestedScene(), c.target);
        EXPECT_EQ(game.progressFrame(c.key), c.frame) << "walking through changes nothing";
        game.settleSceneChange();
    }
}

// For each scene, the back link read right after arriving names the scene it returns to, and the
// switch traces "switch to <scene>".
TEST(Landings, EachSceneGoesBackWhereItCameFrom) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& [scene, back] : std::vector<std::pair<const char*, const char*>>{
             {scene::Landing, scene::Lobby}, {scene::Landing2, scene::Landing}, {scene::Drawer, scene::Landing}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
        EXPECT_TRUE(game.traced(std::string("switch to ") + scene));
    }
}

TEST(Landings, TheLampsGlowAndTheUpperLandingIsDusty) {
    // The expected values for one light: position, size (compared within 0.5), flicker and alpha.
    struct Glow {
        double x, y, width, height;
        bool flicker;
        double alpha;
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Powers the landing so that it is lit. The lit landing must show two steady lamps at alpha
    // 0.7 and no dust. The upper landing has three lights, two flickering at alphas 0.09 and 0.1,
    // and one dust emitter.
    game.seedFrame(key::landingAccess, 2);
    for (const auto& [scene, glows, dust] : std::vector<std::tuple<const char*, std::vector<Glow>, std::size_t>>{
             {scene::Landing,
              {{60.75, 462.45, 270.6, 119.95, false, 0.7}, {-81.35, 285.45, 382.75, 119.95, false, 0.7}},
              0},
             {scene::Landing2,
              {{519.5, 155, 90.35, 95, false, 0.4},
               {925.75, 78.5, 78.95, 83.05, true, 0.09},
               {958.6, 40.5, 87.5, 92.05, true, 0.1}},
              1}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        // Runs 300 ms after entering, before the effects are read.
        game.runFor(300);
        const auto room = currentLocation();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->sceneEffects().dust().size(), dust);
        const auto& lights = room->sceneEffects().lights();
        ASSERT_EQ(lights.size(), glows.size());
        // Lights are compared by index, so the order of the effect list must match the rows.
        for (std::size_t i = 0; i < glows.size(); ++i) {
            EXPECT_DOUBLE_EQ(lights[i]->x(), glows[i].x);
            EXPECT_DOUBLE_EQ(lights[i]->y(), glows[i].y);
            EXPECT_NEAR(lights[i]->width(), glows[i].width, 0.5);
            EXPECT_NEAR(lights[i]->height(), glows[i].height, 0.5);
            EXPECT_EQ(lights[i]->__flicker, glows[i].flicker);
            EXPECT_DOUBLE_EQ(lights[i]->__alpha, glows[i].alpha);
            EXPECT_EQ(lights[i]->__light_image, "CLightGlowImg");
        }
        game.keepScreenshot(std::string("landings-") + scene);
    }
}
