/*
 * Exercises CMusicAndAmbience against XML scene tables that the test environment writes to its
 * data folder, and drives it frame by frame through SoundEngineTest. Each test loads a table,
 * moves the director into a scene with gotoScene, then advances time. It then inspects the current
 * music, the ambience entries and the number of playing voices. Random draws come in order from
 * the shared randoms queue, so a test can force which track is picked and whether its chance roll
 * succeeds. Ambience effects are handled in passes tracked by m_nCounter, and toNextPass uses that
 * counter to step from one pass to the next.
 */
#include "engine/sound/CMusicAndAmbience.h"

#include "platform/flash/media/SoundChannel.h"
#include "tests/engine/sound/SoundTestEnv.h"

#include <algorithm>
#include <vector>

namespace {

using corecode::sound::CAmbience;
using corecode::sound::CMusic;
using corecode::sound::CMusicAndAmbience;
using corecode::sound::CSoundManager;

class CMusicAndAmbienceTest : public SoundEngineTest {
protected:
    // Both masters are set to 1, so a channel's volume equals its entry's own volume unless a test
    // changes a master.
    void SetUp() override {
        SoundEngineTest::SetUp();
        startMainTimer();
        CSoundManager::setMusicVolume(1);
        CSoundManager::setSFXVolume(1);
    }

    // Loads a table; the per-frame callback runs from the next frame on.
    std::shared_ptr<CMusicAndAmbience> load(const std::string& scenes) {
        // The previous director is torn down and every registered sound is stopped and dropped
        // before the new table loads. A loop over cases therefore starts each case with an empty
        // registry and no leftover voices.
        if (director) director->destructor();
        for (const auto& [id, s] : CSoundManager::m_llSounds) s->stop();
        CSoundManager::m_llSounds.clear();
        writeData("external/conf/musicAndAmbience.xml", "<musicAndAmbience>" + scenes + "</musicAndAmbience>");
        director = corecode::create<CMusicAndAmbience>();
        director->loadFile("musicAndAmbience.xml");
        return director;
    }
    // Returns the entry with this name from the music list kept for the scene key; tests compare
    // it with m_pCurMusic to tell which entry is running.
    std::shared_ptr<CMusic> music(const std::string& key, const std::string& name) const {
        return director->findMatchingSoundByName(name, director->musicList(key));
    }
    std::shared_ptr<CAmbience> ambience(const std::string& key, const std::string& name) const {
        return director->findMatchingSoundByName(name, director->ambienceList(key));
    }
    // Runs frames until the next ambience pass has run (one every 61 frames).
    void toNextPass() {
        // The do-while runs at least one frame, so a call made while the counter is already 0
        // moves on to the following pass instead of returning at once.
        do frame();
        while (director->m_nCounter != 0);
    }

