// The moorside and the car, its window, inside and boot, played on the demo data.
#include "engine/input/CMouse.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "tests/locations/grounds/GroundsSteps.h"

using testsupport::GameHarness;
using namespace groundswalk;
using namespace grounds;

namespace {

// The last two constants are trace-text prefixes. tracedCount uses them to count how many times
// the ignition turned and turned back.
const char* const kHanger = "scene/FS_carDoorHanger";
const char* const kIgnition = "scene/FS_carIgnition";
const char* const kKey = "scene/FS_carIgnition/key";
const char* const kBoot = "scene/FS_carBoot";
const char* const kLight = "scene/FS_carLight";
const char* const kTurned = "CFS_carIgnition : onMouseDown :";
const char* const kTurnedBack = "CFS_carIgnition : onMouseUp :";

// From the tests below, the ignition frames are: 1 with no key in, 2 with the key in, 3 while the
// key is held turned, and 4 once it has turned back.
int ignitionShows(GameHarness& game) { return movieClip(game, kIgnition)->currentFrame(); }

// Nine steps in order, from reaching the locked car with the coat hanger to knocking off the boot
// light.
std::vector<Step> moorsideWalk() {
    return {
        {"to the car with the coat hanger; the water, the jetty and the locked door",
         [](GameHarness& game) {
             // The coat hanger is given first. The walk starts in Woodland because Moorside is
             // reached through its moorside link.
             game.giveItem(item::coatHanger);
             ASSERT_TRUE(game.gotoScene(scene::Woodland));
             walk(game, "scene/moorside_link", scene::Moorside);
             game.click("scene/moor_link");
             EXPECT_EQ(game.captionText(), text("moor1"));
             game.click("scene/jetty_link");
             EXPECT_EQ(game.captionText(), text("moor2"));
             game.keepScreenshot("moorside");
             walk(game, "scene/FS_sceneCarWindow/window_link", scene::CarWindow);
             game.click(std::string(kHanger) + "/window_link"); // a bare click through the glass
             // On the locked door, the handle plays car_open and animates, yet 1200 ms later the
             // player is still in CarWindow.
             game.click("scene/handle_link");
             EXPECT_TRUE(played(game, "car_open"));
             EXPECT_TRUE(movieClip(game, "scene/handle")->isPlaying());
             game.runFor(1200);
             EXPECT_EQ(game.currentScene(), scene::CarWindow) << "locked: nothing opens";
         },
         [](GameHarness& game) {
             // After the bare clicks, the hanger is still held and all three car keys still read
             // 1.
             EXPECT_TRUE(game.hasItem(item::coatHanger));
             EXPECT_EQ(game.progressFrame(key::carDoorHanger), 1);
             EXPECT_EQ(game.progressFrame(key::sceneCarWindow), 1);
             EXPECT_EQ(game.progressFrame(key::carBootDoor), 1);
         }},
        {"the coat hanger through the window lifts the lock",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarWindow));
             // The hanger dropped through the window is consumed. The lock clip plays frame 2 and
             // rests on 3 after 900 ms, and frame 3 is also what gets stored.
             game.dropItem(item::coatHanger, std::string(kHanger) + "/window_link");
             EXPECT_TRUE(played(game, "coathanger_unlock"));
             EXPECT_EQ(movieClip(game, kHanger)->currentFrame(), 2);
             game.runFor(900);
             EXPECT_EQ(movieClip(game, kHanger)->currentFrame(), 3);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::coatHanger));
             EXPECT_TRUE(game.hintRetired(72));
             EXPECT_EQ(game.progressFrame(key::carDoorHanger), 3);
         }},
        {"the handle pulled twice: the car opens and is entered once",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarWindow));
             // The entry count is taken first so that a double entry would show. The first handle
             // pull on the unlocked door stores 2 for both the window picture and the boot-side
             // door at once.
             const long entries = tracedCount(game, "switch to CCarInt_scene");
             game.click("scene/handle_link");
             EXPECT_EQ(game.progressFrame(key::sceneCarWindow), 2);
             EXPECT_EQ(game.progressFrame(key::carBootDoor), 2);
             game.runFor(400);
             // The second pull comes 400 ms after the first. 900 ms after the first pull the
             // player is still at the window, and by 1100 ms CarInt is requested. Only one switch
             // may be traced even after a further 1500 ms.
             game.click("scene/handle_link");
             game.runFor(500);
             EXPECT_EQ(game.currentScene(), scene::CarWindow);
             game.runFor(200);
             EXPECT_EQ(game.requestedScene(), scene::CarInt);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::CarInt);
             game.runFor(1500);
             EXPECT_EQ(tracedCount(game, "switch to CCarInt_scene"), entries + 1) << "one way in";
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::sceneCarWindow), 2);
             ASSERT_TRUE(game.gotoScene(scene::Moorside));
             // With sceneCarWindow at 2, the moorside window link requests CarInt directly and
             // skips the window close-up.
             game.click("scene/FS_sceneCarWindow/window_link");
             EXPECT_EQ(game.requestedScene(), scene::CarInt) << "the window now leads inside";
             game.settleSceneChange();
         }},
        {"the car keys behind the right visor",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarInt));
             // The right visor starts at frame 1. A click turns it to frame 2, where the keys are
             // drawn and can be picked up.
             EXPECT_EQ(movieClip(game, "scene/FS_carBlindR")->currentFrame(), 1);
             game.click("scene/FS_carBlindR/rBlind_link");
             EXPECT_TRUE(played(game, "sun_visor"));
             ASSERT_EQ(movieClip(game, "scene/FS_carBlindR")->currentFrame(), 2);
             EXPECT_TRUE(game.drawn(*game.clip("scene/FS_carBlindR/carKeys")));
             game.keepScreenshot("car-interior-keys");
             game.click("scene/FS_carBlindR/carKeys");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::carKeys));
             EXPECT_TRUE(game.hintRetired(73));
             EXPECT_EQ(game.progressFrame("FS_carBlindR"), 1) << "the visor's place is never kept";
         }},
        {"the keys put in the ignition",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarInt));
             game.click(std::string(kIgnition) + "/ingition_link"); // nothing without the keys
             EXPECT_EQ(ignitionShows(game), 1);
             // Dropping the keys onto the ignition consumes them and shows frame 2, which is also
             // stored.
             game.dropItem(item::carKeys, std::string(kIgnition) + "/ingition_link");
             EXPECT_TRUE(played(game, "car_key_in"));
             EXPECT_EQ(ignitionShows(game), 2);
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::carKeys));
             EXPECT_EQ(game.progressFrame("FS_carIgnition"), 2);
         }},
        {"the key held turned, let go, and taken out again",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarInt));
             ASSERT_EQ(ignitionShows(game), 2);
             // A press, not a click, turns the key to frame 3 and plays car_wont_start. Frames 3
             // and 4 are never stored: FS_carIgnition stays at 2 until the key comes out and then
             // reads 1.
             game.press(kKey);
             EXPECT_EQ(ignitionShows(game), 3);
             EXPECT_TRUE(played(game, "car_wont_start"));
             game.keepScreenshot("car-interior-key-held");
             game.releaseAt(60, 700); // far from the key
             EXPECT_EQ(ignitionShows(game), 4);
             // A click on the ignition with the key turned back plays car_key_out and returns the
             // keys to the inventory.
             game.click(std::string(kIgnition) + "/ingition_link");
             EXPECT_TRUE(played(game, "car_key_out"));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::carKeys));
             EXPECT_EQ(game.progressFrame("FS_carIgnition"), 1);
         }},
        {"the keys open the boot",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Moorside));
             // The boot's bare click speaks caption moor3. The keys dropped there are consumed,
             // carBoot goes to 2 and the moorside boot picture goes to 3 while the light is still
             // on.
             walk(game, "scene/FS_sceneCarBoot/boot_link", scene::CarBoot);
             game.click(std::string(kBoot) + "/bootkey_link");
             EXPECT_EQ(game.captionText(), text("moor3"));
             game.dropItem(item::carKeys, std::string(kBoot) + "/bootkey_link");
             EXPECT_TRUE(played(game, "car_open_boot"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::carKeys));
             EXPECT_EQ(game.progressFrame(key::carBoot), 2);
             EXPECT_EQ(game.progressFrame(key::sceneCarBoot), 3);
         }},
        {"the turpentine taken and journal page 12 read",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarBoot));
             kit::clearJournalPages();
             // The page-reading pattern is the same as in the greenhouse: clear the record, click,
             // then run two frames before the page shows.
             game.click(std::string(kBoot) + "/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 12);
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 12) << "the page is on screen";
             ASSERT_TRUE(game.gotoScene(scene::CarBoot)); // the page closes with the scene
             game.keepScreenshot("car-boot-open");
             game.click(std::string(kBoot) + "/turps");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::turpentine));
             EXPECT_TRUE(game.hintRetired(74));
             ASSERT_TRUE(game.gotoScene(scene::CarBoot));
             const auto turps = game.find(std::string(kBoot) + "/turps");
             // The turpentine may be removed or only hidden after a fresh entry, and either
             // passes.
             EXPECT_TRUE(!turps || !turps->visible()) << "taken for good";
         }},
        {"the boot light knocked off",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CarBoot));
             // The light clip plays frame 2 and rests on 3 after 700 ms. With the boot already
             // open, the moorside picture moves from 3 to 4.
             game.click(std::string(kLight) + "/light_link");
             EXPECT_TRUE(played(game, "light_fall_off"));
             EXPECT_EQ(movieClip(game, kLight)->currentFrame(), 2);
             game.runFor(700);
             EXPECT_EQ(movieClip(game, kLight)->currentFrame(), 3);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::carLight), 3);
             EXPECT_EQ(game.progressFrame(key::sceneCarBoot), 4);
             ASSERT_TRUE(game.gotoScene(scene::Moorside));
             EXPECT_EQ(movieClip(game, "scene/FS_sceneCarBoot")->currentFrame(), 4);
         }},
    };
}

} // namespace

