// The kitchen and its map, sink, drawer and cupboard close-ups, played on the demo data.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Paths of the close-up clips in the display tree. Each hotspot is addressed under its clip as
// "<clip>/<name>", for example kDrawer + "/drawer_link", and progress frames are stored under the
// clip's own name, such as "FS_kitchenDrawer".
constexpr const char* kDrawer = "scene/FS_kitchenDrawer";
constexpr const char* kCupboard = "scene/FS_cupboard";
constexpr const char* kWater = "scene/FS_sinkWater";

// Opens a close-up from the kitchen by its hotspot.
void openFromKitchen(GameHarness& game, const std::string& hotspot, const std::string& closeUp) {
    // Starts from the kitchen so that the hotspot exists. The click only requests the close-up,
    // which requestedScene shows. settleSceneChange then lets the switch finish, and only after
    // that can currentScene be asserted.
    ASSERT_TRUE(game.gotoScene(scene::Kitchen));
    game.click(hotspot);
    EXPECT_EQ(game.requestedScene(), closeUp);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), closeUp);
}

// The drawer and the cupboard both live in the close-up scene::KitchenDrawer. The room's cupboard
// hotspot opens that scene, and cupboard steps use this helper too.
void openDrawerScene(GameHarness& game) {
    openFromKitchen(game, "scene/FS_kitchenCupboard/cupboard_link", scene::KitchenDrawer);
}
void openSinkScene(GameHarness& game) { openFromKitchen(game, "scene/FS_kitchenSink/sink_link", scene::KitchenSink); }

// Returns the scene now shown as a kit::Location. It returns null when CG::scenes is not set or
// when the current scene is not a Location. The effect tests read its sceneEffects() and
// m_pSceneClip.
std::shared_ptr<kit::Location> currentLocation() {
    return CG::scenes ? std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene) : nullptr;
}

