// The telephone by the bed, played on the demo data: its cut cord, the handset, the rotary dial
// turned with the mouse, and the numbers it knows.
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bedroom/CFS_phoneWire.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/house/bedroom/BedroomSteps.h"

using testsupport::GameHarness;
using namespace bedroom;
using namespace groundfloor;
using namespace house;

namespace {

const char* const kWire = "scene/FS_phoneWire";
const char* const kSolutionText = "\"FOXTROT ... LIMA ... ALPHA ... MIKE ... ECHO ...\"";

// A press on the scene's art away from everything on it: the handset is lifted.
void liftHandset(GameHarness& game) {
    const flash::geom::Point p = game.clip("scene")->localToGlobal({60, 60});
    game.clickAt(p.x, p.y);
}

// In the telephone's close-up with the cord mended and the handset lifted.
void atTheLiftedPhone(GameHarness& game) {
    game.seedFrame("FS_phoneWire", 2);
    ASSERT_TRUE(game.gotoScene(scene::Phone));
    liftHandset(game);
    ASSERT_EQ(movieClip(game, kWire)->currentFrame(), CFS_phoneWire::kLifted);
}

// Dials a number the quick way, as the dial reports each hole.
void report(const std::vector<int>& digits) {
    for (const int digit : digits) phone()->onDialled(holeOf(digit));
}

// Runs until the recording in hand has ended (false when it has not within the time).
bool untilSilent(GameHarness& game, double ms = 20000) {
    for (double t = 0; t < ms && phone() && phone()->m_pSound; t += 100) game.runFor(100);
    return phone() && !phone()->m_pSound;
}

std::vector<Step> phoneWalk() {
    return {
        {"to the telephone: the cut cord, and a dial that only tells once that it is dead",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
             game.click("scene/phone_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Phone);
             EXPECT_TRUE(game.traced("solution: 555 791"));
             game.click(std::string(kWire) + "/tape_link");
             EXPECT_EQ(game.captionText(), text("mainbed1"));
             game.runFor(4500);
             dialDigit(game, 5);
             EXPECT_EQ(game.captionText(), text("mainbed2"));
             EXPECT_GT(game.captionAlpha(), 0);
             EXPECT_FALSE(game.traced("dialling")) << "a dead line dials nothing";
             game.runFor(4500);
             dialDigit(game, 5);
             EXPECT_EQ(game.captionAlpha(), 0) << "told only the first time";
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.progressFlag("dial_first"));
             EXPECT_EQ(game.progressFrame("FS_phoneWire"), 1);
             ASSERT_TRUE(game.gotoScene(scene::Phone));
             game.runFor(4500);
             dialDigit(game, 7);
             EXPECT_EQ(game.captionAlpha(), 0) << "once in a game, started again or not";
         }},
        {"the tape mends the cord",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Phone));
             game.giveItem(item::tape); // from the jack-in-the-box
             game.dropItem(item::tape, std::string(kWire) + "/tape_link");
             EXPECT_EQ(movieClip(game, kWire)->currentFrame(), 2);
             EXPECT_TRUE(played(game, "tape_place"));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::tape));
             EXPECT_TRUE(game.hintRetired(62));
             EXPECT_EQ(game.progressFrame("FS_phoneWire"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Phone));
             EXPECT_EQ(movieClip(game, kWire)->currentFrame(), 2);
             EXPECT_EQ(game.find(std::string(kWire) + "/tape_link"), nullptr);
         }},
        {"lifted, and the mirror's number dialled with the mouse: the word spelled over and over",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Phone));
             liftHandset(game);
             EXPECT_EQ(movieClip(game, kWire)->currentFrame(), CFS_phoneWire::kLifted);
             const std::size_t before = game.soundsPlayed().size();
             dialNumber(game, {1, 5, 5, 5, 7, 9, 1});
             ASSERT_NE(phone(), nullptr);
             const auto& kept = phone()->m_aDialled.digits();
             EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), (std::vector<int>{5, 5, 5, 7, 9, 1}));
             EXPECT_TRUE(game.traced("gameComplete!"));
             EXPECT_EQ(game.captionText(), kSolutionText);
             game.runFor(4000);
             // The five pieces, and round again from the first.
             const auto pieces = recordingsSince(game, before);
             EXPECT_GT(pieces.size(), 6u);
             for (std::size_t i = 0; i < pieces.size(); ++i)
                 EXPECT_EQ(pieces[i], "phonetics" + std::to_string(i % 5 + 1)) << i;
             EXPECT_GT(game.captionAlpha(), 0) << "the word stays written";
             // Solved, the phone takes no other number this visit.
             const std::size_t solved = game.soundsPlayed().size();
             dialNumber(game, {9, 9, 9});
             const auto after = recordingsSince(game, solved);
             EXPECT_EQ(std::count(after.begin(), after.end(), "emergency"), 0);
             EXPECT_EQ(game.captionText(), kSolutionText);
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hintRetired(63));
             EXPECT_EQ(game.progressFrame("FS_phoneWire"), 2) << "lifting is never stored";
             ASSERT_TRUE(game.gotoScene(scene::Phone));
             EXPECT_EQ(movieClip(game, kWire)->currentFrame(), 2) << "the handset is down again";
         }},
    };
}

} // namespace

