/*
 * Exercises CSoundManager's static registry of CSound objects keyed by id. It covers loading,
 * eviction once eight are registered, replaying by id, group removal with a fade, stop and remove,
 * the two master volumes and the registry trace. The fixture builds registries in chosen states by
 * advancing the shared clock between plays: busy loops, sounds played to their end at set times,
 * never-played sounds and files that do not load. Because m_llSounds and the masters are static,
 * the case loop calls init() before each case and stops every sound after it.
 */
#include "engine/sound/CSoundManager.h"

#include "platform/flash/media/SoundChannel.h"
#include "tests/engine/sound/SoundTestEnv.h"

#include <set>
#include <vector>

namespace {

using corecode::sound::CSound;
using corecode::sound::CSoundManager;
using Ids = std::set<std::string>;

class CSoundManagerTest : public SoundEngineTest {
protected:
    enum class State {
        Busy,        // looping
        IdleAt,      // played to its end, started `at` ms after the first sound
        NeverPlayed, // loaded, never played
        Missing,     // its file does not load
    };
    struct Spec {
        std::string id;
        State state;
        // Offset from the start of registerAll. IdleAt entries must come in rising order, each
        // more than 100 after the previous one, because every play runs for 100 before the next
        // entry.
        double at = 0;
    };

    // Registers the sounds in the given states, with their plays started at the given times.
    void registerAll(const std::vector<Spec>& specs) {
        // Every IdleAt entry plays the 0.05 s tone, which ends within the 100 run after its play;
        // every Busy entry loops the 0.2 s file.
        const std::string shortTone = audio("SFX/test/short.ogg", 0.05);
        const std::string loop = audio("SFX/test/loop.ogg", 0.2);
        const double start = flash::system::Runtime::instance().now();
        for (const auto& s : specs) {
            const double now = flash::system::Runtime::instance().now();
            if (s.state == State::IdleAt) {
                ASSERT_GT(start + s.at, now) << "plays are listed in time order";
                // Advances the clock so that this sound's play starts exactly at start + at, which
                // sets its place in the least-recently-played order.
                frame(start + s.at - now);
            }
            const std::string path = s.state == State::Missing ? "SFX/test/none.ogg"
                                     : s.state == State::Busy  ? loop
                                                               : shortTone;
            const auto sound = CSoundManager::loadSound(s.id, path, "current_scene");
            if (s.state == State::Busy) sound->play(-1);
            if (s.state == State::IdleAt) {
                sound->play();
                frame(100);
                ASSERT_FALSE(sound->isPlaying()) << s.id;
            }
        }
    }

