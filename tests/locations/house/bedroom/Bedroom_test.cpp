// The main bedroom, its wardrobe and the floor under its bed, played on the demo data from the
// upper landing.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "swf/CAssetLoader.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// The wardrobe clip's frame is its door state: frame 2 is open, and the check expects that same
// frame stored as FS_wardrobe's progress.
const char* const kWardrobe = "scene/FS_wardrobe";
// This is the cover child inside FS_bedCover. Its x is what the drag changes and what the steps
// read: 0 over the bellows, -550 at its far left.
const char* const kCover = "scene/FS_bedCover/cover";

// Returns null when no scene manager exists yet or the current scene is not a kit::Location, so
// callers assert before using it.
std::shared_ptr<kit::Location> currentLocation() {
    return CG::scenes ? std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene) : nullptr;
}

// A point of the cover object's clip on the window, where the mouse goes.
std::pair<double, double> onCoverObject(GameHarness& game, double x, double y) {
    // The point is converted from the FS_bedCover clip's own coordinates, the space the cover's x
    // is measured in, so offsets here map straight onto moves of the cover.
    const flash::geom::Point p = game.clip("scene/FS_bedCover")->localToGlobal({x, y});
    return {p.x, p.y};
}

// Each step is a name, an action and a check. Several checks enter a scene again to show which
// state was kept and which reset.
std::vector<Step> bedroomWalk() {
    return {
        {"from the upper landing into the bedroom",
         [](GameHarness& game) {
             // The check expects this stored frame to still be 2 after the walk, so going through
             // the door leaves it as seeded.
             game.seedFrame("FS_bedroomDoor", 2); // opened on the landing before
             ASSERT_TRUE(game.gotoScene(scene::Landing2));
             game.click("scene/FS_bedroomDoor/bedroom_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::MainBedroom);
             EXPECT_EQ(game.captionAlpha(), 0) << "no first-visit caption";
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_bedroomDoor"), 2); }},
        {"the wardrobe opened, then entered, and the coat hanger taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             game.click(std::string(kWardrobe) + "/wardrobe_link");
             EXPECT_EQ(movieClip(game, kWardrobe)->currentFrame(), 2);
             EXPECT_TRUE(played(game, "generic_door_open_small"));
             // Only the second click on the same link asks for a scene change; the request is read
             // through requestedScene before settleSceneChange completes it.
             EXPECT_FALSE(game.sceneChanging()) << "the first click only opens it";
             game.click(std::string(kWardrobe) + "/wardrobe_link");
             EXPECT_EQ(game.requestedScene(), scene::Wardrobe);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Wardrobe);
             game.click("scene/hanger");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::coatHanger));
             EXPECT_TRUE(game.progressFlag("coatHanger_collected"));
             EXPECT_TRUE(game.hintRetired(52));
             EXPECT_EQ(game.progressFrame("FS_wardrobe"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Wardrobe));
             // The hanger is hidden when the scene is entered again, so its collection is kept
             // apart from the scene's art.
             EXPECT_FALSE(game.clip("scene/hanger")->visible()) << "taken for good";
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             // The stored frame 2 is applied on entry, so one click now goes straight in rather
             // than opening the doors.
             EXPECT_EQ(movieClip(game, kWardrobe)->currentFrame(), 2) << "the doors stay open";
             game.click(std::string(kWardrobe) + "/wardrobe_link");
             EXPECT_EQ(game.requestedScene(), scene::Wardrobe) << "straight in";
             game.settleSceneChange();
         }},
        {"under the bed: the cover dragged far past both ends, let go off it, and the bellows taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             game.click("scene/underbed_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Underbed);
             const auto cover = game.clip(kCover);
             // The fresh Underbed scene starts with the cover at 0; the check below enters again
             // and finds 0 once more.
             ASSERT_EQ(cover->x(), 0) << "authored over the bellows";
             const auto [pressX, pressY] = onCoverObject(game, 100, 260);
             // Trace: the press is at cover-clip x 100, and the move to 650 asks +550, held at 0.
             // The move to 300 is -350 from 650, so the cover goes to -350, where following the
             // finger's place would give 300-100=200, held at 0. The move to -600 then asks -900
             // more, held at -550.
             game.pressAt(pressX, pressY);
             const auto [rightX, rightY] = onCoverObject(game, 650, 260);
             game.moveTo(rightX, rightY);
             EXPECT_EQ(cover->x(), 0) << "never right of 0";
             const auto [midX, midY] = onCoverObject(game, 300, 260);
             game.moveTo(midX, midY);
             EXPECT_EQ(cover->x(), -350) << "it follows the finger's moves, not its place";
             const auto [leftX, leftY] = onCoverObject(game, -600, 260);
             game.moveTo(leftX, leftY);
             EXPECT_EQ(cover->x(), -550) << "never left of -550";
             // Let go where the cover no longer is: the drag ends all the same.
             game.releaseAt(leftX, leftY);
             // After the release, a move far right plus two frames leaves the cover at -550. The
             // drag has let go even though the release landed off the cover.
             const auto [backX, backY] = onCoverObject(game, 600, 260);
             game.moveTo(backX, backY);
             game.runFrames(2);
             EXPECT_EQ(cover->x(), -550) << "let go, it stays";
             game.click("scene/bellows");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::bellows));
             EXPECT_TRUE(game.progressFlag("bellows_collected"));
             EXPECT_TRUE(game.hintRetired(53));
             ASSERT_TRUE(game.gotoScene(scene::Underbed));
             // The cover's x comes back as authored while the bellows stays hidden: only the
             // item's collection is kept.
             EXPECT_EQ(game.clip(kCover)->x(), 0) << "the cover is not stored";
             EXPECT_FALSE(game.clip("scene/bellows")->visible());
         }},
        {"the light switched twice, then once and left: as authored again",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             const auto light = movieClip(game, "scene/lightBedroom");
             // Three frames run first to show the light clip does not play on from frame 1 by
             // itself.
             game.runFrames(3);
             EXPECT_EQ(light->currentFrame(), 1) << "stopped as authored";
             game.click("scene/light_link");
             EXPECT_EQ(light->currentFrame(), 2);
             EXPECT_TRUE(played(game, "lightswitch"));
             game.click("scene/light_link");
             EXPECT_EQ(light->currentFrame(), 1) << "twice: its first look";
             // The third click leaves it at frame 2, and the frames run after it show it does not
             // fall back.
             game.click("scene/light_link");
             game.runFrames(3);
             EXPECT_EQ(light->currentFrame(), 2) << "and it stays switched while here";
             ASSERT_TRUE(game.gotoScene(scene::Landing2));
         },
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             // Back from the landing the clip is at frame 1 again, so the switched frame lived
             // only in the scene.
             EXPECT_EQ(movieClip(game, "scene/lightBedroom")->currentFrame(), 1) << "the light is not stored";
         }},
        {"the bed and the journal page on it",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             game.click("scene/bed_link");
             EXPECT_EQ(game.captionText(), text("mainbed3"));
             // The pages are cleared first, so lastJournalPage can only report the page this click
             // asks for.
             kit::clearJournalPages();
             game.click("scene/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 9);
             // The click alone already set lastJournalPage; the journal's shown page is read only
             // after two frames.
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 9);
         },
         [](GameHarness& game) { EXPECT_EQ(game.currentScene(), scene::MainBedroom); }},
    };
}

} // namespace