TEST(Phone, FromTheCutCordToTheSpelledWord) { playThrough(phoneWalk()); }

TEST(Phone, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("phone", phoneWalk()); }

TEST(Phone, ACallBlocksDiallingUntilItEndsAndThenANewNumberGoesThrough) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    atTheLiftedPhone(game);
    dialNumber(game, {1, 2, 3});
    EXPECT_TRUE(played(game, "speaking_clock"));
    EXPECT_EQ(game.captionText(), text("phone_speaking_clock"));
    ASSERT_NE(phone()->m_pSound, nullptr) << "the call is still on";
    EXPECT_TRUE(phone()->m_aDialled.digits().empty()) << "a call forgets the digits before it";
    dialNumber(game, {9, 9, 9});
    EXPECT_FALSE(played(game, "emergency")) << "nothing while the call is on";
    EXPECT_TRUE(phone()->m_aDialled.digits().empty());
    ASSERT_TRUE(untilSilent(game));
    game.runFor(1100);
    EXPECT_EQ(game.captionAlpha(), 0) << "the call's caption went with it";
    dialNumber(game, {9, 9, 9});
    EXPECT_TRUE(played(game, "emergency"));
    EXPECT_EQ(game.captionText(), text("phone_emergency"));
}

TEST(Phone, EachNumberItKnowsPlaysItsWholeRecording) {
    const struct {
        std::vector<int> number;
        std::vector<std::string> recordings;
        const char* caption; // none for a read-out
    } cases[] = {
        {{9, 9, 9}, {"emergency"}, "phone_emergency"},
        {{9, 1, 1}, {"emergency"}, "phone_emergency"},
        {{1, 2, 3}, {"speaking_clock"}, "phone_speaking_clock"},
        {{6, 6, 6}, {"german"}, "phone_german"},
        {{8, 1, 4, 5, 6, 3},
         {"phone_lat", "phone_n", "phone_5", "phone_2", "phone_degrees", "phone_2", "phone_5", "phone_dot", "phone_6",
          "phone_1", "phone_7"},
         nullptr},
        {{3, 9, 2, 4, 6, 0},
         {"phone_long", "phone_e", "phone_0", "phone_degrees", "phone_1", "phone_6", "phone_dot", "phone_0", "phone_5",
          "phone_9"},
         nullptr},
        {{4, 4, 4}, {}, nullptr},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.number));
        atTheLiftedPhone(game);
        const std::size_t before = game.soundsPlayed().size();
        report(c.number);
        ASSERT_TRUE(untilSilent(game));
        EXPECT_EQ(recordingsSince(game, before), c.recordings);
        if (c.caption) {
            EXPECT_EQ(game.captionText(), text(c.caption));
        }
        // Free again: the next number goes through.
        report({6, 6, 6});
        EXPECT_NE(phone()->m_pSound, nullptr);
        ASSERT_TRUE(untilSilent(game));
    }
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

// A recording whose file cannot be played is silent and would never end: a missing word is
// skipped, a missing call ends at once, and a word whose pieces are all missing still blocks the
// phone for the visit without trying them again and again.
TEST(Phone, AMissingRecordingNeverLeavesThePhoneWaiting) {
    const struct {
        const char* what;
        std::vector<std::string> missing;
        std::vector<int> number;
        std::vector<std::string> recordings;
        bool blocked; // dialling is still ignored afterwards
    } cases[] = {
        {"a word of a read-out",
         {"phone_n"},
         {8, 1, 4, 5, 6, 3},
         {"phone_lat", "phone_5", "phone_2", "phone_degrees", "phone_2", "phone_5", "phone_dot", "phone_6", "phone_1",
          "phone_7"},
         false},
        {"a recorded call", {"german"}, {6, 6, 6}, {}, false},
        {"every piece of the word",
         {"phonetics1", "phonetics2", "phonetics3", "phonetics4", "phonetics5"},
         {5, 5, 5, 7, 9, 1},
         {},
         true},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atTheLiftedPhone(game);
        for (const std::string& id : c.missing)
            corecode::sound::CSoundManager::loadSound(id, "SFX/mainbedroom_scene/missing_" + id + ".ogg",
                                                      "current_scene");
        const std::size_t before = game.soundsPlayed().size();
        report(c.number);
        if (!c.blocked) {
            ASSERT_TRUE(untilSilent(game));
        }
        game.runFor(1000);
        EXPECT_EQ(recordingsSince(game, before), c.recordings);
        const std::size_t after = game.soundsPlayed().size();
        report({9, 9, 9});
        game.runFrames(1);
        EXPECT_EQ(recordingsSince(game, after),
                  c.blocked ? std::vector<std::string>{} : std::vector<std::string>{"emergency"});
        ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
    }
}

