// The child's bedroom door, the bedroom and the jack-in-the-box, played on the demo data.
#include "engine/CMainTimer.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSound.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/childroom/CChildBedroom_scene.h"
#include "locations/house/childroom/CFS_jackInBox.h"
#include "locations/house/childroom/CJackInBox_scene.h"
#include "tests/locations/grounds/GroundsSteps.h"
#include "tests/support/PointerPaths.h"

using testsupport::arc;
using testsupport::GameHarness;
using namespace groundswalk;
using namespace house;

namespace {

// These are paths to the padlock and jack-in-the-box clips. Child paths are built by appending
// "/name" to them.
const char* const kLock = "scene/FS_childBedLock";
const char* const kJack = "scene/FS_jackInBox";

// This is null whenever current<CJackInBox_scene>() is null. Checks on m_pJackSong or m_bDown
// therefore only work while the JackInBox scene is on screen.
std::shared_ptr<CFS_jackInBox> jackInBox() {
    const auto scene = current<CJackInBox_scene>();
    return scene ? scene->m_pJack : nullptr;
}

// The child's door handle points left from its pivot; pushed down, it turns anticlockwise.
void pushHandle(GameHarness& game) { game.drag("scene/handle", arc(200, 180, 140)); }

// Holds the button on the crank for about `ms`, then lets go there (the crank may have gone by then).
void crank(GameHarness& game, double ms) {
    // The press and the release both land on (70, 70) in crank_anim's own coordinates, converted
    // to stage coordinates. Between them, runFor keeps the button held for the given game time.
    const auto crankClip = game.clip(std::string(kJack) + "/crank_anim");
    ASSERT_NE(crankClip, nullptr);
    const flash::geom::Point centre = crankClip->localToGlobal({70, 70});
    game.pressAt(centre.x, centre.y);
    game.runFor(ms);
    game.releaseAt(centre.x, centre.y);
}

std::vector<Step> childRoomWalk() {
    return {
        {"the padlock key brought from the clock to the child's door",
         [](GameHarness& game) {
             // The key is given directly, so this walk does not depend on the clock puzzle.
             game.giveItem(item::padlockKey);
             ASSERT_TRUE(game.gotoScene(scene::Landing2));
             walk(game, "scene/FS_childBedDoor/door_link", scene::ChildBedlock);
             // The back link points at Landing2, so backing out of the lock close-up returns to
             // the landing.
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Landing2));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::padlockKey));
             EXPECT_EQ(game.progressFrame("FS_childBedLock"), 1);
         }},
        {"the handle of the padlocked door only rattles",
         [](GameHarness& game) {
             // While the door is padlocked, the handle plays only the locked rattle. After 1200 ms
             // neither the current nor the requested scene has moved, so a locked handle starts no
             // scene change and the door stays on 1.
             ASSERT_TRUE(game.gotoScene(scene::ChildBedlock));
             game.click(std::string(kLock) + "/padlock_link");
             pushHandle(game);
             EXPECT_TRUE(played(game, "childs_door_locked"));
             EXPECT_FALSE(played(game, "child_door_open"));
             game.runFor(1200);
             EXPECT_EQ(game.currentScene(), scene::ChildBedlock);
             EXPECT_EQ(game.requestedScene(), scene::ChildBedlock);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::childBedDoor), 1); }},
        {"the padlock key turned",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ChildBedlock));
             game.dropItem(item::padlockKey, std::string(kLock) + "/padlock_link");
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 2) << "the key turns";
             EXPECT_TRUE(played(game, "childs_door_unlock"));
             // The lock drop is timed: it has not played 700 ms after the key turns, and it has
             // played by 900 ms.
             game.runFor(700);
             EXPECT_FALSE(played(game, "lock_drop"));
             game.runFor(200);
             EXPECT_TRUE(played(game, "lock_drop"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::padlockKey));
             EXPECT_TRUE(game.hintRetired(55));
             // Turning the key uses it up, moves the lock to 3 and the door to 2, and retires hint
             // 55.
             EXPECT_EQ(game.progressFrame("FS_childBedLock"), 3);
             EXPECT_EQ(game.progressFrame(key::childBedDoor), 2);
         }},
        {"the latch opened",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::ChildBedlock));
             game.click(std::string(kLock) + "/latch_link");
             EXPECT_TRUE(played(game, "open_latch"));
             game.keepScreenshot("childroom-door-lock");
         },
         [](GameHarness& game) {
             // Revisiting the scene shows frame 4 restored from progress, not just left on screen
             // from the click.
             EXPECT_EQ(game.progressFrame("FS_childBedLock"), 4);
             ASSERT_TRUE(game.gotoScene(scene::ChildBedlock));
             EXPECT_EQ(movieClip(game, kLock)->currentFrame(), 4);
         }},
        {"the handle opens the door: back on the landing, the door leads in",
         [](GameHarness& game) {
             // Opening the door plays its sound at once. At 900 ms the scene is still the lock,
             // and by 1100 ms Landing2 is requested. The same door link that led to the lock
             // earlier now leads into the bedroom.
             ASSERT_TRUE(game.gotoScene(scene::ChildBedlock));
             pushHandle(game);
             EXPECT_TRUE(played(game, "child_door_open"));
             game.runFor(900);
             EXPECT_EQ(game.currentScene(), scene::ChildBedlock);
             game.runFor(200);
             EXPECT_EQ(game.requestedScene(), scene::Landing2);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Landing2);
             walk(game, "scene/FS_childBedDoor/door_link", scene::ChildBedroom);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::childBedDoor), 2);
             EXPECT_EQ(game.progressFrame(key::sceneJackBox), 1);
         }},
        {"the square crank put in the box",
         [](GameHarness& game) {
             // The crank is given directly. Clicking the hole first checks that, without the
             // crank, the box stays on frame 1.
             game.giveItem(item::squareCrank);
             ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
             walk(game, "scene/FS_sceneJackBox/jack_link", scene::JackInBox);
             // Nothing happens at the hole without the crank.
             game.click(std::string(kJack) + "/crank_link");
             EXPECT_EQ(movieClip(game, kJack)->currentFrame(), 1);
             game.dropItem(item::squareCrank, std::string(kJack) + "/crank_link");
             EXPECT_TRUE(played(game, "insert_crank"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::squareCrank));
             EXPECT_EQ(game.progressFrame("FS_jackInBox"), 2);
             EXPECT_EQ(game.progressFrame(key::sceneJackBox), 2);
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             // A fresh visit has crank_anim, so the inserted crank is rebuilt from the saved frame
             // 2.
             EXPECT_NE(game.find(std::string(kJack) + "/crank_anim"), nullptr);
         }},
        {"three presses of 1.5 s pop the jack on the third; leaving during the pop keeps it out",
         [](GameHarness& game) {
             // The holds add up: 1.5 s plays the tune, and the release clears m_pJackSong. After 3
             // s in all, the box is still on 2. The third press brings the total to 4.5 s, which
             // pops the jack to frame 3 and removes crank_link. The step then leaves at once,
             // while the jack is still popping.
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             crank(game, 1500);
             EXPECT_TRUE(played(game, "jack_in_the_box_tune"));
             EXPECT_EQ(jackInBox()->m_pJackSong, nullptr) << "the tune stops with the release";
             game.runFor(1000);
             crank(game, 1500);
             EXPECT_FALSE(jackInBox()->m_bDown);
             EXPECT_EQ(movieClip(game, kJack)->currentFrame(), 2) << "3 s in all is not enough";
             EXPECT_FALSE(played(game, "jack_in_the_box_appear"));
             game.runFor(1000);
             crank(game, 1500);
             EXPECT_TRUE(played(game, "jack_in_the_box_appear"));
             EXPECT_EQ(movieClip(game, kJack)->currentFrame(), 3) << "the jack is popping out";
             game.keepScreenshot("childroom-jack-popping");
             EXPECT_EQ(jackInBox()->m_pJackSong, nullptr);
             EXPECT_EQ(game.find(std::string(kJack) + "/crank_link"), nullptr);
             ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
         },
         [](GameHarness& game) {
             // Even though the scene was left mid-pop, the box is saved as 4 and the bedroom's
             // mirror as 3. The next visit shows the jack out on frame 4.
             EXPECT_TRUE(game.hintRetired(56));
             EXPECT_EQ(game.progressFrame("FS_jackInBox"), 4);
             EXPECT_EQ(game.progressFrame(key::sceneJackBox), 3);
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             EXPECT_EQ(movieClip(game, kJack)->currentFrame(), 4) << "the jack is out";
         }},
        {"the tape taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             game.click(std::string(kJack) + "/tape");
             EXPECT_TRUE(played(game, "tape_rip"));
         },
         [](GameHarness& game) {
             // Taking the tape retires hint 57 and moves the mirror to 4. Hint 58 waits for the
             // crank.
             EXPECT_TRUE(game.hasItem(item::tape));
             EXPECT_TRUE(game.hintRetired(57));
             EXPECT_FALSE(game.hintRetired(58)) << "the vice still needs the crank";
             EXPECT_EQ(game.progressFrame(key::sceneJackBox), 4);
         }},
        {"the crank taken back",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             game.click(std::string(kJack) + "/crankItem");
         },
         [](GameHarness& game) {
             // Taking the crank back retires hint 58 and puts both the box and the mirror on 5. A
             // revisit no longer shows crankItem.
             EXPECT_TRUE(game.hasItem(item::squareCrank));
             EXPECT_TRUE(game.hintRetired(58));
             EXPECT_EQ(game.progressFrame("FS_jackInBox"), 5);
             EXPECT_EQ(game.progressFrame(key::sceneJackBox), 5);
             ASSERT_TRUE(game.gotoScene(scene::JackInBox));
             EXPECT_EQ(game.find(std::string(kJack) + "/crankItem"), nullptr);
         }},
    };
}

} // namespace

