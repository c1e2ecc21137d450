// The kitchen's boarded back door: nails, planks, the lock and the way into the garden, played on
// the demo data.
#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <array>

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

constexpr const char* kLock = "scene/FS_kitchenDoorKey";
constexpr const char* kHandleLink = "scene/FS_kitchenDoorKey/doorHandle_link";
// The six nails in index order. Tests seed the first five to leave nail6 as the last one in.
constexpr std::array<const char*, 6> kNails{"nail1", "nail2", "nail3", "nail4", "nail5", "nail6"};

std::string nailLink(const std::string& nail) { return "scene/" + nail + "/nail_link"; }

// Counts trace lines that contain text as a substring. It is used to prove a log line appeared
// exactly once.
int countTraces(const GameHarness& game, const std::string& text) {
    return static_cast<int>(std::count_if(game.traces().begin(), game.traces().end(), [&text](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// Into the close-up from the kitchen; through the cellar first when the inventory bar is hidden
// (a game started again on its saves), since the hammer is chosen there.
void openDoorScene(GameHarness& game) {
    if (!CG::gui->m_pGuiClip->visible()) {
        ASSERT_TRUE(game.gotoScene(scene::Cellar));
    }
    // Only goes to the kitchen when not already there, for example after the detour through the
    // cellar.
    if (game.currentScene() != scene::Kitchen) {
        ASSERT_TRUE(game.gotoScene(scene::Kitchen));
    }
    game.click("scene/FS_kitchenDoor/kitchenDoor_link");
    // The door click only requests the close-up, so the request is checked first and the change is
    // settled before the current scene is asserted.
    EXPECT_EQ(game.requestedScene(), scene::KitchenDoor);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene::KitchenDoor);
}

// Selects the hammer before every click. The hammer stays selected after a pull anyway, but
// reselecting keeps the helper working after the selection has been cleared.
void pullNail(GameHarness& game, const std::string& nail) {
    game.selectItem(item::hammer);
    game.click(nailLink(nail));
}

// The handle is a child of the lock clip. Tests check its frame range: 2 to 9 for the rattle, 10
// and above for opening.
int handleFrame(GameHarness& game) { return movieClip(game, std::string(kLock) + "/doorHandle")->currentFrame(); }

// Door steps that build on each other. Nails 3 and 4 free the middle plank, which lets the key
// reach the lock, and the last four nails then free the door.
std::vector<Step> doorWalk() {
    return {
        {"the hammer and the kitchen key in hand, the vase smashed already",
         [](GameHarness& game) {
             // Seeding the vase as smashed means the hammer has no use left, so the last nail
             // takes it away.
             game.seedFrame(key::prelobbyVase, 2);
             game.giveItem(item::hammer);
             game.giveItem(item::kitchenKey);
             ASSERT_TRUE(game.gotoScene(scene::Cellar)); // shows the inventory bar
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
         },
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             // All three planks on the kitchen's own view start at frame 1.
             for (const char* plank : {"scene_plankTop", "scene_plankMid", "scene_plankBot"})
                 EXPECT_EQ(movieClip(game, std::string("scene/FS_kitchenDoor/") + plank)->currentFrame(), 1);
         }},
        {"a plank is nailed tight, the lock is behind it, the handle rattles",
         [](GameHarness& game) {
             openDoorScene(game);
             // With the middle plank nailed in place, a plank click gives caption kitchen8, and
             // the key dropped on the handle is refused: it stays in the inventory and the lock
             // stays at frame 1.
             game.click("scene/plankMid/plank_link");
             EXPECT_EQ(game.captionText(), text("kitchen8"));
             game.selectItem(item::kitchenKey);
             game.click(kHandleLink);
             EXPECT_TRUE(game.hasItem(item::kitchenKey)) << "the key cannot reach the lock";
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 1);
             // A plain click on the locked handle rattles it, shows caption kitchen9 and plays the
             // locked sound.
             game.click(kHandleLink);
             EXPECT_TRUE(played(game, "generic_door_locked"));
             EXPECT_GE(handleFrame(game), 2) << "plays from \"handle_rattle\"";
             EXPECT_LE(handleFrame(game), 9);
             EXPECT_EQ(game.captionText(), text("kitchen9"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_kitchenDoorKey"), 1);
             EXPECT_TRUE(game.hasItem(item::kitchenKey));
         }},
        {"the middle plank's nails pulled one after the other, left while they come out",
         [](GameHarness& game) {
             openDoorScene(game);
             pullNail(game, "nail3");
             EXPECT_TRUE(game.traced("removing nail nail3"));
             EXPECT_EQ(movieClip(game, "scene/nail3")->currentFrame(), 2);
             // The clip is still at frame 2, but the nail is stored as out at once, so leaving
             // mid-pull keeps it out.
             EXPECT_EQ(game.progressFrame("nail3"), 3) << "stored out when the pull starts";
             EXPECT_EQ(game.selectedItem(), std::optional<std::string>(item::hammer)) << "kept for the next nail";
             // No reselect is needed here: the hammer is still selected from nail3.
             game.click(nailLink("nail4"));
             // Each nail its own sound, so both are heard.
             EXPECT_TRUE(played(game, "pull_nail_nail3"));
             EXPECT_TRUE(played(game, "pull_nail_nail4"));
             // This is plankStep's CountAsDown case. Both nails are coming out, so the plank clip
             // stays at 1 while its stored frame is already 3.
             EXPECT_EQ(movieClip(game, "scene/plankMid")->currentFrame(), 1) << "it falls when the nails are out";
             EXPECT_EQ(game.progressFrame("plankMid"), 3) << "but counts as down already";
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("nail3"), 3);
             EXPECT_EQ(game.progressFrame("nail4"), 3);
             EXPECT_EQ(game.progressFrame("plankMid"), 3);
             // The kitchen view has its own plank keys: the middle one moves to 2, the top one
             // stays at 1.
             EXPECT_EQ(game.progressFrame(key::scenePlankMid), 2);
             EXPECT_EQ(game.progressFrame(key::scenePlankTop), 1);
             EXPECT_TRUE(game.hasItem(item::hammer));
             // Two of six nails out must not mark the planks as removed.
             EXPECT_NE(game.progressNumber(key::kitchenPlanksRemoved), 1);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             EXPECT_EQ(movieClip(game, "scene/FS_kitchenDoor/scene_plankMid")->currentFrame(), 2);
             EXPECT_EQ(movieClip(game, "scene/FS_kitchenDoor/scene_plankTop")->currentFrame(), 1);
             ASSERT_TRUE(game.gotoScene(scene::KitchenDoor));
             // On return, the middle plank shows as down and the pulled nail no longer has a
             // hotspot.
             EXPECT_EQ(movieClip(game, "scene/plankMid")->currentFrame(), 3);
             EXPECT_EQ(game.find("scene/nail3/nail_link"), nullptr);
         }},
        {"the lock opened before the other planks are off",
         [](GameHarness& game) {
             openDoorScene(game);
             // With the middle plank down, the key is accepted: it unlocks, and the lock is stored
             // as frame 4 while its clip is only at 3.
             game.selectItem(item::kitchenKey);
             game.click(kHandleLink);
             EXPECT_TRUE(played(game, "unlock_twice"));
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 3);
             EXPECT_EQ(game.progressFrame("FS_kitchenDoorKey"), 4) << "stored unlocked at once";
             // A handle click while the key still turns plays the handle sound from frame 10 on
             // and keeps caption kitchen9.
             game.click(kHandleLink);
             EXPECT_TRUE(played(game, "door_handle"));
             EXPECT_GE(handleFrame(game), 10) << "plays from \"handle_open\"";
             EXPECT_EQ(game.captionText(), text("kitchen9")) << "the key is still turning";
             game.runFor(800);
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 4);
             // Unlocked but still boarded: after 1.5 s the scene has not changed and kitchenDoor
             // stays at 1.
             game.click(kHandleLink);
             game.runFor(1500);
             EXPECT_EQ(game.currentScene(), scene::KitchenDoor) << "the planks still hold the door";
             EXPECT_EQ(game.progressFrame(key::kitchenDoor), 1);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::kitchenKey));
             EXPECT_TRUE(game.hintRetired(25));
             EXPECT_EQ(game.progressFrame("FS_kitchenDoorKey"), 4);
         }},
        {"the other four nails pulled, staying to watch the planks fall",
         [](GameHarness& game) {
             openDoorScene(game);
             // With nail6 still in, the hammer stays and hint 24 is not yet retired.
             for (const char* nail : {"nail1", "nail2", "nail5"}) pullNail(game, nail);
             EXPECT_TRUE(game.hasItem(item::hammer));
             EXPECT_FALSE(game.hintRetired(24));
             pullNail(game, "nail6");
             // The planks count as removed as soon as the last nail's pull starts, not when it
             // ends.
             EXPECT_EQ(game.progressNumber(key::kitchenPlanksRemoved), 1) << "from the last nail's start";
             EXPECT_TRUE(game.traced("remove hammer"));
             EXPECT_FALSE(game.hasItem(item::hammer)) << "the vase was smashed: no use left";
             // Two seconds let every plank finish falling and every nail reach frame 3.
             game.runFor(2000);
             for (const char* plank : {"plankTop", "plankMid", "plankBot"})
                 EXPECT_EQ(movieClip(game, std::string("scene/") + plank)->currentFrame(), 3) << plank;
             for (const char* nail : kNails)
                 EXPECT_EQ(movieClip(game, std::string("scene/") + nail)->currentFrame(), 3);
             EXPECT_TRUE(game.traced(" nail is gone... "));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hintRetired(24));
             EXPECT_EQ(game.progressNumber(key::kitchenPlanksRemoved), 1);
             for (const char* key : {"plankTop", "plankMid", "plankBot"}) EXPECT_EQ(game.progressFrame(key), 3);
             for (const char* key : {key::scenePlankTop, key::scenePlankMid, key::scenePlankBot})
                 EXPECT_EQ(game.progressFrame(key), 2);
             EXPECT_FALSE(game.hasItem(item::hammer));
         }},
        {"the door opened, back in the kitchen, on into the garden",
         [](GameHarness& game) {
             openDoorScene(game);
             // Every nail and plank is out and the lock is open, so this click opens the door and
             // stores kitchenDoor as 2 at once.
             game.click(kHandleLink);
             EXPECT_TRUE(played(game, "generic_door_open"));
             EXPECT_EQ(game.progressFrame(key::kitchenDoor), 2);
             // The door swings first: the scene is unchanged at 500 ms, and the Kitchen request
             // appears by 1200 ms.
             game.runFor(500);
             EXPECT_EQ(game.currentScene(), scene::KitchenDoor) << "the door swings for a second first";
             game.runFor(700);
             EXPECT_EQ(game.requestedScene(), scene::Kitchen);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Kitchen);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::kitchenDoor), 2);
             ASSERT_TRUE(game.gotoScene(scene::Kitchen));
             EXPECT_EQ(movieClip(game, "scene/FS_kitchenDoor")->currentFrame(), 2);
             // Once the door is open, its link is gone and toGarden_link leads on to the grounds
             // garden.
             EXPECT_EQ(game.find("scene/FS_kitchenDoor/kitchenDoor_link"), nullptr);
             game.click("scene/FS_kitchenDoor/toGarden_link");
             EXPECT_EQ(game.requestedScene(), grounds::scene::Garden);
             game.settleSceneChange();
         }},
    };
}

} // namespace