// The kitchen played through as ordered steps, each with a name, an action and a check (act and
// check). Later steps rely on the progress that earlier ones stored: the knob needs the glue, and
// the plunger is in the cupboard that the small key opens. The order therefore cannot change.
std::vector<Step> kitchenWalk() {
    return {
        {"into the kitchen with what the rest of the house gave",
         [](GameHarness& game) {
             // Hands over the four items that earlier parts of the house would have given, since
             // the walk begins in the kitchen. The superglue, handle and small key are used up or
             // checked later, and the kitchen key must survive the cupboard.
             for (const char* item : {item::superglue, item::drawerHandle, item::smallKey, item::kitchenKey})
                 game.giveItem(item);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             // The kitchen's back link must point to the conservatory, the room the kitchen is
             // reached from.
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Conservatory));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::superglue));
             EXPECT_TRUE(game.hasItem(item::smallKey));
         }},
        {"the map, said once",
         [](GameHarness& game) {
             openFromKitchen(game, "scene/map_link", scene::KitchenMap);
             // The map caption appears only after a 600 ms delay, so right after the close-up
             // opens it must not show yet. Running 700 ms goes past the delay.
             EXPECT_NE(game.captionText(), text("kitchen4")) << "the caption waits 600 ms";
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("kitchen4"));
         },
         [](GameHarness& game) {
             // Re-entering the map with "map_first" already set must keep the caption hidden
             // (alpha 0) after the same 700 ms.
             EXPECT_TRUE(game.progressFlag("map_first"));
             ASSERT_TRUE(game.gotoScene(scene::KitchenMap));
             game.runFor(700);
             EXPECT_EQ(game.captionAlpha(), 0) << "told once only";
         }},
        {"knife taken from the full sink",
         [](GameHarness& game) {
             openSinkScene(game);
             // Clicking the full water only says kitchen5. The knife is taken by its own click,
             // which traces "knife collected".
             game.click(std::string(kWater) + "/water_link");
             EXPECT_EQ(game.captionText(), text("kitchen5"));
             game.click("scene/knife");
             EXPECT_TRUE(game.traced("knife collected"));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::knife));
             EXPECT_TRUE(game.progressFlag("knife_collected"));
             EXPECT_TRUE(game.hintRetired(15));
             // FS_sinkWater stays at frame 1 (full) after the knife is taken; only plunging moves
             // it on.
             EXPECT_EQ(game.progressFrame("FS_sinkWater"), 1);
         }},
        {"the handle falls off the bare drawer, the glue goes on",
         [](GameHarness& game) {
             openDrawerScene(game);
             const std::string link = std::string(kDrawer) + "/drawer_link";
             game.click(link);
             EXPECT_EQ(game.captionText(), text("kitchen6"));
             // The handle dropped on the bare drawer fails. The caption is kitchen11, the fail
             // animation plays, the handle stays in the inventory and the drawer stays at frame 1.
             game.dropItem(item::drawerHandle, link);
             EXPECT_EQ(game.captionText(), text("kitchen11"));
             EXPECT_TRUE(played(game, "handle_on_drawer_fail"));
             EXPECT_TRUE(game.hasItem(item::drawerHandle)) << "the handle stays in the inventory";
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 1);
             // After 600 ms the fall-off handler has traced its message, and only then is the glue
             // dropped.
             game.runFor(600);
             EXPECT_TRUE(game.traced("CFS_kitchenDrawer : onDrawerKnobFallOff : PLAY SOUND?!"));
             // The glue moves the drawer to frame 2 and removes drawer_link. From here on,
             // glue_link is the hotspot that takes the handle.
             game.dropItem(item::superglue, link);
             EXPECT_TRUE(played(game, "superglue_on_drawer"));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2);
             EXPECT_EQ(game.find(link), nullptr);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::superglue));
             EXPECT_TRUE(game.hasItem(item::drawerHandle));
             EXPECT_TRUE(game.hintRetired(12));
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 2);
         }},
        {"the handle fitted on the glue",
         [](GameHarness& game) {
             openDrawerScene(game);
             game.click(std::string(kDrawer) + "/glue_link"); // the glue alone does nothing
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2);
             // Dropping the handle on the glue moves the drawer to frame 3 (shut with its knob)
             // and uses the handle up.
             game.dropItem(item::drawerHandle, std::string(kDrawer) + "/glue_link");
             EXPECT_TRUE(played(game, "handle_on_drawer"));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 3);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::drawerHandle));
             EXPECT_TRUE(game.hintRetired(13));
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 3);
             // Fitting the knob also sets the room-level key::kitchenCupboard to 2, so the room's
             // FS_kitchenCupboard clip shows the knob after re-entry.
             EXPECT_EQ(game.progressFrame(key::kitchenCupboard), 2);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             EXPECT_EQ(movieClip(game, "scene/FS_kitchenCupboard")->currentFrame(), 2) << "the knob shows in the room";
         }},
        {"the drawer opened and left open",
         [](GameHarness& game) {
             openDrawerScene(game);
             game.click(std::string(kDrawer) + "/drawerKnob_link");
             EXPECT_TRUE(played(game, "drawer_open"));
             // Frame 4 is the open drawer with the hammer showing. The stored frame stays 3, so
             // the check's new visit shows it shut again at frame 3.
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 4);
             EXPECT_NE(game.find(std::string(kDrawer) + "/hammer"), nullptr);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 3) << "an open drawer is never stored";
             ASSERT_TRUE(game.gotoScene(scene::KitchenDrawer));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 3);
         }},
        {"the hammer taken, the drawer shut and opened again",
         [](GameHarness& game) {
             openDrawerScene(game);
             game.click(std::string(kDrawer) + "/drawerKnob_link");
             // Taking the hammer stores frame 5 (shut and empty) at once, while the screen keeps
             // frame 4. Closing shows frame 3 and the knob opens it again for this visit only. A
             // new visit reads 5 and has no knob hotspot.
             game.click(std::string(kDrawer) + "/hammer");
             EXPECT_TRUE(game.traced("hammer collected"));
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 5) << "stored shut and empty at once";
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 4) << "still open on screen";
             game.click(std::string(kDrawer) + "/drawer_link");
             EXPECT_TRUE(played(game, "drawer_closed"));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 3) << "shown shut with its knob for this visit";
             game.click(std::string(kDrawer) + "/drawerKnob_link");
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 4);
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 5);
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::hammer));
             EXPECT_TRUE(game.progressFlag("hammer_collected"));
             EXPECT_TRUE(game.hintRetired(14));
             EXPECT_EQ(game.progressFrame("FS_kitchenDrawer"), 5);
             ASSERT_TRUE(game.gotoScene(scene::KitchenDrawer));
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 5);
             EXPECT_EQ(game.find(std::string(kDrawer) + "/drawerKnob_link"), nullptr) << "nothing left to open";
         }},
        {"the cupboard refuses the kitchen key and opens with the small key",
         [](GameHarness& game) {
             // The cupboard door is in the same close-up as the drawer, so openDrawerScene is
             // reused.
             openDrawerScene(game);
             const std::string door = std::string(kCupboard) + "/cupboardDoor_link";
             game.click(door);
             EXPECT_EQ(game.captionText(), text("kitchen7"));
             // The kitchen key is refused with kitchen10, kept, and leaves the cupboard at frame
             // 1. The small key unlocks it, moving it from frame 1 to 2, and is used up. Stored
             // FS_cupboard 2 is what the check reads.
             game.dropItem(item::kitchenKey, door);
             EXPECT_EQ(game.captionText(), text("kitchen10"));
             EXPECT_TRUE(game.hasItem(item::kitchenKey));
             EXPECT_EQ(movieClip(game, kCupboard)->currentFrame(), 1);
             game.dropItem(item::smallKey, door);
             EXPECT_TRUE(played(game, "unlock_small"));
             EXPECT_EQ(movieClip(game, kCupboard)->currentFrame(), 2);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::smallKey));
             EXPECT_TRUE(game.hasItem(item::kitchenKey)) << "kept for the back door";
             EXPECT_TRUE(game.hintRetired(38));
             EXPECT_EQ(game.progressFrame("FS_cupboard"), 2);
         }},
        {"the plunger taken",
         [](GameHarness& game) {
             openDrawerScene(game);
             // The action asserts nothing itself. The check proves the pick-up: the plunger is in
             // the inventory, hint 39 is retired, and after re-entry the plunger clip is hidden.
             game.click(std::string(kCupboard) + "/plunger");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::plunger));
             EXPECT_TRUE(game.hintRetired(39));
             ASSERT_TRUE(game.gotoScene(scene::KitchenDrawer));
             EXPECT_FALSE(movieClip(game, std::string(kCupboard) + "/plunger")->visible()) << "taken for good";
         }},
        {"the sink plunged, left while it drains",
         [](GameHarness& game) {
             openSinkScene(game);
             // Plunging shows frame 2 (draining) but stores frame 3 (empty) at once. Leaving
             // mid-drain, as this step does, therefore still finds the sink drained later.
             game.dropItem(item::plunger, std::string(kWater) + "/water_link");
             EXPECT_TRUE(played(game, "plunging_sink"));
             EXPECT_EQ(movieClip(game, kWater)->currentFrame(), 2);
             EXPECT_EQ(game.progressFrame("FS_sinkWater"), 3) << "stored empty at once";
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::plunger));
             // The room key key::kitchenSink becomes 2 and the room's sink clip shows that frame.
             // The close-up then opens at the stored frame 3 with the crowbar visible.
             EXPECT_EQ(game.progressFrame(key::kitchenSink), 2);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             EXPECT_EQ(movieClip(game, "scene/FS_kitchenSink")->currentFrame(), 2);
             ASSERT_TRUE(game.gotoScene(scene::KitchenSink));
             EXPECT_EQ(movieClip(game, kWater)->currentFrame(), 3);
             EXPECT_TRUE(movieClip(game, std::string(kWater) + "/crowbar")->visible()) << "the crowbar is there";
         }},
        {"the crowbar taken",
         [](GameHarness& game) {
             openSinkScene(game);
             game.click(std::string(kWater) + "/crowbar");
             EXPECT_TRUE(game.traced("crowbar collected"));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::crowbar));
             EXPECT_TRUE(game.progressFlag("crowbar_collected"));
             EXPECT_TRUE(game.hintRetired(40));
         }},
    };
}

} // namespace

