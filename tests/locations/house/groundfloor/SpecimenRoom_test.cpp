// The specimen room and its four close-ups, played on the demo data from the open door.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/effects/CLightEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// The tiger's mouth clip and the case's tag clip. Each holds a key child (key and smallKey) that
// is taken once it is open.
const char* const kMouth = "scene/FS_tigerMouth";
const char* const kTag = "scene/FS_caseTag";

// Opens a close-up from the room by its hotspot.
void openFromRoom(GameHarness& game, const std::string& hotspot, const std::string& closeUp) {
    // Always starts from the room, whatever scene the step was in. The request is checked before
    // settling, and the scene after it.
    ASSERT_TRUE(game.gotoScene(scene::Specimen));
    game.click(hotspot);
    EXPECT_EQ(game.requestedScene(), closeUp);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), closeUp);
}

// Null when there is no scene manager or when the current scene is not a kit::Location.
std::shared_ptr<kit::Location> currentLocation() {
    return CG::scenes ? std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene) : nullptr;
}

// What the player finds done elsewhere before this room: the door opened by its close-up.
Step doorOpenedEarlier() {
    // Put first only when this room is played alone. In the whole floor's walk, the door walk
    // before it has already stored the door open.
    return {"door opened earlier",
            [](GameHarness& game) {
                // The door key is written before the hallway is built, so the hallway shows the
                // specimen room link.
                game.seedFrame(key::hallwayDoor, 2);
                ASSERT_TRUE(game.gotoScene(scene::Hallway));
            },
            [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::hallwayDoor), 2); }};
}