TEST(KitchenDoor, NailsPlanksLockAndHandleOpenTheWayToTheGarden) { playThrough(doorWalk()); }

TEST(KitchenDoor, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("kitchen-door", doorWalk()); }

// The hammer is also for the prelobby vase: it leaves at the last nail only when the vase is done.
TEST(KitchenDoor, TheLastNailTakesTheHammerOnlyWhenTheVaseIsSmashed) {
    // vase is the prelobby vase's seeded frame. hammerKept is whether the hammer should survive
    // the last nail.
    struct Case {
        int vase;
        bool hammerKept;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE("vase " + std::to_string(c.vase));
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::prelobbyVase, c.vase);
        // The first five nails are seeded as out, so nail6 is the only one left.
        for (int i = 0; i < 5; ++i) game.seedFrame(kNails[i], 3);
        game.giveItem(item::hammer);
        // Visiting the cellar shows the inventory bar, so openDoorScene goes straight to the
        // kitchen.
        ASSERT_TRUE(game.gotoScene(scene::Cellar));
        openDoorScene(game);
        pullNail(game, "nail6");
        EXPECT_EQ(game.progressNumber(key::kitchenPlanksRemoved), 1);
        EXPECT_TRUE(game.hintRetired(24));
        EXPECT_EQ(game.hasItem(item::hammer), c.hammerKept);
        // The selection is cleared in both cases, whether or not the hammer itself is kept.
        EXPECT_FALSE(game.selectedItem().has_value()) << "no nail left to keep it selected for";
    }
}