// Plays every step in order in one game.
TEST(ChildRoom, FromThePadlockToTheTapeAndTheCrank) { groundfloor::playThrough(childRoomWalk()); }

// Checks that the game can be started again after each step and carry on from there.
TEST(ChildRoom, EveryStepSurvivesStartingTheGameAgain) {
    groundfloor::resumeAfterEachStep("childroom", childRoomWalk());
}

// Either order of taking the tape and the crank ends with the bedroom's box on 5; once the vice is
// open the crank stays in the box.
TEST(ChildRoom, TheTapeAndTheCrankInEitherOrderLeaveTheBedroomsBoxOnFive) {
    // viceOpen is seeded into "vice_open". The mirror lists the bedroom box's expected frame after
    // each click. crankHeld and hint58 give the expected end state.
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        double viceOpen;
        std::vector<int> mirror; // the bedroom's box after each click
        bool crankHeld;
        bool hint58;
    };
    // Crank first sets the mirror to 6, then the tape brings it to 5. Tape first gives 4, then 5.
    // With the vice open, clicking crankItem leaves the mirror on 3 and the crank is not taken,
    // yet hint 58 still retires and the tape makes it 4.
    const std::vector<Case> cases{
        {"tape, then crank", {"tape", "crankItem"}, 0, {4, 5}, true, true},
        {"crank, then tape", {"crankItem", "tape"}, 0, {6, 5}, true, true},
        {"the vice open: the crank stays", {"crankItem", "tape"}, 1, {3, 4}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // Each case starts a fresh game seeded to the state the walk reaches right after the pop:
        // the box on 4 and the bedroom's mirror on 3.
        game.seedFrame("FS_jackInBox", 4);
        game.seedFrame(key::sceneJackBox, 3);
        game.seedNumber("vice_open", c.viceOpen);
        ASSERT_TRUE(game.gotoScene(scene::JackInBox));
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            game.click(std::string(kJack) + "/" + c.clicks[i]);
            EXPECT_EQ(game.progressFrame(key::sceneJackBox), c.mirror[i]) << c.clicks[i];
        }
        EXPECT_TRUE(game.hasItem(item::tape));
        EXPECT_EQ(game.hasItem(item::squareCrank), c.crankHeld);
        EXPECT_EQ(game.hintRetired(58), c.hint58);
        // The bedroom's box clip shows the last mirror value, so the two scenes agree.
        ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
        EXPECT_EQ(movieClip(game, "scene/FS_sceneJackBox")->currentFrame(), c.mirror.back());
    }
}