// Eight steps. The tiger and the case each take two, and their first step leaves during an
// animation, to show that the stored end state decides what the next visit shows.
std::vector<Step> roomWalk() {
    return {
        {"into the room",
         [](GameHarness& game) {
             // The whole floor's walk has looked in from the door already.
             const bool first = !game.progressFlag("specscene_first");
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/FS_hallwayDoor/specimenRoom_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Specimen);
             if (first) {
                 EXPECT_NE(game.captionText(), text("spec1")) << "the first-visit caption waits 600 ms";
                 game.runFor(700);
                 EXPECT_EQ(game.captionText(), text("spec1"));
             }
             // The wallpaper key is not set in this walk yet. As the frame table test below shows,
             // frame 1 has no close-up link.
             EXPECT_EQ(game.find("scene/FS_wallpaper/wallpaper_link"), nullptr) << "the wallpaper is still whole";
         },
         [](GameHarness& game) { EXPECT_TRUE(game.progressFlag("specscene_first")); }},
        {"journal page 5",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             // Clearing first makes lastJournalPage report this click's page, not page 1 opened
             // earlier in the hallway.
             kit::clearJournalPages();
             game.click("scene/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 5);
             // Two frames let the page be drawn before journalPage reads it.
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 5) << "the page is on screen";
         },
         [](GameHarness&) {}},
        {"hose pipe taken",
         [](GameHarness& game) {
             openFromRoom(game, "scene/FS_hosePipe/pipe_link", scene::Hosepipe);
             // The jars only speak (spec2). The next click takes the pipe.
             game.click("scene/jars_link");
             EXPECT_EQ(game.captionText(), text("spec2"));
             game.click("scene/pipe");
             // Back to the room, so a restart resumes there.
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::hosepipe));
             EXPECT_TRUE(game.progressFlag("hosepipe_collected"));
             EXPECT_TRUE(game.hintRetired(22));
             EXPECT_EQ(game.progressFrame("FS_hosePipe"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             EXPECT_EQ(movieClip(game, "scene/FS_hosePipe")->currentFrame(), 2);
             ASSERT_TRUE(game.gotoScene(scene::Hosepipe));
             // Going back into the close-up shows the pipe hidden for good, not just moved.
             EXPECT_FALSE(movieClip(game, "scene/pipe")->visible()) << "taken for good";
         }},
        {"ruby in the tiger's eye, left while the mouth opens",
         [](GameHarness& game) {
             openFromRoom(game, "scene/FS_specimenTiger/tiger_link", scene::Tiger);
             // Opening the tiger close-up writes this trace line.
             EXPECT_TRUE(game.traced("onTigerClicked"));
             game.click("scene/FS_tigerEye/tigerEye_link");
             EXPECT_EQ(game.captionText(), text("spec4"));
             game.giveItem(item::ruby); // from the safe
             game.dropItem(item::ruby, "scene/FS_tigerEye/tigerEye_link");
             // Right after the drop, the eye is at 2 and the mouth at its opening frame 2, while
             // the store already holds 3, the open end state.
             EXPECT_EQ(movieClip(game, "scene/FS_tigerEye")->currentFrame(), 2);
             EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 2) << "the mouth starts to open at once";
             EXPECT_TRUE(played(game, "tiger_mouth_open"));
             EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 3) << "stored open at once";
             // Leaving now, mid-animation, tests that the next visit is built from the stored 3.
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::ruby));
             EXPECT_EQ(game.progressFrame("FS_tigerEye"), 2);
             EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 3);
             // The room's tiger picture follows the close-up: it is at 2 after the ruby and at 3
             // after the key.
             EXPECT_EQ(game.progressFrame("FS_specimenTiger"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             EXPECT_EQ(movieClip(game, "scene/FS_specimenTiger")->currentFrame(), 2);
         }},
        {"kitchen key taken, left while the mouth closes",
         [](GameHarness& game) {
             openFromRoom(game, "scene/FS_specimenTiger/tiger_link", scene::Tiger);
             // On this visit the mouth shows frame 3, the stored state, although the last visit
             // left it at frame 2.
             EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 3) << "open with the key";
             // With the ruby placed, the eye hotspot is gone.
             EXPECT_EQ(game.find("scene/FS_tigerEye/tigerEye_link"), nullptr);
             game.click(std::string(kMouth) + "/key");
             // The same pattern as the ruby: the animation is at 4 while the store holds 5, the
             // shut state.
             EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 4);
             EXPECT_TRUE(played(game, "tiger_mouth_close"));
             EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 5) << "stored shut at once";
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::kitchenKey));
             EXPECT_TRUE(game.progressFlag("kitchenKey_collected"));
             EXPECT_TRUE(game.hintRetired(23));
             EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 5);
             EXPECT_EQ(game.progressFrame("FS_specimenTiger"), 3);
             ASSERT_TRUE(game.gotoScene(scene::Tiger));
             EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 5);
             // Shut at 5, the mouth no longer has its key child.
             EXPECT_EQ(game.find(std::string(kMouth) + "/key"), nullptr) << "shut and empty";
         }},
        {"wallpaper torn, lens taken",
         [](GameHarness& game) {
             // Without this frame, the room has no wallpaper hotspot to click.
             game.seedFrame(key::wallpaper, 2); // loosened by the attic painting
             openFromRoom(game, "scene/FS_wallpaper/wallpaper_link", scene::Wallpaper);
             // The deer only speaks (spec5).
             game.click("scene/deer_link");
             EXPECT_EQ(game.captionText(), text("spec5"));
             // Tearing shows the lens. The hole goes to frame 2, but the hint checked below is
             // only retired once the lens is taken.
             game.click("scene/FS_wallHole/wallhole_link");
             EXPECT_TRUE(played(game, "wallpaper_tear"));
             EXPECT_EQ(movieClip(game, "scene/FS_wallHole")->currentFrame(), 2);
             EXPECT_FALSE(game.hintRetired(76));
             game.click("scene/FS_wallHole/lens");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::telescopeLens));
             EXPECT_TRUE(game.progressFlag("telescopeLens_collected"));
             EXPECT_TRUE(game.hintRetired(76));
             EXPECT_EQ(game.progressFrame("FS_wallHole"), 2);
             // The wallpaper key moves from 2 to 3 once the wallpaper is torn and the lens taken.
             EXPECT_EQ(game.progressFrame(key::wallpaper), 3);
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             EXPECT_EQ(movieClip(game, "scene/FS_wallpaper")->currentFrame(), 3);
             // In state 3 the room's wallpaper link still requests the close-up, and settling here
             // leaves the player in it.
             game.click("scene/FS_wallpaper/wallpaper_link");
             EXPECT_EQ(game.requestedScene(), scene::Wallpaper) << "the torn wallpaper still opens the close-up";
             game.settleSceneChange();
         }},
        {"spider into the case, left while the tag swings",
         [](GameHarness& game) {
             openFromRoom(game, "scene/FS_caseLink/case_link", scene::Case);
             game.click("scene/FS_caseSpider/spider_link");
             EXPECT_EQ(game.captionText(), text("spec3"));
             game.giveItem(item::spider); // from the greenhouse
             // The same pattern as the tiger: the spider goes in, and the tag's animation starts
             // at 2 while the store already holds 3.
             game.dropItem(item::spider, "scene/FS_caseSpider/spider_link");
             EXPECT_EQ(movieClip(game, "scene/FS_caseSpider")->currentFrame(), 2);
             EXPECT_EQ(movieClip(game, kTag)->currentFrame(), 2) << "the tag swings at once";
             EXPECT_TRUE(played(game, "butterfly_case_hatch"));
             EXPECT_EQ(game.progressFrame("FS_caseTag"), 3) << "the key stored free at once";
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::spider));
             EXPECT_EQ(game.progressFrame("FS_caseSpider"), 2);
             EXPECT_EQ(game.progressFrame("FS_caseTag"), 3);
             // The room's case picture moves to 2 with the spider.
             EXPECT_EQ(game.progressFrame("FS_caseLink"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Specimen));
             EXPECT_EQ(movieClip(game, "scene/FS_caseLink")->currentFrame(), 2);
         }},
        {"small key taken",
         [](GameHarness& game) {
             openFromRoom(game, "scene/FS_caseLink/case_link", scene::Case);
             // Back in the close-up, the tag shows the stored 3 and the spider hotspot is gone.
             EXPECT_EQ(movieClip(game, kTag)->currentFrame(), 3);
             EXPECT_EQ(game.find("scene/FS_caseSpider/spider_link"), nullptr);
             game.click(std::string(kTag) + "/smallKey");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::smallKey));
             EXPECT_TRUE(game.progressFlag("smallKey_collected"));
             EXPECT_TRUE(game.hintRetired(37));
             EXPECT_EQ(game.progressFrame("FS_caseTag"), 3);
         }},
    };
}