    // The ids are compared as a set, so registry order does not matter.
    static Ids registered() {
        Ids ids;
        for (const auto& [id, s] : CSoundManager::m_llSounds) ids.insert(id);
        return ids;
    }
};

// Eviction order: a sound whose file did not load goes first, then idle sounds by earliest play.
// Busy and never-played sounds are kept, and when none can go the registry grows past eight.
TEST_F(CSoundManagerTest, LoadingBeyondEightEvictsOnlyIdleSoundsLeastRecentlyPlayedFirst) {
    using S = State;
    struct Case {
        const char* name;
        std::vector<Spec> specs;
        Ids evicted;
    };
    const Case cases[] = {
        {"eight busy: the registry grows to nine",
         {{"a", S::Busy},
          {"b", S::Busy},
          {"c", S::Busy},
          {"d", S::Busy},
          {"e", S::Busy},
          {"f", S::Busy},
          {"g", S::Busy},
          {"h", S::Busy}},
         {}},
        {"ten with five idle: the three played longest ago go",
         {{"a", S::Busy},
          {"j", S::IdleAt, 400},
          {"c", S::Busy},
          {"b", S::IdleAt, 700},
          {"e", S::Busy},
          {"h", S::IdleAt, 1000},
          {"g", S::Busy},
          {"d", S::IdleAt, 1300},
          {"i", S::Busy},
          {"f", S::IdleAt, 1600}},
         {"j", "b", "h"}},
        {"never played counts as busy",
         {{"a", S::NeverPlayed},
          {"b", S::NeverPlayed},
          {"c", S::NeverPlayed},
          {"d", S::NeverPlayed},
          {"e", S::NeverPlayed},
          {"f", S::NeverPlayed},
          {"g", S::NeverPlayed},
          {"h", S::NeverPlayed}},
         {}},
        {"a file that did not load goes before anything played",
         {{"a", S::IdleAt, 100},
          {"b", S::Busy},
          {"c", S::Busy},
          {"d", S::Busy},
          {"e", S::Busy},
          {"f", S::Missing},
          {"g", S::Busy},
          {"h", S::Busy}},
         {"f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSoundManager::init();
        registerAll(c.specs);
        // Some evictions happen inside registerAll. In the ten-sound case, loading i evicts j
        // (played at 400), loading f evicts b (700), and loading new evicts h (1000). Erasing an
        // id that is already gone does nothing, so each evicted set lists every id that went.
        Ids expected = registered();
        for (const auto& id : c.evicted) expected.erase(id);
        expected.insert("new");
        CSoundManager::loadSound("new", audio("SFX/test/new.ogg", 0.05), "current_scene");
        EXPECT_EQ(registered(), expected);
        EXPECT_FALSE(CSoundManager::getSound("new")->m_Sound == nullptr);
        // Stops the loops and lets a frame pass so that no voice carries into the next case.
        for (const auto& [id, s] : CSoundManager::m_llSounds) s->stop();
        frame();
    }
}

// Eight never-played sounds fill the registry. Once e has played to its end it is the only idle
// one, so loading a ninth evicts it and the size stays at 8.
TEST_F(CSoundManagerTest, ANeverPlayedSoundBecomesEvictableOnceItHasPlayedToItsEnd) {
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h"})
        CSoundManager::loadSound(id, audio("SFX/test/short.ogg", 0.05), "current_scene");
    CSoundManager::getSound("e")->play();
    frame(100);
    CSoundManager::loadSound("new", audio("SFX/test/new.ogg", 0.05), "current_scene");
    EXPECT_EQ(CSoundManager::getSound("e"), nullptr);
    EXPECT_EQ(CSoundManager::m_llSounds.size(), 8u);
}

// A second play under a registered id returns the first sound unchanged: its hall path and group
// stay, and the attic path is ignored.
TEST_F(CSoundManagerTest, PlayingARegisteredIdWithAnotherPathOrGroupPlaysTheRegisteredSound) {
    const auto first = CSoundManager::playSound("door", 0, 1.0, 0.0, audio("SFX/hall/door.ogg", 0.1), "hall");
    const auto again = CSoundManager::playSound("door", 0, 1.0, 0.0, audio("SFX/attic/door.ogg", 0.1));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->m_szFilePath, "external/audio/SFX/hall/door.ogg");
    EXPECT_EQ(again->m_szGroup, "hall");
    // A missing file still gives the registered, silent sound.
    const auto missing = CSoundManager::playSound("ghost", 0, 1.0, 0.0, "SFX/hall/ghost.ogg");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(CSoundManager::getSound("ghost"), missing);
    EXPECT_FALSE(missing->isPlaying());
}

// rain is played without a group yet goes with current_scene, so that is the group playSound gives
// by default.
TEST_F(CSoundManagerTest, RemovingAGroupFadesItsSoundsOverThreeSecondsThenDisposesOfThem) {
    const auto loop = CSoundManager::playSound("rain", -1, 0.6, -0.4, audio("SFX/yard/rain.ogg", 0.25));
    const auto quiet = CSoundManager::loadSound("unplayed", audio("SFX/yard/unplayed.ogg", 0.1), "current_scene");
    const auto other = CSoundManager::playSound("clock", -1, 1.0, 0.0, audio("SFX/hall/clock.ogg", 0.25), "hall");
    int completions = 0;
    loop->setPlaybackCompleteCB([&](const std::shared_ptr<CSound>&) { ++completions; });
    frame();
    const auto channel = loop->m_SoundChannel;

    // removeGroup drops the ids from the registry at once, while the played sound keeps fading on
    // its own.
    CSoundManager::removeGroup("current_scene");
    EXPECT_EQ(registered(), Ids{"clock"});
    // Never played: nothing to fade, so it is disposed of at once.
    EXPECT_EQ(quiet->m_Sound, nullptr);

    // A new play under the same id during the fade loads a fresh sound beside the fading one.
    const auto fresh = CSoundManager::playSound("rain", -1, 1.0, 0.0, "SFX/yard/rain.ogg");
    EXPECT_NE(fresh, loop);
    // Removing the fresh rain leaves the fading one alone; the voice count below shows that the
    // fresh one plays no more.
    CSoundManager::removeSound("rain");

    seconds(1.5);
    // Halfway through, the volume is about half of 0.6, and the pan of -0.4 is kept.
    EXPECT_NEAR(channel->soundTransform().volume, 0.3, 0.02);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -0.4);
    EXPECT_NE(loop->m_Sound, nullptr);
    // 1.5 plus 1.6 seconds passes the three-second mark, after which the sound is disposed of.
    seconds(1.6);
    EXPECT_EQ(loop->m_Sound, nullptr);
    EXPECT_FALSE(loop->isPlaying());
    frame();
    EXPECT_EQ(voices(), 1u) << "only the other group's sound plays on";
    EXPECT_TRUE(other->isPlaying());
    // Dropped with its group: its owner's completion callback is never called.
    EXPECT_EQ(completions, 0);
}

// Guards the lost per-sound volume: a master change used to set every sound to the master itself.
TEST_F(CSoundManagerTest, TheHeardVolumeIsTheMasterOfItsKindTimesTheSoundsOwnVolume) {
    CSoundManager::setSFXVolume(0.5);
    CSoundManager::setMusicVolume(0.25);
    const auto effect = CSoundManager::playSound("hum", -1, 0.8, 0.0, audio("SFX/test/hum.ogg", 0.2));
    const auto music = CSoundManager::playSound("theme", -1, 0.8, 0.0, audio("Music/theme.ogg", 0.2));
    const auto channel = effect->m_SoundChannel;
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.4);
    EXPECT_DOUBLE_EQ(music->m_SoundChannel->soundTransform().volume, 0.2);