TEST(Bedroom, FromTheLandingToTheWardrobeTheBellowsTheLightAndTheJournal) { playThrough(bedroomWalk()); }

TEST(Bedroom, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("bedroom", bedroomWalk()); }

TEST(Bedroom, EachSceneGoesBackWhereItCameFrom) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Each scene is paired with the scene its back link must name. The backlink holds an optional
    // name, so the expected one is wrapped the same way to compare.
    for (const auto& [scene, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::MainBedroom, scene::Landing2},
                                                          {scene::Wardrobe, scene::MainBedroom},
                                                          {scene::Underbed, scene::MainBedroom},
                                                          {scene::Phone, scene::MainBedroom}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
        // The trace log must show the switch for each scene entered directly.
        EXPECT_TRUE(game.traced(std::string("switch to ") + scene));
    }
    // The bedroom's links lead where they say.
    for (const auto& [link, target] : std::vector<std::pair<const char*, const char*>>{
             {"scene/phone_link", scene::Phone}, {"scene/underbed_link", scene::Underbed}}) {
        SCOPED_TRACE(link);
        // The bedroom is entered again each time, because the click before left the game in
        // another scene.
        ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
        game.click(link);
        EXPECT_EQ(game.requestedScene(), target);
        game.settleSceneChange();
        EXPECT_EQ(game.currentScene(), target);
    }
}

