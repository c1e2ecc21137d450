/*
 * Exercises single CSound objects through SoundEngineTest. It checks how a given path becomes a
 * file path under external/audio with a sound type, how effects and music are loaded, and what a
 * file that does not load gives. It then follows playback: repeated and overlapping plays, the
 * busy state isPlaying reports, completion callbacks, the three-second fade and disposal through
 * destructor. The environment's voice count and captured mix show what is actually audible.
 */
#include "engine/sound/CSound.h"

#include "platform/flash/media/SoundChannel.h"
#include "tests/engine/sound/SoundTestEnv.h"

#include <cmath>

namespace {

using corecode::sound::CSound;
using corecode::sound::SoundType;

class CSoundTest : public SoundEngineTest {
protected:
    // Every sound made here belongs to the current_scene group.
    std::shared_ptr<CSound> make(const std::string& id, const std::string& path) {
        return corecode::create<CSound>(id, path, "current_scene");
    }
    // Peak of the captured mix since the last call.
    float peak() {
        // Takes the samples captured since the previous takeCaptured and returns the largest
        // absolute value, so 0 means silence over that span.
        float p = 0;
        for (float s : capture->takeCaptured()) p = std::max(p, std::fabs(s));
        return p;
    }
};

// The external/audio prefix is added only when the path lacks it. The first folder sets the type
// regardless of case: Music and MUSIC give music, while sfx/music/both.ogg stays an effect and any
// other folder gives SFX.
TEST_F(CSoundTest, PathsGetTheAudioFolderAndTheirKindFromTheFolderName) {
    struct Case {
        const char* path;
        const char* full;
        SoundType type;
    };
    const Case cases[] = {
        {"SFX/shared/find_item.ogg", "external/audio/SFX/shared/find_item.ogg", SoundType::SFX},
        {"Music/title.ogg", "external/audio/Music/title.ogg", SoundType::MUSIC},
        {"external/audio/Music/title.ogg", "external/audio/Music/title.ogg", SoundType::MUSIC},
        {"MUSIC/Title.ogg", "external/audio/MUSIC/Title.ogg", SoundType::MUSIC},
        {"sfx/music/both.ogg", "external/audio/sfx/music/both.ogg", SoundType::SFX},
        {"SFX/ambience/rain.ogg", "external/audio/SFX/ambience/rain.ogg", SoundType::SFX},
        {"voices/hello.ogg", "external/audio/voices/hello.ogg", SoundType::SFX},
    };
    for (const auto& c : cases) {
        const auto s = make("id", c.path);
        EXPECT_EQ(s->m_szFilePath, c.full) << c.path;
        EXPECT_EQ(s->getSoundType(), c.type) << c.path;
    }
}

TEST_F(CSoundTest, EffectsAreDecodedWholeAndMusicIsStreamed) {
    const auto effect = make("beep", audio("SFX/shared/beep.ogg", 0.1));
    const auto music = make("title", audio("Music/title.ogg", 0.1));
    ASSERT_NE(effect->m_Sound, nullptr);
    ASSERT_NE(music->m_Sound, nullptr);
    EXPECT_FALSE(effect->m_Sound->isStreamed());
    EXPECT_TRUE(music->m_Sound->isStreamed());
    // Loaded and not yet played counts as busy.
    EXPECT_TRUE(effect->isPlaying());
}

// One path has no file and the other has bad content. In both, play and fade make no voice, and
// neither callback fires within 4 seconds, which is longer than a fade.
TEST_F(CSoundTest, AFileThatDoesNotLoadGivesASilentIdleSoundThatNeverCallsBack) {
    writeData("external/audio/SFX/shared/broken.ogg", "not an ogg file");
    for (const char* path : {"SFX/shared/missing.ogg", "SFX/shared/broken.ogg"}) {
        const auto s = make("x", path);
        EXPECT_EQ(s->m_Sound, nullptr) << path;
        EXPECT_FALSE(s->isPlaying()) << path;
        int calls = 0;
        s->setPlaybackCompleteCB([&](const std::shared_ptr<CSound>&) { ++calls; });
        s->play(-1);
        s->fade([&](const std::shared_ptr<CSound>&) { ++calls; });
        seconds(4);
        EXPECT_EQ(voices(), 0u) << path;
        EXPECT_EQ(calls, 0) << path;
    }
}

// Guards the orphaned channel: replaying a loop used to leave the first one unstoppable.
TEST_F(CSoundTest, ALoopPlayedTwiceIsSilencedByOneStop) {
    const auto s = make("hum", audio("SFX/shared/hum.ogg", 0.2));
    s->play(-1);
    // After the second play both channels sound together as two voices, and the single stop must
    // end both.
    frames(3);
    s->play(-1);
    frames(3);
    EXPECT_EQ(voices(), 2u);
    s->stop();
    frame();
    EXPECT_EQ(voices(), 0u);
    EXPECT_FALSE(s->isPlaying());
    // Drops what was captured before the stop so that peak covers only the frames after it.
    capture->takeCaptured();
    frames(10);
    EXPECT_EQ(peak(), 0.0f);
}

// Guards eviction of a playing sound: the end of an earlier playback cleared the busy flag.
TEST_F(CSoundTest, TheSoundStaysBusyUntilItsLastOverlappingPlaybackEnds) {
    // knock lasts 0.3 s and the plays start 150 apart. By 350 only the second is still on, and it
    // ends by 550, when the callback fires once.
    const auto s = make("knock", audio("SFX/shared/knock.ogg", 0.3));
    int calls = 0;
    s->setPlaybackCompleteCB([&](const std::shared_ptr<CSound>& done) {
        EXPECT_EQ(done, s);
        ++calls;
    });
    s->play();
    frame(150);
    s->play();
    frame(200); // the first playback has ended
    EXPECT_EQ(s->playingChannels(), 1u);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(calls, 0);
    frame(200);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(calls, 1);
    s->play();
    frame(400);
    EXPECT_EQ(calls, 1) << "the callback fires once and is then gone";
}

// Guards a chained replay being marked idle: the busy flag used to be cleared after the callback.
TEST_F(CSoundTest, ACompletionCallbackMayPlayTheSoundAgain) {
    // The 0.1 s drip ends within the 150 run. Its callback plays it again, and afterwards it must
    // still count as busy with one voice.
    const auto s = make("drip", audio("SFX/shared/drip.ogg", 0.1));
    int plays = 1;
    s->setPlaybackCompleteCB([&](const std::shared_ptr<CSound>& done) {
        ++plays;
        done->play();
    });
    s->play();
    frame(150);
    EXPECT_EQ(plays, 2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(voices(), 1u);
}

TEST_F(CSoundTest, AFadeTakesEveryChannelToZeroOverThreeSecondsWithThePanKept) {
    const auto s = make("wind", audio("SFX/shared/wind.ogg", 0.5));
    s->play(-1);
    // Volume 0.8 and pan 0.3 are set after play, so the fade starts from 0.8 and is near 0.4
    // halfway.
    s->setSoundTransform(0.8, 0.3);
    frame();
    int faded = 0;
    s->fade([&](const std::shared_ptr<CSound>& done) {
        EXPECT_EQ(done, s);
        ++faded;
    });
    const auto channel = s->m_SoundChannel;
    seconds(1.5);
    EXPECT_NEAR(channel->soundTransform().volume, 0.4, 0.02);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, 0.3);
    EXPECT_EQ(faded, 0);
    // At 3.1 seconds the fade is over: the callback has run once with s and the sound is idle.
    seconds(1.6);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(s->isPlaying());
    frame();
    EXPECT_EQ(voices(), 0u);
}

// Guards closing the samples under a channel that still plays them.
TEST_F(CSoundTest, DisposingOfASoundLetsItsPlayingChannelFinishWithoutCallingBack) {
    const auto s = make("bell", audio("SFX/shared/bell.ogg", 0.5));
    int calls = 0;
    s->setPlaybackCompleteCB([&](const std::shared_ptr<CSound>&) { ++calls; });
    s->play();
    frame();
    // The second call must do nothing harmful; m_Sound is already null after the first.
    s->destructor();
    s->destructor();
    EXPECT_EQ(s->m_Sound, nullptr);
    capture->takeCaptured();
    // The channel started before disposal still sounds, with a peak above 0.2 over six frames.
    frames(6);
    EXPECT_GT(peak(), 0.2f);
    seconds(1);
    EXPECT_EQ(voices(), 0u);
    EXPECT_EQ(calls, 0);
    // A disposed sound makes no voice when played.
    s->play();
    EXPECT_EQ(voices(), 0u);
}

} // namespace