// Plays every step in order on one game.
TEST(Kitchen, TheSinkTheDrawerAndTheCupboardGiveTheirItems) { playThrough(kitchenWalk()); }

// Uses the same steps, under the label "kitchen", for the restart-and-resume check.
TEST(Kitchen, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("kitchen", kitchenWalk()); }

TEST(Kitchen, ThePropsRattleAndSpeakAndTheOvenDoorIsNotStored) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Kitchen));
    // The plate and garlic only speak their lines. The garlic and pans leave frame 1 when clicked,
    // and the pans are back at frame 1 within 1000 ms.
    game.click("scene/plate_link");
    EXPECT_EQ(game.captionText(), text("kitchen1"));
    game.click("scene/anim_garlic_link");
    EXPECT_EQ(game.captionText(), text("kitchen2"));
    EXPECT_GT(movieClip(game, "scene/anim_garlic")->currentFrame(), 1) << "the garlic swings";
    game.click("scene/anim_pans_link");
    EXPECT_TRUE(played(game, "rattle_pots"));
    EXPECT_GT(movieClip(game, "scene/anim_pans")->currentFrame(), 1) << "the pans rattle";
    game.runFor(1000);
    EXPECT_EQ(movieClip(game, "scene/anim_pans")->currentFrame(), 1) << "back at rest";

    // Looks the oven clip up again on each call, so after the scene changes below it reads the
    // clip of the current visit.
    const auto oven = [&game] { return movieClip(game, "scene/oven_door"); };
    EXPECT_EQ(oven()->currentFrame(), 1);
    game.click("scene/oven_link");
    EXPECT_TRUE(played(game, "metal_stove_open"));
    EXPECT_EQ(oven()->currentFrame(), 2);
    EXPECT_EQ(game.captionText(), text("kitchen3"));
    // Each click toggles the door: open at frame 2 with kitchen3, then shut at frame 1. The third
    // click opens it again just before leaving, yet re-entry shows frame 1, because the oven's
    // state is not stored.
    game.click("scene/oven_link");
    EXPECT_TRUE(played(game, "metal_stove_closed"));
    EXPECT_EQ(oven()->currentFrame(), 1);
    game.click("scene/oven_link");
    ASSERT_TRUE(game.gotoScene(scene::KitchenMap));
    ASSERT_TRUE(game.gotoScene(scene::Kitchen));
    EXPECT_EQ(oven()->currentFrame(), 1) << "the oven shows shut on every visit";
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