TEST(Bedroom, TheRoomIsDustyAndItsTwoGlowsCarryTheirNumbers) {
    struct Glow {
        double x, y, width, height, speed, addToCurve, divideCurveBy, alpha;
    };
    // There is one row per glow, in the order the scene lists its lights, with fields in Glow's
    // order.
    const Glow glows[] = {{141.65, 50.45, 143.75, 268.05, 6, 3, 12, 0.5}, {161.6, 315.05, 75.9, 75.9, 8, 4, 14, 0.4}};
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
    // The game runs a while before the effects are read, so the room has built them.
    game.runFor(300);
    const auto room = currentLocation();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->sceneEffects().dust().size(), 1u);
    const auto& dust = *room->sceneEffects().dust().front();
    struct DustRow {
        const char* field;
        double expected;
        double (*read)(const CSceneDustEffect&);
    };
// Each row carries the field's name as text through #f and a lambda that reads the field as a
// double. Int and bool fields then compare alike with EXPECT_DOUBLE_EQ, and __additiveBlend's 1 is
// true.
#define BEDROOM_DUST_ROW(f, v)                                                                                         \
    DustRow {                                                                                                          \
        #f, v, [](const CSceneDustEffect& e) { return static_cast<double>(e.f); }                                      \
    }
    const DustRow dustRows[] = {
        BEDROOM_DUST_ROW(__spawn_chance, 10),
        BEDROOM_DUST_ROW(__MaxDustMotes, 14),
        BEDROOM_DUST_ROW(__additiveBlend, 1),
        BEDROOM_DUST_ROW(__alpha, 0.3),
        BEDROOM_DUST_ROW(__Exponent, 6),
        BEDROOM_DUST_ROW(__MaxZDepth, 800),
        BEDROOM_DUST_ROW(__WindXAmt, 0),
        BEDROOM_DUST_ROW(__TurbulenceScale, 0.4),
        BEDROOM_DUST_ROW(__TurbulenceSpeed, 0.005),
        BEDROOM_DUST_ROW(__GravityAmt, 0.2),
    };
#undef BEDROOM_DUST_ROW
    for (const DustRow& row : dustRows) EXPECT_DOUBLE_EQ(row.read(dust), row.expected) << row.field;
    ASSERT_NE(dust.m_pDustMapBMD, nullptr);
    // It must be the very bitmap object the asset loader hands out for the room's dust map,
    // compared by pointer.
    EXPECT_EQ(dust.m_pDustMapBMD, CG::assetLoader->getBitmapData("assets:Cdust_map_main_bedroom")) << "the dust map";
    const auto& lights = room->sceneEffects().lights();
    ASSERT_EQ(lights.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lights[i]->x(), glows[i].x);
        EXPECT_DOUBLE_EQ(lights[i]->y(), glows[i].y);
        // Position must match exactly, but size only within half a unit.
        EXPECT_NEAR(lights[i]->width(), glows[i].width, 0.5);
        EXPECT_NEAR(lights[i]->height(), glows[i].height, 0.5);
        EXPECT_DOUBLE_EQ(lights[i]->__speed, glows[i].speed);
        EXPECT_DOUBLE_EQ(lights[i]->__addToCurve, glows[i].addToCurve);
        EXPECT_DOUBLE_EQ(lights[i]->__divideCurveBy, glows[i].divideCurveBy);
        EXPECT_DOUBLE_EQ(lights[i]->__alpha, glows[i].alpha);
        EXPECT_FALSE(lights[i]->__flicker);
        EXPECT_TRUE(lights[i]->__additiveBlend);
        EXPECT_EQ(lights[i]->__light_image, "CLightGlowImg");
    }
}

// The switched light shows in the picture, and its glows too.
TEST(Bedroom, TheSwitchedLightShows) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
    game.runFor(1000);
    // find gives null where the path is not on the stage, so the shine child appears only once the
    // light is switched.
    const auto shine = game.find("scene/lightBedroom/shine");
    EXPECT_EQ(shine, nullptr) << "off as authored";
    game.click("scene/light_link");
    // Two frames run after the click before the shine clip is looked up and checked as drawn.
    game.runFrames(2);
    const auto lit = game.clip("scene/lightBedroom/shine");
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(game.drawn(*lit));
    // The first glow is drawn as well while the light is on.
    EXPECT_TRUE(game.drawn(*currentLocation()->sceneEffects().lights().front()));
    game.keepScreenshot("bedroom-light-on");
}