// Plays every step of moorsideWalk on one game, actions then checks.
TEST(Moorside, TheCarFromItsLockedDoorToTheBootLight) { groundfloor::playThrough(moorsideWalk()); }

TEST(Moorside, EveryStepSurvivesStartingTheGameAgain) { groundfloor::resumeAfterEachStep("moorside", moorsideWalk()); }

TEST(Moorside, TheCarsPlacesLeadWhereTheirPicturesShow) {
    struct Case {
        const char* scene;
        const char* key;
        int frame;
        const char* hotspot;
        const char* target;
        const char* back;
    };
    // Each case seeds one key frame, enters a scene, checks the back button and, if a hotspot is
    // given, checks where a click requests. For example, sceneCarWindow 1 sends the window link to
    // CarWindow, while 2 sends it to CarInt. Cases with a null hotspot check only the back button.
    const std::vector<Case> cases{
        {scene::Moorside, key::sceneCarWindow, 1, "scene/FS_sceneCarWindow/window_link", scene::CarWindow,
         scene::Woodland},
        {scene::Moorside, key::sceneCarWindow, 2, "scene/FS_sceneCarWindow/window_link", scene::CarInt,
         scene::Woodland},
        {scene::Moorside, key::sceneCarBoot, 1, "scene/FS_sceneCarBoot/boot_link", scene::CarBoot, scene::Woodland},
        {scene::Moorside, key::sceneCarBoot, 4, "scene/FS_sceneCarBoot/boot_link", scene::CarBoot, scene::Woodland},
        {scene::CarBoot, key::carBootDoor, 1, "scene/FS_carBootDoor/carInt_link", scene::CarWindow, scene::Moorside},
        {scene::CarBoot, key::carBootDoor, 2, "scene/FS_carBootDoor/carInt_link", scene::CarInt, scene::Moorside},
        {scene::CarWindow, key::carDoorHanger, 1, nullptr, nullptr, scene::Moorside},
        {scene::CarInt, key::carBootDoor, 2, nullptr, nullptr, scene::Moorside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << " with " << c.key << " " << c.frame);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(c.key, c.frame);
        ASSERT_TRUE(game.gotoScene(c.scene));
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(c.back));
        if (!c.hotspot) continue;
        game.click(c.hotspot);
        EXPECT_EQ(game.requestedScene(), c.target);
    }
}