// The seeded door step first, then the room's eight steps moved in. This file's own walk and
// restart tests use it.
std::vector<Step> walkAlone() {
    std::vector<Step> steps{doorOpenedEarlier()};
    for (Step& step : roomWalk()) steps.push_back(std::move(step));
    return steps;
}

} // namespace

// The floor's test takes the room walk without the seeded door step, because the door walk before
// it leaves hallwayDoor at 2.
std::vector<Step> groundfloor::specimenRoomWalk() { return roomWalk(); }

TEST(SpecimenRoom, TheFourCloseUpsFromTheOpenDoor) { playThrough(walkAlone()); }

TEST(SpecimenRoom, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    // Nine steps, so nine restarts, in specimen-room-restart-1 through specimen-room-restart-9.
    resumeAfterEachStep("specimen-room", walkAlone());
}

TEST(SpecimenRoom, EachCloseUpOpensFromTheRoomInTheStatesThatShowIt) {
    struct Case {
        const char* key;
        int frame;
        const char* hotspot; // in the room
        const char* target;  // none: the state has no hotspot there
    };
    // Each of the room's four pictures in each frame tested. A null target marks wallpaper frame
    // 1, where the link must be absent.
    const Case cases[] = {
        {"FS_specimenTiger", 1, "scene/FS_specimenTiger/tiger_link", scene::Tiger},
        {"FS_specimenTiger", 2, "scene/FS_specimenTiger/tiger_link", scene::Tiger},
        {"FS_specimenTiger", 3, "scene/FS_specimenTiger/tiger_link", scene::Tiger},
        {"FS_hosePipe", 1, "scene/FS_hosePipe/pipe_link", scene::Hosepipe},
        {"FS_hosePipe", 2, "scene/FS_hosePipe/pipe_link", scene::Hosepipe},
        {"FS_caseLink", 1, "scene/FS_caseLink/case_link", scene::Case},
        {"FS_caseLink", 2, "scene/FS_caseLink/case_link", scene::Case},
        {key::wallpaper, 1, "scene/FS_wallpaper/wallpaper_link", nullptr},
        {key::wallpaper, 2, "scene/FS_wallpaper/wallpaper_link", scene::Wallpaper},
        {key::wallpaper, 3, "scene/FS_wallpaper/wallpaper_link", scene::Wallpaper},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The first visit is marked done, so entering the room repeatedly shows no first-visit
    // caption.
    game.seedFlag("specscene_first", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.frame));
        // The frame is written outside the room. Going to the hallway and back builds the room
        // again from it.
        game.seedFrame(c.key, c.frame);
        ASSERT_TRUE(game.gotoScene(scene::Hallway));
        ASSERT_TRUE(game.gotoScene(scene::Specimen));
        // Each picture clip is named by its key, so the path is "scene/" plus the key, for example
        // scene/FS_hosePipe.
        EXPECT_EQ(movieClip(game, std::string("scene/") + c.key)->currentFrame(), c.frame);
        if (!c.target) {
            EXPECT_EQ(game.find(c.hotspot), nullptr);
            continue;
        }
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
        game.settleSceneChange();
    }
}