TEST(ChildRoom, TheMonkeyShakesItsTambourineTwiceAndIgnoresClicksUntilItRests) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The door is seeded to 2, the value it has once opened in the walk.
    game.seedFrame(key::childBedDoor, 2);
    ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
    const auto monkey = movieClip(game, "scene/monkey_anim");
    // The monkey rests for 5 frames untouched. After a click, the tambourine sounds between 200
    // and 300 ms.
    game.runFrames(5);
    EXPECT_EQ(monkey->currentFrame(), 1) << "still until clicked";
    game.click("scene/monkey_link");
    game.runFor(200);
    EXPECT_FALSE(played(game, "tambourine"));
    game.runFor(100);
    EXPECT_TRUE(played(game, "tambourine"));
    const int before = monkey->currentFrame();
    ASSERT_GT(before, 1);
    // A click during the shake neither rewinds the frame nor adds shakes. After 800 ms more, the
    // sound has played exactly twice in total, and the monkey is stopped on frame 1.
    game.click("scene/monkey_link");
    EXPECT_GE(monkey->currentFrame(), before) << "a click while it shakes does not start it again";
    game.runFor(800);
    EXPECT_EQ(timesPlayed(game, "tambourine"), 2) << "the click while it shook added no shakes";
    EXPECT_EQ(monkey->currentFrame(), 1) << "back at rest";
    EXPECT_FALSE(monkey->isPlaying());
    // Back at rest, a click starts it again.
    game.click("scene/monkey_link");
    game.runFrames(3);
    EXPECT_GT(monkey->currentFrame(), 1) << "at rest it shakes again";

    // The shelf shows caption childbed1, the journal link opens page 8, and the visit raises no
    // warnings.
    game.click("scene/shelf_link");
    EXPECT_EQ(game.captionText(), text("childbed1"));
    game.click("scene/journal_link");
    EXPECT_EQ(game.journalPage(), 8);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(ChildRoom, TheBedroomHasItsDustAndTwoGlows) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
    const auto bedroom = current<CChildBedroom_scene>();
    ASSERT_NE(bedroom, nullptr);
    // The demo data gives one dust effect and two lights. The positions and heights checked here
    // come from that data.
    ASSERT_EQ(bedroom->sceneEffects().dust().size(), 1u);
    const auto& lights = bedroom->sceneEffects().lights();
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_DOUBLE_EQ(lights[0]->x(), 382);
    EXPECT_DOUBLE_EQ(lights[1]->y(), 82.15);
    EXPECT_NEAR(lights[1]->height(), 362.75, 1e-6);
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Landing2));
    game.keepScreenshot("childroom-bedroom");
    game.click("scene/blocktoy_link");
    // The block toy link only requests the scene; no change is settled here.
    EXPECT_EQ(game.requestedScene(), scene::BlockToy);
}