// The key turns back exactly once, whichever comes first: the player letting go (anywhere, even
// over another hotspot) or the engine giving up at the end of its sound. And the cycle repeats.
TEST(Moorside, TheIgnitionKeyTurnsBackOnceOnAReleaseOrAtTheEndOfTheSound) {
    struct Case {
        const char* what;
        bool waitForTheSound;
        const char* releaseOn; // a clip to let go on, or none: at a point of the window
        double windowX, windowY;
    };
    // The key is let go on itself, over the horn hotspot, or at a window point given by
    // coordinates. The last case holds the key 2500 ms until the sound ends and only then lets go.
    // Each case runs two rounds, to show the cycle repeats.
    const Case cases[] = {
        {"let go on the key", false, kKey, 0, 0},
        {"let go over the horn", false, "scene/horn_link", 0, 0},
        {"let go at the window's bottom edge", false, nullptr, 40, 1075},
        {"held until the engine gives up", true, kKey, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame("FS_carIgnition", 2);
        ASSERT_TRUE(game.gotoScene(scene::CarInt));
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            // Both counts are taken per round, so each round must add exactly one turn and one
            // turn-back.
            const long before = tracedCount(game, kTurnedBack);
            const long turnsBefore = tracedCount(game, kTurned);
            game.press(kKey);
            ASSERT_EQ(ignitionShows(game), 3);
            game.runFor(300);
            EXPECT_EQ(ignitionShows(game), 3) << "held turned";
            // When the sound has already turned the key back, the later release must not add a
            // second turn-back.
            if (c.waitForTheSound) {
                game.runFor(2500);
                EXPECT_EQ(ignitionShows(game), 4) << "the engine gave up";
            }
            if (c.releaseOn)
                game.release(c.releaseOn);
            else
                game.releaseAt(c.windowX, c.windowY);
            EXPECT_EQ(ignitionShows(game), 4);
            game.runFor(2500); // the sound would have ended by now
            EXPECT_EQ(tracedCount(game, kTurnedBack), before + 1);
            // Letting go over horn_link must not count as a click on the horn.
            EXPECT_FALSE(played(game, "car_horn")) << "a release is no click";
            EXPECT_EQ(game.progressFrame("FS_carIgnition"), 2) << "only shown";
            // A press on the ignition now takes the key out instead of turning it; in again for
            // the next round.
            game.click(std::string(kIgnition) + "/ingition_link");
            // The ignition click takes the key out without tracing another turn, so only the press
            // counted.
            EXPECT_EQ(tracedCount(game, kTurned), turnsBefore + 1) << "not turned again";
            ASSERT_EQ(ignitionShows(game), 1);
            ASSERT_TRUE(game.hasItem(item::carKeys));
            // Putting the keys back in returns the ignition to frame 2 for the next round.
            game.dropItem(item::carKeys, std::string(kIgnition) + "/ingition_link");
            ASSERT_EQ(ignitionShows(game), 2);
        }
    }
}