// An item that is not the one a hotspot takes is refused: it stays, nothing moves, and the
// hotspot's own click still runs.
TEST(KitchenDoor, TheWrongItemChangesNothing) {
    struct Case {
        const char* hotspot;
        const char* item;
        const char* key; // the object that must not move
        const char* caption;
    };
    // Each case drops the wrong item on a hotspot. A nullptr caption means that hotspot's click
    // shows no caption to check.
    const Case cases[] = {
        {"scene/nail1/nail_link", item::crowbar, "nail1", nullptr},
        {"scene/plankTop/plank_link", item::hammer, "plankTop", "kitchen8"},
        {kHandleLink, item::hammer, "FS_kitchenDoorKey", "kitchen9"},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // A fresh game jumps straight into the close-up, with every nail, plank and the lock at frame
    // 1.
    ASSERT_TRUE(game.gotoScene(scene::KitchenDoor));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        // The item is given before each drop, so the hasItem check proves the refused item was not
        // consumed.
        game.giveItem(c.item);
        game.dropItem(c.item, c.hotspot);
        EXPECT_TRUE(game.hasItem(c.item));
        EXPECT_EQ(game.progressFrame(c.key), 1);
        if (c.caption) {
            EXPECT_EQ(game.captionText(), text(c.caption));
        }
    }
    // After all three refusals, no nail has moved and no plank was counted.
    for (const char* nail : kNails) EXPECT_EQ(game.progressFrame(nail), 1);
    EXPECT_EQ(game.progressNumber(key::kitchenPlanksRemoved), 0);
    EXPECT_TRUE(game.traced("this is not important"));
}

