/*
 * Plays a short effect and a streamed music file at once through the sound manager, then checks
 * every captured stereo frame against the two files decoded separately and scaled by the category
 * volume, the per-sound volume and the pan gains. The decoders open the same files the manager
 * plays, so the expected sums are exact to within 1e-6.
 */
#include "engine/sound/CSoundManager.h"

#include "platform/audio/PcmData.h"
#include "platform/audio/VorbisDecoder.h"
#include "tests/engine/sound/SoundTestEnv.h"

namespace {

using corecode::sound::CSoundManager;
using SoundMixingTest = SoundEngineTest;

TEST_F(SoundMixingTest, TwoPlayedSoundsSumToTheirDecodedSamplesWithVolumeAndPanApplied) {
    CSoundManager::setSFXVolume(0.5);
    CSoundManager::setMusicVolume(1.0);
    const std::string fx = audio("SFX/test/low.ogg", 0.25, 0.3f, 330);
    const std::string music = audio("Music/high.ogg", 0.25, 0.3f, 880);
    platform::audio::VorbisDecoder da, db;
    ASSERT_TRUE(da.open("external/audio/" + fx));
    ASSERT_TRUE(db.open("external/audio/" + music));
    const auto a = da.readAll(1 << 20);
    const auto b = db.readAll(1 << 20);
    // 0.25 s at 44100 Hz gives 11025 frames; the loop below relies on both tones having exactly
    // this length.
    ASSERT_EQ(a->frames(), 11025);
    ASSERT_EQ(b->frames(), 11025);

    // Effect: 0.5 x 0.8 = 0.4, pan -0.5 -> left 0.4, right 0.2.
    // Music (streamed): 1 x 0.6, pan 0.25 -> left 0.45, right 0.6.
    CSoundManager::playSound("low", 0, 0.8, -0.5, fx);
    CSoundManager::playSound("high", 0, 0.6, 0.25, music);
    // Drops whatever was captured before the two sounds start, so out[0] is their first mixed
    // frame.
    capture->takeCaptured();
    // One 250 ms turn covers both quarter-second tones; out is interleaved left and right, hence
    // the indices 2*i and 2*i+1.
    frame(250);
    const auto out = capture->takeCaptured();
    ASSERT_GE(out.size(), 11025u * 2);
    for (std::size_t i = 0; i < 11025; ++i) {
        ASSERT_NEAR(out[2 * i], a->samples[i] * 0.4f + b->samples[i] * 0.45f, 1e-6) << "frame " << i;
        ASSERT_NEAR(out[2 * i + 1], a->samples[i] * 0.2f + b->samples[i] * 0.6f, 1e-6) << "frame " << i;
    }
    // A further turn lets the sound completions run, after which neither sound reports playing.
    frame();
    EXPECT_FALSE(CSoundManager::getSound("low")->isPlaying());
    EXPECT_FALSE(CSoundManager::getSound("high")->isPlaying());
}

} // namespace