// Left with the key turned back, the next visit finds it simply in the ignition.
TEST(Moorside, ALaterVisitFindsTheKeyInTheIgnition) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_carIgnition", 2);
    ASSERT_TRUE(game.gotoScene(scene::CarInt));
    // The key is pressed, then the scene changes while it is still held, and the release lands at
    // (300, 300) in Moorside. Because frames 3 and 4 are never stored, the next entry shows frame
    // 2.
    game.press(kKey);
    ASSERT_TRUE(game.gotoScene(scene::Moorside)); // still held while the scene changes
    game.releaseAt(300, 300);
    ASSERT_TRUE(game.gotoScene(scene::CarInt));
    EXPECT_EQ(ignitionShows(game), 2);
    game.press(kKey);
    EXPECT_EQ(ignitionShows(game), 3) << "and it turns again";
    game.release(kKey);
}

// The toys keep nothing: each visit finds the visors up and the glove box shut. The right visor,
// turned down again and again, still offers the keys once.
TEST(Moorside, TheCarsToysPlayAndKeepNothing) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::CarInt));
    // The left visor and glove box change only their clips. The glove box toggles, playing
    // glove_box_open on opening and glove_box_closed on closing.
    game.click("scene/lBlind_link");
    EXPECT_EQ(movieClip(game, "scene/lBlind_mc")->currentFrame(), 2);
    EXPECT_TRUE(played(game, "sun_visor"));
    game.click("scene/gloveBox_link");
    EXPECT_EQ(movieClip(game, "scene/gloveBox")->currentFrame(), 2);
    EXPECT_TRUE(played(game, "glove_box_open"));
    EXPECT_FALSE(played(game, "glove_box_closed"));
    game.click("scene/gloveBox_link");
    EXPECT_EQ(movieClip(game, "scene/gloveBox")->currentFrame(), 1);
    EXPECT_TRUE(played(game, "glove_box_closed"));
    game.click("scene/horn_link");
    EXPECT_TRUE(played(game, "car_horn"));
    // Each of these three toys starts at frame 1, plays after a click and is back at rest within
    // 600 ms.
    for (const auto& [link, toy] :
         std::vector<std::pair<std::string, std::string>>{{"scene/carWindowHandle_link", "scene/windowHandle"},
                                                          {"scene/steeringWheel_link", "scene/wheel_anim"},
                                                          {"scene/gearStick_link", "scene/gear_anim"}}) {
        SCOPED_TRACE(toy);
        EXPECT_EQ(movieClip(game, toy)->currentFrame(), 1) << "at rest until clicked";
        game.click(link);
        game.runFrames(5);
        EXPECT_TRUE(movieClip(game, toy)->isPlaying());
        game.runFor(600);
        EXPECT_EQ(movieClip(game, toy)->currentFrame(), 1) << "back at rest";
        EXPECT_FALSE(movieClip(game, toy)->isPlaying());
    }
    EXPECT_TRUE(played(game, "gear_rattle"));
    // After five clicks the visor still rests on frame 2, and the keys carry exactly one press
    // listener, so repeated turns do not stack pick-ups.
    for (int i = 0; i < 5; ++i) game.click("scene/FS_carBlindR/rBlind_link");
    ASSERT_EQ(movieClip(game, "scene/FS_carBlindR")->currentFrame(), 2);
    EXPECT_EQ(pressListeners(game.clip("scene/FS_carBlindR/carKeys")), 1) << "one pick-up on the keys";

    // Leaving and returning resets the left visor, the glove box and the right visor to frame 1.
    ASSERT_TRUE(game.gotoScene(scene::Moorside));
    ASSERT_TRUE(game.gotoScene(scene::CarInt));
    EXPECT_EQ(movieClip(game, "scene/lBlind_mc")->currentFrame(), 1);
    EXPECT_EQ(movieClip(game, "scene/gloveBox")->currentFrame(), 1);
    EXPECT_EQ(movieClip(game, "scene/FS_carBlindR")->currentFrame(), 1);
}