// Regression: a click on any nail while a plank fell started the fall again from its first frame.
TEST(KitchenDoor, AFallingPlankIsNotStartedAgainByAnotherNail) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::hammer);
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    openDoorScene(game);
    // nail1 and nail2 are pulled back to back. The loop below then waits for plankTop to fall.
    pullNail(game, "nail1");
    pullNail(game, "nail2");
    // Until both pulls end and the plank is falling.
    for (int i = 0; i < 120 && movieClip(game, "scene/plankTop")->currentFrame() != 2; ++i) game.runFrames(1);
    ASSERT_EQ(movieClip(game, "scene/plankTop")->currentFrame(), 2);
    game.runFrames(6);
    // The fall has run six frames. The next check needs the anim frame to keep rising past this
    // value after the nail click.
    const int fallen = movieClip(game, "scene/plankTop/anim")->currentFrame();
    ASSERT_GT(fallen, 1);
    game.keepScreenshot("kitchen-door-plank-falling");
    game.click(nailLink("nail3")); // a plain click on a nail still in
    EXPECT_GT(movieClip(game, "scene/plankTop/anim")->currentFrame(), fallen) << "the fall goes on";
    // Exactly one "removing plank" trace proves the fall was not started a second time.
    EXPECT_EQ(countTraces(game, "removing plank plankTop"), 1);
    game.runFor(1000);
    EXPECT_EQ(movieClip(game, "scene/plankTop")->currentFrame(), 3);
    EXPECT_EQ(game.progressFrame(key::scenePlankTop), 2);
}

// Regression: a second turn of the handle while the door opened asked for the kitchen twice, and
// the second request was refused with a warning.
TEST(KitchenDoor, TurningTheHandleTwiceOpensTheDoorOnce) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Seeds a fully cleared, unlocked door so the first handle click opens it.
    for (const char* nail : kNails) game.seedFrame(nail, 3);
    for (const char* plank : {"plankTop", "plankMid", "plankBot"}) game.seedFrame(plank, 3);
    game.seedFrame("FS_kitchenDoorKey", 4);
    game.seedNumber(key::kitchenPlanksRemoved, 1);
    ASSERT_TRUE(game.gotoScene(scene::KitchenDoor));
    // A quick second turn: its delay would end while the first one's scene change is under way.
    game.click(kHandleLink);
    game.runFor(100);
    game.click(kHandleLink);
    game.runFor(1000);
    EXPECT_EQ(game.requestedScene(), scene::Kitchen);
    game.settleSceneChange();
    game.runFor(1000);
    EXPECT_EQ(game.currentScene(), scene::Kitchen);
    // The trace is matched exactly as the engine writes it.
    EXPECT_FALSE(game.traced("already transistioning"));
    // The streamed message is evaluated only when the assertion fails, so front() is only called
    // when there is a warning to show.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}