    // Changing only the pan leaves the product volume in place.
    effect->setPanning(0.3);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.4);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, 0.3);

    CSoundManager::setSFXVolume(1.0);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.8);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, 0.3);
    EXPECT_DOUBLE_EQ(music->m_SoundChannel->soundTransform().volume, 0.2) << "music keeps its own master";

    // With no argument the SFX master becomes 0.5, as the next check shows, and the channel
    // follows at 0.5 × 0.8.
    CSoundManager::setSFXVolume();
    EXPECT_DOUBLE_EQ(CSoundManager::m_nSFXVolume, 0.5);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.4);

    // The master stays at 0.5, so a new own volume of 0.5 gives 0.25.
    effect->setVolume(0.5);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.25);
}

// stopSound silences a sound but keeps it registered, so playSound with just the id and a loop
// count plays it again. removeSound both silences and unregisters it.
TEST_F(CSoundManagerTest, StopAndRemoveSilenceTheSoundAndIgnoreUnknownIds) {
    CSoundManager::playSound("hum", -1, 1.0, 0.0, audio("SFX/test/hum.ogg", 0.2));
    CSoundManager::stopSound("nobody");
    CSoundManager::removeSound("nobody");
    EXPECT_EQ(CSoundManager::getSound("nobody"), nullptr);
    CSoundManager::stopSound("hum");
    frame();
    EXPECT_EQ(voices(), 0u);
    EXPECT_NE(CSoundManager::getSound("hum"), nullptr);
    CSoundManager::playSound("hum", -1);
    CSoundManager::removeSound("hum");
    frame();
    EXPECT_EQ(voices(), 0u);
    EXPECT_EQ(CSoundManager::getSound("hum"), nullptr);
}

// Loading b prints the registry as it stood before b joined: a rule of 42 dashes, one line per
// sound with its id and busy state, a closing rule and a line ending in ": ". a was never played,
// so it shows Playing: true.
TEST_F(CSoundManagerTest, LoadingTracesTheRegistry) {
    CSoundManager::loadSound("a", audio("SFX/test/a.ogg", 0.05), "current_scene");
    traces.clear();
    CSoundManager::loadSound("b", "SFX/test/b.ogg", "current_scene");
    const std::string rule(42, '-');
    ASSERT_GE(traces.size(), 4u);
    EXPECT_TRUE(traces[0].ends_with(": " + rule));
    EXPECT_TRUE(traces[1].ends_with(": ID: a Playing: true"));
    EXPECT_TRUE(traces[2].ends_with(": " + rule));
    EXPECT_TRUE(traces[3].ends_with(": "));
}

} // namespace