TEST(SpecimenRoom, EveryCloseUpGoesBackToTheRoomAndTheRoomToTheHallway) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("specscene_first", true);
    // Each scene is reached by gotoScene directly and in this order. For example, the wallpaper's
    // way back is the room even though the tiger close-up came just before it, so the way back
    // belongs to the scene, not to the path taken.
    for (const auto& [scene, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::Specimen, scene::Hallway},
                                                          {scene::Tiger, scene::Specimen},
                                                          {scene::Wallpaper, scene::Specimen},
                                                          {scene::Hosepipe, scene::Specimen},
                                                          {scene::Case, scene::Specimen}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.gotoScene(scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
        // currScene holds the name of the scene just entered.
        EXPECT_EQ(game.progressString("currScene"), std::optional<std::string>(scene));
    }
}

// An item that is not the one a hotspot takes is refused: it stays in the inventory, nothing moves,
// and the hotspot's own click still says its line.
TEST(SpecimenRoom, TheWrongItemChangesNothing) {
    // Each wrong item is the other close-up's right item: the spider on the tiger's eye, and the
    // ruby on the case's spider hotspot.
    const groundfloor::WrongItem cases[] = {
        {scene::Tiger, "scene/FS_tigerEye/tigerEye_link", item::spider, "FS_tigerEye", "spec4"},
        {scene::Case, "scene/FS_caseSpider/spider_link", item::ruby, "FS_caseSpider", "spec3"},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotspot);
        // Both cases run in one game, so the second begins with the first's item still held.
        groundfloor::expectRefused(game, c);
    }
    // Neither refusal started the mouth or the tag.
    EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 1);
    EXPECT_EQ(game.progressFrame("FS_caseTag"), 1);
}

// The animations end in the state they stored: staying to watch ends the same as leaving.
TEST(SpecimenRoom, TheMouthAndTheTagEndInTheStatesTheyStored) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Tiger));
    game.giveItem(item::ruby);
    game.dropItem(item::ruby, "scene/FS_tigerEye/tigerEye_link");
    // After staying 1000 ms, the mouth rests at 3, the value stored when the ruby went in.
    game.runFor(1000);
    EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 3);
    game.click(std::string(kMouth) + "/key");
    game.runFor(1000);
    // Staying through the close ends at 5, the same frame and stored value as leaving
    // mid-animation in the walk.
    EXPECT_EQ(movieClip(game, kMouth)->currentFrame(), 5);
    EXPECT_EQ(game.progressFrame("FS_tigerMouth"), 5);

    ASSERT_TRUE(game.gotoScene(scene::Case));
    game.giveItem(item::spider);
    game.dropItem(item::spider, "scene/FS_caseSpider/spider_link");
    game.runFor(1000);
    // The tag likewise rests at 3, its stored state.
    EXPECT_EQ(movieClip(game, kTag)->currentFrame(), 3);
    game.click(std::string(kTag) + "/smallKey");
    EXPECT_TRUE(game.hasItem(item::smallKey));
    // The message, and so front(), is only evaluated when the expectation fails, which means the
    // list is not empty.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

TEST(SpecimenRoom, TheLightFallsInThroughTheWindow) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("specscene_first", true);
    ASSERT_TRUE(game.gotoScene(scene::Specimen));
    game.runFor(500);
    const auto room = currentLocation();
    ASSERT_NE(room, nullptr);
    // Exactly one light, so front() below names it.
    ASSERT_EQ(room->sceneEffects().lights().size(), 1u);
    const auto& light = room->sceneEffects().lights().front();
    // The light hangs directly in the scene clip. The two are compared as raw container pointers.
    EXPECT_EQ(light->parent(), static_cast<flash::display::DisplayObjectContainer*>(room->m_pSceneClip.get()));
    EXPECT_EQ(light->__light_image, "CLight_effect_specimen");
    EXPECT_DOUBLE_EQ(light->x(), 537);
    EXPECT_DOUBLE_EQ(light->y(), 81);
    EXPECT_NEAR(light->width(), 633, 0.5) << "the glow was made before it was sized";
    EXPECT_NEAR(light->height(), 553, 0.5);
    // The light is drawn additively and does not flicker.
    EXPECT_TRUE(light->__additiveBlend);
    EXPECT_FALSE(light->__flicker);
    // Keeps an image of the lit room under the name "specimen-room".
    game.keepScreenshot("specimen-room");
}