    // Kept between load calls so the next load can destroy it first.
    std::shared_ptr<CMusicAndAmbience> director;
};

// With two tracks, an index draw of 0.2 picks a.ogg and 0.99 picks b.ogg. The chance draw is
// scaled by chance times 60 and floored, and the track starts only when that comes out 0: for
// chance 2, 0.008 gives floor(0.96) = 0, while 0.0084 gives floor(1.008) = 1.
TEST_F(CMusicAndAmbienceTest, APickStartsTheTrackWhenTheChanceDrawComesOutZero) {
    audio("Music/a.ogg", 1);
    audio("Music/b.ogg", 1);
    struct Case {
        int chance;
        std::vector<double> draws; // index draw, then chance draw
        const char* started;       // "" when nothing starts
    };
    const Case cases[] = {
        {0, {0.99, 0.99}, "b.ogg"}, // chance 0 always starts, on the first frame
        {2, {0.2, 0.5}, ""},        // floor(0.5 x 2 x 60) = 60
        {2, {0.2, 0.008}, "a.ogg"}, // floor(0.96) = 0
        {2, {0.7, 0.0084}, ""},     // floor(1.008) = 1
    };
    for (const auto& c : cases) {
        const std::string attrs = " chance=\"" + std::to_string(c.chance) + "\"/>";
        load("<scene name=\"A_scene\"><music name=\"a.ogg\"" + attrs + "<music name=\"b.ogg\"" + attrs + "</scene>");
        director->gotoScene("CA_scene");
        // The two trailing 0.99 values pad the queue. When nothing starts, the frame consumes
        // exactly the case's two draws and leaves these two, which the size check below counts.
        randoms.assign(c.draws.begin(), c.draws.end());
        randoms.push_back(0.99); // a later frame's index draw, if any
        randoms.push_back(0.99);
        frame();
        if (*c.started) {
            ASSERT_NE(director->m_pCurMusic, nullptr) << "chance " << c.chance;
            EXPECT_EQ(director->m_pCurMusic->m_szName, c.started);
            EXPECT_EQ(voices(), 1u);
        } else {
            EXPECT_EQ(director->m_pCurMusic, nullptr) << "chance " << c.chance;
            EXPECT_EQ(voices(), 0u);
            EXPECT_EQ(randoms.size(), 2u) << "one pick per frame";
        }
    }
}

// a.ogg lasts 0.1 s, so twelve frames are enough for it to end. In CB_scene, which lists no music,
// the replacement still comes from CA_scene's list.
TEST_F(CMusicAndAmbienceTest, ASceneWithoutMusicPicksFromThePreviousListButASecondOneInARowPicksNothing) {
    audio("Music/a.ogg", 0.1);
    load(R"(<scene name="A_scene"><music name="a.ogg"/></scene>)");
    director->gotoScene("CA_scene");
    frame();
    ASSERT_EQ(voices(), 1u);
    director->gotoScene("CB_scene");
    frames(12); // a.ogg ends and is picked again from A's list
    EXPECT_EQ(voices(), 1u);
    EXPECT_EQ(director->m_pCurMusic, music("CA_scene", "a.ogg"));
    // CC_scene is the second scene in a row without music, so once a.ogg ends within the 30 frames
    // nothing replaces it and m_pCurMusic stays on the finished entry.
    director->gotoScene("CC_scene");
    frames(30);
    EXPECT_EQ(voices(), 0u);
    EXPECT_TRUE(director->m_pCurMusic->HasFinished());
}

// Worked numbers: with the music master at 0.5, A's entry volume 0.5 gives a channel volume of
// 0.25, and after the switch B's volume 1 gives 0.5.
TEST_F(CMusicAndAmbienceTest, ATrackListedInBothScenesPlaysOnWithTheNewScenesVolumeAndPan) {
    audio("Music/theme.ogg", 5);
    audio("Music/other.ogg", 5);
    CSoundManager::setMusicVolume(0.5);
    load(R"(<scene name="A_scene"><music name="theme.ogg" volume="0.5" panning="-0.5"/></scene>
            <scene name="B_scene"><music name="other.ogg" override="1"/>
                                  <music name="theme.ogg" volume="1" panning="0.5"/></scene>)");
    director->gotoScene("CA_scene");
    frames(30);
    const auto running = music("CA_scene", "theme.ogg");
    ASSERT_EQ(director->m_pCurMusic, running);
    const auto channel = running->m_pSound->m_SoundChannel;
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -0.5);
    const double position = channel->position();

    // The new volume and pan are applied inside gotoScene itself, before any frame runs.
    // m_pHijackScene then links the running CA entry to CB's entry for the same track.
    director->gotoScene("CB_scene");
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.5);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, 0.5);
    EXPECT_EQ(director->m_pCurMusic, running);
    EXPECT_EQ(running->m_pHijackScene.lock(), music("CB_scene", "theme.ogg"));
    // Sixty frames advance the same channel's position by more than 900, so the track kept playing
    // across the switch instead of starting over.
    frames(60);
    EXPECT_EQ(running->m_pSound->m_SoundChannel, channel) << "no restart";
    EXPECT_GT(channel->position(), position + 900);
    EXPECT_EQ(voices(), 1u);
}