TEST(ChildRoom, TheDollBlinksJustAfterEveryTenSeconds) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::JackInBox));
    const auto scene = current<CJackInBox_scene>();
    ASSERT_NE(scene, nullptr);
    const auto eyes = movieClip(game, "scene/dollEyes");
    game.runFrames(2);
    // The blink counter has already advanced over the first two frames. Running 600 minus that
    // count brings it to 600, which the test treats as ten seconds. For example, with a start of 2
    // it runs 598 more frames. The eyes are still open there, blink two frames later with the
    // counter reset below 5, and are open again 30 frames after that.
    const int start = scene->m_nBlinkCount;
    game.runFrames(600 - start);
    EXPECT_EQ(eyes->currentFrame(), 1) << "ten seconds: not yet";
    game.runFrames(2);
    EXPECT_GT(eyes->currentFrame(), 1) << "just past ten seconds it blinks";
    EXPECT_LT(scene->m_nBlinkCount, 5) << "and the count starts again";
    game.runFrames(30);
    EXPECT_EQ(eyes->currentFrame(), 1) << "the eyes open again and stay";
    game.click("scene/doll_link");
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

// The crank's listeners and the tune go with the state: nothing answers a press after the pop,
// and nothing is left behind when the player leaves while holding it.
TEST(ChildRoom, LeavingWhileHoldingTheCrankStopsTheTuneAndItsListeners) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The box is seeded with the crank in (2), so crank_anim listens for presses straight away.
    game.seedFrame("FS_jackInBox", 2);
    ASSERT_TRUE(game.gotoScene(scene::JackInBox));
    const auto crankClip = game.clip(std::string(kJack) + "/crank_anim");
    // Capturing crankClip by reference keeps this check on the same clip after the scene has been
    // left.
    const auto listensToCrank = [&crankClip] { return pressListeners(crankClip) > 0; };
    ASSERT_TRUE(listensToCrank());
    game.press(std::string(kJack) + "/crank_anim");
    game.runFor(500);
    ASSERT_NE(jackInBox()->m_pJackSong, nullptr);
    // The pointer is kept before leaving, because jackInBox() gives null once JackInBox is no
    // longer the current scene.
    const auto song = jackInBox()->m_pJackSong;
    ASSERT_TRUE(game.gotoScene(scene::ChildBedroom));
    EXPECT_FALSE(song->isPlaying()) << "the tune ends with the scene";
    EXPECT_FALSE(listensToCrank());
    // This release comes after the scene change. Progress is still 2, so the half-second of
    // cranking is not saved and the count restarts at the next visit.
    game.releaseAt(10, 10);
    EXPECT_EQ(game.progressFrame("FS_jackInBox"), 2) << "the count starts again at the next visit";
}
