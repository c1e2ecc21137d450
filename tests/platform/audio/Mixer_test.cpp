/*
 * Tests the Mixer's arithmetic and threading. It checks summing with volume and pan, loops from a
 * start frame, endless voices and ends reported only by pump. It also covers start timing between
 * pumps, resampling, limiting, volume glides, 16-bit output, the voice limit, falling back when no
 * device opens, and a device thread rendering while the main thread edits voices. The MixerTest
 * fixture attaches a capturing NullOutput, and pumpTo moves the clock to a timeline frame and
 * returns what was rendered since the last call. pcm, ramp and source build in-memory sample data
 * and PcmSources.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/NullOutput.h"
#include "platform/audio/PcmSource.h"
#include "platform/audio/VorbisDecoder.h"
#include "tests/platform/audio/OggToneWriter.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using platform::audio::Limiter;
using platform::audio::Mixer;
using platform::audio::NullOutput;
using platform::audio::PcmData;
using platform::audio::PcmSource;

namespace {

std::shared_ptr<const PcmData> pcm(std::vector<float> samples, int channels = 1, int rate = Mixer::kRate) {
    auto d = std::make_shared<PcmData>();
    d->rate = rate;
    d->channels = channels;
    d->samples = std::move(samples);
    return d;
}

// A mono ramp 1, 2, 3 ... scaled so every value is exact in float.
std::shared_ptr<const PcmData> ramp(int frames, int rate = Mixer::kRate) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    // Dividing by a power of two keeps each value exact, so frame k holds (k + 1)/1024 and tests
    // can name the exact ramp frame they expect; frame 6 holds 7/1024.
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) / 1024.0f;
    return pcm(std::move(s), 1, rate);
}

std::shared_ptr<PcmSource> source(std::shared_ptr<const PcmData> data, int plays = 1, std::int64_t start = 0) {
    return std::make_shared<PcmSource>(std::move(data), start, plays);
}

// Converts timeline frames to milliseconds at the mixer's rate; for example, msFor(Mixer::kRate)
// is 1000.
double msFor(std::size_t frames) { return static_cast<double>(frames) * 1000.0 / Mixer::kRate; }

// A mixer on a capturing clocked output, pumped from a clock the test moves.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto out = std::make_unique<NullOutput>(true);
        capture = out.get();
        mixer.attach(std::move(out));
        // An initial pump at time 0, so the first pumpTo renders from frame 0.
        mixer.pump(0);
    }
    // Renders up to the frame `frame` of the timeline and returns what was written meanwhile.
    std::vector<float> pumpTo(std::size_t frame) {
        // The extra microsecond keeps rounding in msFor from landing just short of `frame` and
        // rendering one frame too few.
        mixer.pump(msFor(frame) + 0.001);
        return capture->takeCaptured();
    }
    Mixer mixer;
    NullOutput* capture = nullptr;
};

TEST_F(MixerTest, TwoOggTonesSumToTheirDecodedSamplesWithPanApplied) {
    const std::string dir = audiotest::scratchDir("mix");
    ASSERT_TRUE(audiotest::writeOgg(dir + "/a.ogg", audiotest::sineTone(440, 0.5, 44100, 1, 0.3f), 1, 44100));
    ASSERT_TRUE(audiotest::writeOgg(dir + "/b.ogg", audiotest::sineTone(660, 0.5, 44100, 2, 0.3f), 2, 44100));
    platform::audio::VorbisDecoder da, db;
    ASSERT_TRUE(da.open(dir + "/a.ogg"));
    ASSERT_TRUE(db.open(dir + "/b.ogg"));
    const auto a = da.readAll(1 << 20);
    const auto b = db.readAll(1 << 20);
    // Half a second at 44100 Hz is 22050 frames.
    ASSERT_EQ(a->frames(), 22050);
    ASSERT_EQ(b->frames(), 22050);
    // The decoder gives back the tone it was given, within what the codec loses.
    double err = 0;
    const auto tone = audiotest::sineTone(440, 0.5, 44100, 1, 0.3f);
    for (std::size_t i = 0; i < tone.size(); ++i) err = std::max(err, double(std::fabs(a->samples[i] - tone[i])));
    EXPECT_LT(err, 0.03);

    // a: volume 0.8, pan -0.5 -> left 0.8, right 0.4; b: volume 0.5, pan 0.25 -> left 0.375, right 0.5.
    mixer.play(source(a), 0.8f, -0.5f, nullptr, 0);
    mixer.play(source(b), 0.5f, 0.25f, nullptr, 0);
    const auto out = pumpTo(22050);
    ASSERT_EQ(out.size(), 22050u * 2);
    for (std::size_t i = 0; i < 22050; ++i) {
        // b is stereo, so its left sample for frame i sits at 2i and its right at 2i + 1; a is
        // mono and feeds both sides.
        ASSERT_FLOAT_EQ(out[2 * i], a->samples[i] * 0.8f + b->samples[2 * i] * 0.375f) << "frame " << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], a->samples[i] * 0.4f + b->samples[2 * i + 1] * 0.5f) << "frame " << i;
    }
}

TEST_F(MixerTest, PanAttenuatesOnlyTheOtherSideLinearly) {
    struct Case {
        float volume, pan, left, right;
    };
    // Pan only scales the far side: pan 0.3 keeps left at 1 − 0.3 = 0.7 and leaves right whole,
    // and volume 0.5 with pan 0.5 gives left 0.25 and right 0.5.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 1.0f},  {0.8f, -1.0f, 0.8f, 0.0f}, {0.8f, 1.0f, 0.0f, 0.8f}, {1.0f, 0.3f, 0.7f, 1.0f},
        {1.0f, -0.3f, 1.0f, 0.7f}, {0.5f, 0.5f, 0.25f, 0.5f}, {2.0f, 0.0f, 1.0f, 1.0f}, // volume beyond 1 is held at 1
        {1.0f, NAN, 1.0f, 1.0f}, // a pan that is not a number counts as centre
    };
    for (const auto& c : cases) {
        // Each case uses its own mixer and output, so captures from earlier cases cannot mix in.
        Mixer fresh;
        auto out = std::make_unique<NullOutput>(true);
        auto* cap = out.get();
        fresh.attach(std::move(out));
        fresh.play(source(pcm(std::vector<float>(64, 0.5f))), c.volume, c.pan, nullptr, 0);
        fresh.pump(msFor(64));
        ASSERT_EQ(cap->captured().size(), 128u);
        // Indices 10 and 11 are the left and right of frame 5, well inside the 64-frame constant
        // signal.
        EXPECT_FLOAT_EQ(cap->captured()[10], 0.5f * c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_FLOAT_EQ(cap->captured()[11], 0.5f * c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

// Ramp of 100 frames, 3 plays from frame 40: each pass is frames 40 to 99, 60 frames, so passes
// fill output frames 0 to 179, frame 180 onward is silent, and pass p frame i holds (41 + i)/1024.
TEST_F(MixerTest, LoopsReplayFromTheStartFrameAndEndOnce) {
    int ended = 0;
    mixer.play(
        source(ramp(100), 3, 40), 1, 0, [&] { ++ended; }, 0);
    const auto out = pumpTo(200);
    for (std::size_t pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < 60; ++i)
            ASSERT_FLOAT_EQ(out[2 * (pass * 60 + i)], static_cast<float>(40 + i + 1) / 1024.0f) << pass << ":" << i;
    for (std::size_t i = 180; i < 200; ++i) ASSERT_EQ(out[2 * i], 0.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    // Pumping further must not report the end again.
    pumpTo(400);
    EXPECT_EQ(ended, 1);
}

TEST_F(MixerTest, AnEndlessLoopPlaysUntilStoppedAndThenNeverReportsAnEnd) {
    int ended = 0;
    auto v = mixer.play(
        source(ramp(100), -1), 1, 0, [&] { ++ended; }, 0);
    // 50 full passes of 100 frames plus 7 more: output frame 5006 is ramp frame 6, value 7/1024,
    // and the playhead sits 7 frames into the current pass.
    auto out = pumpTo(100 * 50 + 7);
    EXPECT_FLOAT_EQ(out[2 * (100 * 50 + 6)], 7.0f / 1024.0f);
    EXPECT_NEAR(mixer.positionMs(v), msFor(7), 1e-9);
    mixer.stop(v);
    // After stop, everything rendered from the last pump up to frame 6000 is silent.
    out = pumpTo(100 * 60);
    for (float s : out) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(MixerTest, TheEndIsReportedByPumpNeverByRenderOrPlay) {
    int ended = 0;
    mixer.play(
        source(ramp(10)), 1, 0, [&] { ++ended; }, 0);
    EXPECT_EQ(ended, 0);
    float block[64];
    // 32 frames cover the whole 10-frame ramp, yet the callback waits for the next pump.
    mixer.render(block, 32); // the device thread only marks the voice as finished
    EXPECT_EQ(ended, 0);
    mixer.pump(0);
    EXPECT_EQ(ended, 1);
}

// Guards against voices started between two pumps being pulled back to the previous pump's time.
TEST_F(MixerTest, AVoiceStartsAtTheFrameOfTheClockWhenItWasPlayed) {
    pumpTo(1000);
    // Played with a clock of frame 1500 after pumping only to 1000, so the voice must start at
    // frame 1500, which is index 500 of the next capture, and last 100 frames to index 599.
    mixer.play(source(pcm(std::vector<float>(100, 0.25f))), 1, 0, nullptr, msFor(1500) + 0.001);
    const auto out = pumpTo(2000);
    ASSERT_EQ(out.size(), 2000u);
    EXPECT_EQ(out[2 * 499], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 500], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 599], 0.25f);
    EXPECT_EQ(out[2 * 600], 0.0f);
}

TEST_F(MixerTest, ASoundAtAnotherRateIsResampledToTheOutputRate) {
    // A 22050 Hz ramp lasts twice as many output frames, with the midpoints interpolated.
    int ended = 0;
    // 100 frames at 22050 Hz become about 200 output frames, so output frame j reads source
    // position j/2: frame 197 lies halfway between ramp frames 98 and 99, which gives 99.5/1024.
    mixer.play(
        source(ramp(100, 22050)), 1, 0, [&] { ++ended; }, 0);
    const auto out = pumpTo(200);
    EXPECT_FLOAT_EQ(out[2 * 0], 1.0f / 1024);
    EXPECT_FLOAT_EQ(out[2 * 1], 1.5f / 1024);
    EXPECT_FLOAT_EQ(out[2 * 2], 2.0f / 1024);
    EXPECT_FLOAT_EQ(out[2 * 197], 99.5f / 1024);
    EXPECT_EQ(ended, 1);
}

TEST_F(MixerTest, LoudSumsAreLimitedBelowFullScaleAndRecover) {
    // Four 0.9 bursts of 4410 frames over a 0.5 voice sum to 4.1 at first, far beyond full scale.
    for (int i = 0; i < 4; ++i) mixer.play(source(pcm(std::vector<float>(4410, 0.9f))), 1, 0, nullptr, 0);
    mixer.play(source(pcm(std::vector<float>(44100, 0.5f))), 1, 0, nullptr, 0);
    const auto out = pumpTo(44100);
    for (float s : out) ASSERT_LE(std::fabs(s), Limiter::kCeiling + 1e-6f);
    // Long after the burst the quiet voice passes untouched again.
    EXPECT_FLOAT_EQ(out[2 * 40000], 0.5f);
}

TEST_F(MixerTest, AVolumeChangeGlidesOverOneBlockInsteadOfJumping) {
    // An endless loop of a constant 0.5, so only the volume change alters the output.
    auto v = mixer.play(source(pcm(std::vector<float>(4000, 0.5f)), -1), 1, 0, nullptr, 0);
    pumpTo(100);
    // Volume 0 and centre pan, applied at the next rendered block.
    mixer.setTransform(v, 0, 0);
    // The capture starts at frame 100: the first sample is just under 0.5, the middle of the
    // 1024-frame chunk near 0.25, and its last frame 0.
    const auto out = pumpTo(1124); // one pump chunk of 1024 frames
    EXPECT_LT(out[0], 0.5f);
    EXPECT_GT(out[0], 0.49f);
    EXPECT_NEAR(out[2 * 512], 0.25f, 0.01f);
    EXPECT_NEAR(out[2 * 1023], 0.0f, 1e-6f);
    const auto after = pumpTo(2000);
    for (float s : after) ASSERT_EQ(s, 0.0f);
}

TEST_F(MixerTest, SixteenBitOutputIsScaledAndClamped) {
    mixer.play(source(pcm({0.5f, -0.25f, 0.0f}, 1)), 1, 0, nullptr, 0);
    std::int16_t out[8] = {};
    // Four stereo frames fill 8 values: a centred mono 0.5 becomes 16384 on both sides, −0.25
    // becomes −8192, and the third frame's 0.0 is out[4].
    mixer.renderS16(out, 4);
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[1], 16384);
    EXPECT_EQ(out[2], -8192);
    EXPECT_EQ(out[4], 0);
}

TEST_F(MixerTest, VoicesBeyondTheLimitAreRefused) {
    std::vector<std::shared_ptr<platform::audio::Voice>> voices;
    // Endless voices fill every slot and none frees one by ending.
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i)
        voices.push_back(mixer.play(source(ramp(10), -1), 1, 0, nullptr, 0));
    EXPECT_EQ(mixer.play(source(ramp(10)), 1, 0, nullptr, 0), nullptr);
    // Stopping one voice frees a slot at once for the next play.
    mixer.stop(voices.front());
    EXPECT_NE(mixer.play(source(ramp(10)), 1, 0, nullptr, 0), nullptr);
}

// An output that fails to open, as on a machine without a sound card.
class MissingDevice final : public platform::audio::AudioOutput {
public:
    bool open(Mixer&) override { return false; }
    void close() override {}
    bool pullsItself() const override { return true; }
    // This text is expected inside the single trace line the mixer writes.
    std::string reason() const override { return "no card"; }
};

TEST_F(MixerTest, WithoutADeviceTheMixerTracesOnceAndKeepsTimeOnTheNullOutput) {
    std::vector<std::string> lines;
    {
        quillane::test::TraceCapture traces;
        // A device that fails to open must leave exactly one trace line and a fallback output that
        // does not pull the mixer itself.
        mixer.attach(std::make_unique<MissingDevice>());
        lines = traces.lines();
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device could be opened (no card)"), std::string::npos);
    EXPECT_FALSE(mixer.output().pullsItself());
    int ended = 0;
    mixer.pump(0);
    // 441 frames last 10 ms, as the asserts below require: no end at 9.9 ms, the end at 10.0 ms.
    mixer.play(
        source(ramp(441)), 1, 0, [&] { ++ended; }, 0);
    mixer.pump(9.9);
    EXPECT_EQ(ended, 0);
    mixer.pump(10.0);
    EXPECT_EQ(ended, 1);
}

// A device whose own thread pulls the mixer while the main thread plays, stops and fades.
class ThreadedDevice final : public platform::audio::AudioOutput {
public:
    bool open(Mixer& mixer) override {
        m_run = true;
        m_thread = std::thread([this, &mixer] {
            std::vector<float> buf(512 * 2);
            while (m_run) {
                mixer.render(buf.data(), 512);
                // Counts render calls, so the test can tell the device thread ran at all.
                ++blocks;
            }
        });
        return true;
    }
    void close() override {
        m_run = false;
        if (m_thread.joinable()) m_thread.join();
    }
    bool pullsItself() const override { return true; }
    std::atomic<int> blocks{0};

private:
    std::atomic<bool> m_run{false};
    std::thread m_thread;
};

TEST_F(MixerTest, MainThreadChangesAreSafeWhileADeviceThreadRenders) {
    auto device = std::make_unique<ThreadedDevice>();
    auto* dev = device.get();
    mixer.attach(std::move(device));
    int ended = 0, started = 0;
    auto data = ramp(300);
    for (int round = 0; round < 300; ++round) {
        // Each round plays an endless voice and a one-shot, and edits, queries and stops the
        // endless one while the device thread renders.
        auto looping = mixer.play(
            source(data, -1), 1, 0, [&] { ++ended; }, 0);
        // The device may lag behind this loop, so some plays meet a full mixer.
        if (mixer.play(
                source(data), 0.5f, 0.2f, [&] { ++ended; }, 0))
            ++started;
        mixer.setTransform(looping, 0.3f, -0.4f);
        mixer.positionMs(looping);
        // A stopped endless voice never reports an end, so `ended` counts one-shots alone.
        mixer.stop(looping);
        mixer.pump(0);
    }
    while (mixer.voiceCount() > 0) mixer.pump(0);
    // On a busy machine an optimised loop can finish before the device thread was first scheduled.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dev->blocks.load() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    EXPECT_GT(dev->blocks.load(), 0);
    // Detaches the threaded device before the counts are compared.
    mixer.attach(nullptr);
    EXPECT_EQ(ended, started);
    EXPECT_GT(started, 0);
    EXPECT_EQ(mixer.underruns(), 0u);
}

} // namespace