// With neither flag set, a.ogg plays on at full volume. getoveridden on A's entry or override on
// B's first entry makes it fade, and when B also lists a.ogg it plays on even with both flags set.
TEST_F(CMusicAndAmbienceTest, AnUnlistedTrackFadesOnlyWhenItOrTheNewScenesFirstTrackSaysSo) {
    audio("Music/a.ogg", 8);
    audio("Music/b.ogg", 8);
    struct Case {
        int getOverridden;
        int override;
        bool listed;
        bool fades;
    };
    const Case cases[] = {
        {0, 0, false, false},
        {1, 0, false, true},
        {0, 1, false, true},
        {1, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("getoveridden " + std::to_string(c.getOverridden) + ", override " + std::to_string(c.override) +
                     (c.listed ? ", listed" : ""));
        load(R"(<scene name="A_scene"><music name="a.ogg" getoveridden=")" + std::to_string(c.getOverridden) +
             R"("/></scene><scene name="B_scene"><music name="b.ogg" override=")" + std::to_string(c.override) +
             R"("/>)" + (c.listed ? R"(<music name="a.ogg"/>)" : "") + "</scene>");
        director->gotoScene("CA_scene");
        frame();
        const auto a = music("CA_scene", "a.ogg");
        ASSERT_EQ(director->m_pCurMusic, a);
        director->gotoScene("CB_scene");
        // 3.2 seconds covers the three-second fade. After it, a.ogg is gone from the registry and
        // the next frame picks B's track.
        seconds(3.2);
        if (c.fades) {
            EXPECT_TRUE(a->HasFinished());
            EXPECT_EQ(CSoundManager::getSound("a.ogg"), nullptr);
            frame();
            EXPECT_EQ(director->m_pCurMusic, music("CB_scene", "b.ogg")) << "the new scene's music follows";
        } else {
            EXPECT_FALSE(a->HasFinished());
            EXPECT_DOUBLE_EQ(a->m_pSound->m_SoundChannel->soundTransform().volume, 1);
            EXPECT_EQ(director->m_pCurMusic, a);
            EXPECT_EQ(voices(), 1u);
        }
    }
}