// The moorside's picture of the boot follows both the boot and its light, whichever comes first.
TEST(Moorside, TheMoorsidesPictureOfTheBootFollowsTheBootAndItsLightInEitherOrder) {
    struct Case {
        const char* what;
        bool lightFirst;
        int afterFirst, afterBoth;
    };
    // With the light knocked off first the picture reads 2, and with the boot opened first it
    // reads 3. Either way, both together give 4.
    const Case cases[] = {{"light, then boot", true, 2, 4}, {"boot, then light", false, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.giveItem(item::carKeys);
        ASSERT_TRUE(game.gotoScene(scene::CarBoot));
        // Wrapping both lambdas in std::function gives them one type, so a single conditional
        // expression can pick either of them to call.
        const std::function<void()> knockLight = [&] { game.click(std::string(kLight) + "/light_link"); };
        const std::function<void()> openBoot = [&] {
            game.dropItem(item::carKeys, std::string(kBoot) + "/bootkey_link");
        };
        (c.lightFirst ? knockLight : openBoot)();
        EXPECT_EQ(game.progressFrame(key::sceneCarBoot), c.afterFirst);
        (c.lightFirst ? openBoot : knockLight)();
        EXPECT_EQ(game.progressFrame(key::sceneCarBoot), c.afterBoth);
        EXPECT_EQ(game.progressFrame(key::carBoot), 2);
        EXPECT_EQ(game.progressFrame(key::carLight), 3);
        ASSERT_TRUE(game.gotoScene(scene::Moorside));
        EXPECT_EQ(movieClip(game, "scene/FS_sceneCarBoot")->currentFrame(), c.afterBoth);
    }
}

// The keys used on the boot first stay in the boot: none are left for the ignition.
TEST(Moorside, KeysUsedOnTheBootFirstLeaveNoneForTheIgnition) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::carKeys);
    ASSERT_TRUE(game.gotoScene(scene::CarBoot));
    // The boot consumes the keys. Afterwards the ignition stays at frame 1 with no key clip, and
    // clicking it gives nothing back.
    game.dropItem(item::carKeys, std::string(kBoot) + "/bootkey_link");
    EXPECT_FALSE(game.hasItem(item::carKeys));
    ASSERT_TRUE(game.gotoScene(scene::CarInt));
    EXPECT_EQ(ignitionShows(game), 1);
    EXPECT_EQ(game.find(kKey), nullptr);
    game.click(std::string(kIgnition) + "/ingition_link");
    EXPECT_EQ(ignitionShows(game), 1);
    EXPECT_FALSE(game.hasItem(item::carKeys));
}