// Pairs each room hotspot with the close-up it must open. The cupboard hotspot leads to
// scene::KitchenDrawer.
TEST(Kitchen, EveryCloseUpOpensFromTheRoomAndGoesBack) {
    struct Case {
        const char* hotspot;
        const char* target;
    };
    const Case cases[] = {
        {"scene/map_link", scene::KitchenMap},
        {"scene/FS_kitchenSink/sink_link", scene::KitchenSink},
        {"scene/FS_kitchenCupboard/cupboard_link", scene::KitchenDrawer},
        {"scene/FS_kitchenDoor/kitchenDoor_link", scene::KitchenDoor},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Marks the map as seen, so its first-visit caption plays no part in this test.
    game.seedFlag("map_first", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        ASSERT_TRUE(game.gotoScene(scene::Kitchen));
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
        game.settleSceneChange();
        ASSERT_EQ(game.currentScene(), c.target);
        // Each close-up's back link names the kitchen, and the progress string "currScene" records
        // the close-up just entered.
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Kitchen));
        EXPECT_EQ(game.progressString("currScene"), std::optional<std::string>(c.target));
    }
    // The drained sink and the fitted knob still open their close-ups.
    game.seedFrame(key::kitchenSink, 2);
    // With the sink drained and the knob fitted (both room keys at 2), the sink and cupboard
    // hotspots, cases[1] and cases[2], must still request their close-ups.
    game.seedFrame(key::kitchenCupboard, 2);
    for (const Case& c : {cases[1], cases[2]}) {
        ASSERT_TRUE(game.gotoScene(scene::Kitchen));
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
        game.settleSceneChange();
    }
}