// Whatever the phone is playing when the player leaves, nothing of it plays or runs on afterwards.
TEST(Phone, LeavingMidCallLeavesNoSoundAndNothingPending) {
    const struct {
        const char* what;
        std::vector<int> number;
    } cases[] = {
        {"a recorded call", {9, 1, 1}},
        {"a read-out", {8, 1, 4, 5, 6, 3}},
        {"the spelled word", {5, 5, 5, 7, 9, 1}},
    };
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atTheLiftedPhone(game);
        report(c.number);
        game.runFor(200);
        ASSERT_NE(phone()->m_pSound, nullptr);
        // The dial is let go off its rest as the player leaves: its returning sound goes too.
        game.drag("scene/dial", turnPath(0, 250));
        const std::vector<std::shared_ptr<corecode::sound::CSound>> sounds{phone()->m_pSound, phone()->dial->m_pSound};
        ASSERT_NE(sounds[1], nullptr);
        ASSERT_TRUE(game.gotoScene(scene::MainBedroom));
        for (const auto& sound : sounds) {
            SCOPED_TRACE(sound->m_szID);
            EXPECT_EQ(sound->playingChannels(), 0u) << "stopped at once, not faded out over the next room";
            EXPECT_EQ(sound->m_cbPlaybackComplete, nullptr);
        }
        const std::size_t left = game.soundsPlayed().size();
        game.runFor(8000);
        EXPECT_TRUE(recordingsSince(game, left).empty());
        for (const auto& [id, sound] : corecode::sound::CSoundManager::m_llSounds) {
            const bool ofThePhone = id.rfind("phone", 0) == 0 || id == "emergency";
            EXPECT_FALSE(ofThePhone && sound->isPlaying()) << id << " still plays";
        }
        EXPECT_EQ(game.currentScene(), scene::MainBedroom);
    }
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}

TEST(Phone, TheDialTurnsWithTheFingerAndShowsItsHolesDigitsAndStop) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    atTheLiftedPhone(game);
    game.runFor(500);
    for (int hole = 0; hole < 10; ++hole) EXPECT_TRUE(game.drawn(*game.clip("scene/dial/hole" + std::to_string(hole))));
    EXPECT_TRUE(game.drawn(*game.clip("scene/fingerStop")));
    // Half way round from the 0 with the finger still in its hole. The path is fixed on the
    // screen, taken while the dial rests.
    const auto dialClip = game.clip("scene/dial");
    std::vector<flash::geom::Point> path;
    for (const auto& [x, y] : turnPath(0, 330)) path.push_back(dialClip->localToGlobal({x, y}));
    game.pressAt(path.front().x, path.front().y);
    for (std::size_t i = 1; i < path.size(); ++i) game.moveTo(path[i].x, path[i].y);
    // Past half a turn: the dial keeps its own turn, the display shows it its own way.
    EXPECT_NEAR(phone()->dial->dial().turn(), 330 - 90.5, 1e-6);
    EXPECT_NEAR(dialClip->rotation(), 330 - 90.5 - 360, 1e-6);
    EXPECT_TRUE(played(game, "phonedial")) << "it ticks as it turns";
    game.keepScreenshot("phone-dial-mid-turn");
    game.releaseAt(path.back().x, path.back().y);
    EXPECT_TRUE(played(game, "phone_dial_returning"));
    EXPECT_FALSE(game.traced("dialling")) << "short of the stop: nothing dialled";
    game.runFor(1000);
    EXPECT_EQ(phone()->dial->dial().turn(), 0);
    EXPECT_TRUE(played(game, "phone_dial_returned"));
}

// An item the cord does not take is refused with the cord's own line.
TEST(Phone, TheWrongItemOnTheCordChangesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    groundfloor::expectRefused(
        game, {scene::Phone, "scene/FS_phoneWire/tape_link", item::wrench, "FS_phoneWire", "mainbed1"});
}