// Worked numbers for countdown 5, with passes on multiples of 61: the 0.1 s tick starts at pass 1,
// has ended before pass 2, waits passes 2 to 6, and restarts at pass 7 (frame 427) and pass 13
// (frame 793). The 2.5 s tick waits passes 4 to 8 and restarts at pass 9, frame 549.
TEST_F(CMusicAndAmbienceTest, AnEffectWaitsFivePassesAfterItEndsBeforeItStartsAgain) {
    struct Case {
        double seconds;
        std::vector<int> startFrames;
    };
    // A pass runs every 61st frame. The long effect plays through passes 2 and 3.
    const Case cases[] = {{0.1, {61, 427, 793}}, {2.5, {61, 549}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        audio("SFX/ambience/tick.ogg", c.seconds);
        load(R"(<scene name="A_scene"><sfx name="tick.ogg" countdown="5"/></scene>)");
        director->gotoScene("CA_scene");
        const auto tick = ambience("CA_scene", "tick.ogg");
        std::vector<int> starts;
        // Starting from true lets a start on the very first frame count. A start is recorded on
        // each change from finished to playing, and the loop runs 10 frames past the last expected
        // start so that a slightly late extra start would also show.
        bool wasFinished = true;
        for (int f = 1; f <= c.startFrames.back() + 10; ++f) {
            frame();
            if (wasFinished && !tick->HasFinished()) starts.push_back(f);
            wasFinished = tick->HasFinished();
        }
        EXPECT_EQ(starts, c.startFrames);
    }
}

// B's entry brings volume 0.8 and pan 0.5, which the carried-on or restarted sound must have as
// soon as gotoScene returns. The two later passes check that B's countdown of 0 never adds a
// second voice for rain.ogg.
TEST_F(CMusicAndAmbienceTest, TheSameEffectIsNotDoubledAcrossTwoScenesInARow) {
    audio("SFX/ambience/rain.ogg", 3);
    struct Case {
        const char* name;
        const char* repeatA;
        const char* repeatB;
        bool sameChannel; // carried on without a restart
    };
    const Case cases[] = {
        {"endless in both: carried on without a gap", "-1", "-1", true},
        {"finite in both: the running one takes over", "0", "0", true},
        {"endless, then finite: restarted once", "-1", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(std::string(R"(<scene name="A_scene"><sfx name="rain.ogg" volume="0.5" repeat=")") + c.repeatA +
             R"("/></scene><scene name="B_scene"><sfx name="rain.ogg" volume="0.8" panning="0.5" repeat=")" +
             c.repeatB + R"(" countdown="0"/></scene>)");
        director->gotoScene("CA_scene");
        toNextPass();
        ASSERT_EQ(voices(), 1u);
        const auto before = ambience("CA_scene", "rain.ogg")->m_pSound->m_SoundChannel;
        director->gotoScene("CB_scene");
        const auto sound = CSoundManager::getSound("rain.ogg");
        ASSERT_NE(sound, nullptr);
        // The same channel means a carry-over; a new channel means a restart.
        EXPECT_EQ(sound->m_SoundChannel == before, c.sameChannel);
        EXPECT_DOUBLE_EQ(sound->m_SoundChannel->soundTransform().volume, 0.8);
        EXPECT_DOUBLE_EQ(sound->m_SoundChannel->soundTransform().pan, 0.5);
        for (int pass = 0; pass < 2; ++pass) {
            toNextPass();
            EXPECT_EQ(voices(), 1u) << "pass " << pass;
        }
    }
}

// Guards an endless loop left running for good: a silence in both scenes ended the hand-over early.
TEST_F(CMusicAndAmbienceTest, ASilenceInBothScenesStillLetsTheOtherEffectsFadeOut) {
    audio("SFX/ambience/rain.ogg", 0.5);
    audio("SFX/ambience/wind.ogg", 0.5);
    load(R"(<scene name="A_scene"><sfx name="silence" length="60000"/><sfx name="rain.ogg" repeat="-1"/></scene>
            <scene name="B_scene"><sfx name="silence" length="60000"/><sfx name="wind.ogg"/></scene>)");
    director->gotoScene("CA_scene");
    toNextPass();
    // The trace shows the silence entry was started in the first pass, so the switch happens while
    // A's silence is still running.
    EXPECT_TRUE(traced("TRYING TO LOAD SILENCE"));
    const auto rain = ambience("CA_scene", "rain.ogg");
    ASSERT_FALSE(rain->HasFinished());
    director->gotoScene("CB_scene");
    // 3.1 seconds covers the three-second fade of the endless rain loop.
    seconds(3.1);
    EXPECT_TRUE(rain->HasFinished());
    EXPECT_EQ(CSoundManager::getSound("rain.ogg"), nullptr);
    EXPECT_FALSE(ambience("CA_scene", "silence")->HasFinished()) << "the silence runs out on its own";
}

TEST_F(CMusicAndAmbienceTest, ASilentEntryWaitsItsLengthAndAMissingFileCountsAsFinishedAtOnce) {
    load(R"(<scene name="A_scene"><music name="silence" length="500"/></scene>
            <scene name="B_scene"><music name="gone.ogg"/></scene>)");
    // Counts the trace lines for silence loads, one for each time a silence entry is started.
    const auto silences = [this] {
        return std::count_if(traces.begin(), traces.end(),
                             [](const std::string& l) { return l.ends_with("TRYING TO LOAD SILENCE"); });
    };
    director->gotoScene("CA_scene");
    frame();
    const auto silence = music("CA_scene", "silence");
    ASSERT_EQ(director->m_pCurMusic, silence);
    EXPECT_FALSE(silence->HasFinished());
    // 400 is still short of the length 500, so only the first load has been traced.
    frame(400);
    EXPECT_EQ(silences(), 1);
    frame(150); // the silence ends and is picked again in the same frame
    EXPECT_EQ(silences(), 2);
    // A silence entry never makes a voice.
    EXPECT_EQ(voices(), 0u);

    director->gotoScene("CB_scene");
    frame(550); // the running silence ends first
    const auto gone = music("CB_scene", "gone.ogg");
    ASSERT_EQ(director->m_pCurMusic, gone);
    // gone.ogg has no file, so its entry counts as finished as soon as it is picked.
    EXPECT_TRUE(gone->HasFinished());
    // Four zero draws are queued. A pick on the next frame consumes two of them, the index draw
    // and the chance draw, which the size check counts.
    randoms.assign(4, 0.0);
    frame();
    EXPECT_EQ(randoms.size(), 2u) << "picked again on the next frame";
}

} // namespace