// The hanger also works on the door handle, the other place it leaves the inventory: a locked
// door takes it and unlocks as through the window; an unlocked one leaves it in the bar.
TEST(Moorside, TheCoatHangerOnTheDoorHandleUnlocksOnlyALockedDoor) {
    struct Case {
        const char* what;
        int doorBefore;
        bool taken;
    };
    // A locked door (1) takes the hanger, plays the unlock sound, retires hint 72 and shows frame
    // 2 before resting on 3. An unlocked door (3) keeps the hanger and plays nothing. Either way,
    // the stored frame is 3 and a later handle click requests CarInt.
    const Case cases[] = {{"locked", 1, true}, {"already unlocked", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::carDoorHanger, c.doorBefore);
        game.giveItem(item::coatHanger);
        ASSERT_TRUE(game.gotoScene(scene::CarWindow));
        game.dropItem(item::coatHanger, "scene/handle_link");
        EXPECT_EQ(game.hasItem(item::coatHanger), !c.taken);
        EXPECT_EQ(played(game, "coathanger_unlock"), c.taken);
        EXPECT_EQ(game.hintRetired(72), c.taken);
        EXPECT_EQ(game.progressFrame(key::carDoorHanger), 3);
        EXPECT_EQ(movieClip(game, kHanger)->currentFrame(), c.taken ? 2 : 3);
        game.runFor(900);
        EXPECT_EQ(movieClip(game, kHanger)->currentFrame(), 3);
        game.click("scene/handle_link");
        game.runFor(1100);
        EXPECT_EQ(game.requestedScene(), scene::CarInt) << "the door opens";
    }
}

// Only the items each lock takes: anything else is not important and changes nothing.
TEST(Moorside, TheCarsLocksTakeOnlyTheirOwnItems) {
    struct Case {
        const char* scene;
        const char* hotspot;
        const char* item;
        const char* key;
        const char* caption; // what a bare click there says, if anything
    };
    // Each case drops the wrong item on one lock. The item must be kept and the lock's key must
    // stay at 1. Only the boot keyhole shows a caption (moor3); the other locks leave the caption
    // empty.
    const Case cases[] = {
        {scene::CarWindow, "scene/FS_carDoorHanger/window_link", item::carKeys, key::carDoorHanger, nullptr},
        {scene::CarWindow, "scene/handle_link", item::carKeys, key::carDoorHanger, nullptr},
        {scene::CarInt, "scene/FS_carIgnition/ingition_link", item::coatHanger, "FS_carIgnition", nullptr},
        {scene::CarBoot, "scene/FS_carBoot/bootkey_link", item::coatHanger, key::carBoot, "moor3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene(c.scene));
        game.giveItem(c.item);
        game.dropItem(c.item, c.hotspot);
        EXPECT_TRUE(game.traced("this is not important"));
        EXPECT_TRUE(game.hasItem(c.item));
        EXPECT_EQ(game.progressFrame(c.key), 1);
        EXPECT_EQ(game.captionText(), c.caption ? text(c.caption) : std::string());
    }
}