// An item that is not the one a hotspot takes is refused: it stays, nothing moves, and the
// hotspot's own click still says its line.
TEST(Kitchen, TheWrongItemChangesNothing) {
    // Each row gives the scene, the hotspot, the wrong item, the hotspot's progress key and its
    // own caption line. groundfloor::expectRefused checks each refusal on the same game, one after
    // another.
    const groundfloor::WrongItem cases[] = {
        {scene::KitchenSink, "scene/FS_sinkWater/water_link", item::hammer, "FS_sinkWater", "kitchen5"},
        {scene::KitchenDrawer, "scene/FS_kitchenDrawer/drawer_link", item::plunger, "FS_kitchenDrawer", "kitchen6"},
        {scene::KitchenDrawer, "scene/FS_cupboard/cupboardDoor_link", item::superglue, "FS_cupboard", "kitchen7"},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotspot);
        groundfloor::expectRefused(game, c);
    }
    // After all three refusals the room-level sink and cupboard keys are still at 1.
    EXPECT_EQ(game.progressFrame(key::kitchenSink), 1);
    EXPECT_EQ(game.progressFrame(key::kitchenCupboard), 1);
}

// Staying to watch ends where leaving would: the water drains to the crowbar.
TEST(Kitchen, TheDrainedSinkEndsWithTheCrowbar) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::KitchenSink));
    game.giveItem(item::plunger);
    game.dropItem(item::plunger, "scene/FS_sinkWater/water_link");
    // Staying 1000 ms in the close-up lets the drain reach frame 3 on screen, the same frame that
    // is stored at once when plunging.
    game.runFor(1000);
    EXPECT_EQ(movieClip(game, "scene/FS_sinkWater")->currentFrame(), 3);
    game.click("scene/FS_sinkWater/crowbar");
    EXPECT_TRUE(game.hasItem(item::crowbar));
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

TEST(Kitchen, DustAndTheWindowLightFillTheRoom) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Kitchen));
    game.runFor(500);
    // 500 ms after entering, the room must hold exactly one dust emitter and one light, both
    // parented to the scene clip m_pSceneClip.
    const auto room = currentLocation();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->sceneEffects().dust().size(), 1u);
    ASSERT_EQ(room->sceneEffects().lights().size(), 1u);
    const auto& light = room->sceneEffects().lights().front();
    EXPECT_EQ(light->parent(), static_cast<flash::display::DisplayObjectContainer*>(room->m_pSceneClip.get()));
    EXPECT_EQ(light->__light_image, "CLightGlowImg");
    // The light sits at (985.55, 22) exactly. Its width and height are compared within 0.5 rather
    // than exactly.
    EXPECT_DOUBLE_EQ(light->x(), 985.55);
    EXPECT_DOUBLE_EQ(light->y(), 22);
    EXPECT_NEAR(light->width(), 382.75, 0.5) << "the glow was made before it was sized";
    EXPECT_NEAR(light->height(), 268.05, 0.5);
    EXPECT_FALSE(light->__flicker);
    const auto& dust = room->sceneEffects().dust().front();
    EXPECT_EQ(dust->parent(), static_cast<flash::display::DisplayObjectContainer*>(room->m_pSceneClip.get()));
    // The dust's spawn chance is 10, it allows at most 11 motes, and its gravity is 0.2.
    EXPECT_DOUBLE_EQ(dust->__spawn_chance, 10);
    EXPECT_DOUBLE_EQ(dust->__MaxDustMotes, 11);
    EXPECT_DOUBLE_EQ(dust->__GravityAmt, 0.2);
    game.keepScreenshot("kitchen-room");
}

TEST(Kitchen, TheDrawerWithItsKnobOpensOnTheHammer) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Seeds the drawer at 3 (shut with its knob) and the cupboard at 2 (open). One knob click and
    // two frames should then reach frame 4 with the hammer found and visible.
    game.seedFrame("FS_kitchenDrawer", 3);
    game.seedFrame("FS_cupboard", 2);
    ASSERT_TRUE(game.gotoScene(scene::KitchenDrawer));
    game.click("scene/FS_kitchenDrawer/drawerKnob_link");
    game.runFrames(2);
    EXPECT_EQ(movieClip(game, "scene/FS_kitchenDrawer")->currentFrame(), 4);
    const auto hammer = game.find("scene/FS_kitchenDrawer/hammer");
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->visible());
    game.keepScreenshot("kitchen-drawer-open");
}
