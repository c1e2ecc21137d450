/*
 * Checks that a HandoverSource streaming an Ogg file can switch, mid-play, to samples already
 * decoded in memory, and still give exactly the samples and playheads a memory-only channel would
 * give. handoverEffect writes and decodes one mono and one stereo tone once per process.
 * playHandingOver reads a source in mixer-sized blocks and hands the samples over at a chosen
 * frame. It records every block's samples, size and playhead. playedFromMemory replays those same
 * block sizes through a PcmSource to build the reference. The last test repeats hand-overs while a
 * device thread renders the mixer, so the switch also meets streams being filled or mixed.
 */
#include "platform/audio/HandoverSource.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisDecoder.h"
#include "tests/platform/audio/OggToneWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::audio::HandoverSource;
using platform::audio::Mixer;
using platform::audio::PcmData;
using platform::audio::PcmSource;
using platform::audio::SoundHeader;

namespace {

// A fifth of a second, mono and stereo (the right side louder, to tell them apart), with their
// headers and their whole decoded samples.
struct HandoverEffect {
    std::string path;
    SoundHeader header;
    std::shared_ptr<const PcmData> data;
};

HandoverEffect writeHandoverEffect(const std::string& dir, int channels) {
    HandoverEffect e;
    e.path = dir + "/fx" + std::to_string(channels) + ".ogg";
    auto tone = audiotest::sineTone(523, 0.2, 44100, channels, 0.4f);
    if (channels == 2)
        for (std::size_t i = 0; i < tone.size(); i += 2) tone[i] *= 0.5f;
    EXPECT_TRUE(audiotest::writeOgg(e.path, tone, channels, 44100));
    // The header's frame count is later asserted equal to the decoded frame count, so file and
    // memory agree on loop length.
    e.header = SoundHeader::read(e.path, true);
    platform::audio::VorbisDecoder d;
    EXPECT_TRUE(d.open(e.path));
    e.data = d.readAll(1 << 20);
    return e;
}

const HandoverEffect& handoverEffect(int channels) {
    static const std::string dir = audiotest::scratchDir("handover");
    // Both files are written and decoded on the first call whatever `channels` asks for, and every
    // later call reuses them.
    static const HandoverEffect mono = writeHandoverEffect(dir, 1), stereo = writeHandoverEffect(dir, 2);
    // Any count other than 1 gets the stereo effect.
    return channels == 1 ? mono : stereo;
}

// What a channel's source gave, block by block.
struct Played {
    std::vector<float> samples;
    // Frames per read, kept so the reference is read with the very same block boundaries.
    std::vector<std::size_t> blocks;
    std::vector<std::int64_t> playheads; // after each block
    bool ended = false;

    void add(const std::vector<float>& block, std::size_t frames, std::int64_t playhead) {
        // The block is always interleaved stereo, whatever the source's channel count, so each
        // frame is two floats.
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * frames));
        blocks.push_back(frames);
        playheads.push_back(playhead);
    }
};

// 700 does not divide the 8820 frames of a fifth of a second at 44100 Hz, so some reads straddle a
// loop's end.
constexpr std::size_t kHandoverBlock = 700;

// Reads the source as the mixer would, in blocks, until `frames` frames or its end, and hands
// `samples` over once `at` frames were read. The stream is filled before each block, as the feeder would.
Played playHandingOver(HandoverSource& s, std::size_t frames, std::size_t at, std::shared_ptr<const PcmData> samples) {
    Played p;
    std::vector<float> block(2 * kHandoverBlock);
    std::size_t done = 0;
    // `idle` stops the loop after 100 reads in a row that gave nothing, so a stream that never
    // delivers cannot hang the test.
    for (int idle = 0; done < frames && !s.ended() && idle < 100;) {
        // Moving the pointer empties `samples`, so the hand-over happens once and `upTo` then
        // falls back to `frames`; with `at` 0 it precedes the first fill.
        if (done == at && samples) s.handOver(std::move(samples));
        s.fill();
        // Blocks end exactly at the frame of the hand-over.
        const std::size_t upTo = samples && done < at ? at : frames;
        const std::size_t got = s.read(block.data(), std::min(kHandoverBlock, upTo - done));
        idle = got == 0 ? idle + 1 : 0;
        if (got > 0) p.add(block, got, s.playheadFrame());
        done += got;
    }
    // The loop also stops as soon as the source ends. With 2 plays and `at` equal to 2 × length,
    // the end comes before `done == at` is tested, so this late hand-over must leave the source on
    // the file.
    if (samples) s.handOver(std::move(samples)); // after the end: nothing is left to switch
    p.ended = s.ended();
    return p;
}

// The same blocks from memory alone, as a channel started after the samples were decoded plays them.
Played playedFromMemory(const HandoverEffect& e, std::int64_t start, int plays,
                        const std::vector<std::size_t>& blocks) {
    // Same start frame and play count as the handing-over source, so loops restart at the same
    // frame.
    PcmSource src(e.data, start, plays);
    Played p;
    std::vector<float> block(2 * kHandoverBlock);
    for (const std::size_t n : blocks) {
        // A read may return fewer frames than asked once the source ends; the playhead is recorded
        // after each read either way.
        const std::size_t got = src.read(block.data(), n);
        p.add(block, got, src.playheadFrame());
    }
    p.ended = src.ended();
    return p;
}

std::size_t firstDifferentSample(const std::vector<float>& a, const std::vector<float>& b) {
    // Returns the offset in `a` of the first differing sample, or `a.size()` when none differs
    // (sizes are asserted equal before the call).
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(ia - a.begin());
}

TEST(HandoverSourceTest, AChannelMovesToTheDecodedSamplesAtTheFrameItReachedAndSoundsTheSame) {
    // Both effects have the same length in frames, which the loop asserts for each case against
    // the decoded data.
    const auto length = static_cast<std::size_t>(handoverEffect(1).header.frames);
    struct Case {
        const char* name;
        int channels;
        std::int64_t start;
        int plays;
        std::size_t at;
        bool fromMemory;
    };
    // With start 1000 and 2 plays, the first pass holds length − 1000 frames and the second
    // restarts at frame 1000, so the hand-over lands 555 frames into the last pass.
    const Case cases[] = {
        {"before its first frame", 1, 0, 3, 0, true},
        {"in its first pass", 2, 0, 3, 3001, true},
        {"at a loop's end", 1, 0, 3, length, true},
        {"in its last pass, from a start frame", 2, 1000, 2, length - 1000 + 555, true},
        {"endless, several loops on", 1, 0, -1, 2 * length + 17, true},
        {"after its end", 2, 0, 2, 2 * length, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandoverEffect& e = handoverEffect(c.channels);
        ASSERT_EQ(static_cast<std::size_t>(e.data->frames()), length);
        HandoverSource source(e.path, e.header, c.start, c.plays);
        // Five lengths cover every finite case; the endless case is cut there by the frame limit.
        const Played got = playHandingOver(source, 5 * length, c.at, e.data);
        EXPECT_EQ(source.playsFromMemory(), c.fromMemory);
        const Played want = playedFromMemory(e, c.start, c.plays, got.blocks);
        ASSERT_EQ(got.samples.size(), want.samples.size());
        EXPECT_EQ(firstDifferentSample(got.samples, want.samples), got.samples.size())
            << "the first sample that differs";
        EXPECT_EQ(got.playheads, want.playheads);
        EXPECT_EQ(got.ended, want.ended);
        // Only a finite play count ends; an endless source is still playing when the frame limit
        // stops the reading.
        EXPECT_EQ(got.ended, c.plays > 0);
    }
}

TEST(HandoverSourceTest, SamplesThatDoNotMatchTheFileAreLeftAloneAndTheFileStreamsOn) {
    const HandoverEffect& e = handoverEffect(2);
    auto shorter = std::make_shared<PcmData>(*e.data);
    // Dropping two floats removes one stereo frame, so the frame count no longer matches the file.
    shorter->samples.resize(shorter->samples.size() - 2);
    auto mono = std::make_shared<PcmData>(*handoverEffect(1).data);
    // Frame for frame and channel for channel the same, at another rate.
    auto slower = std::make_shared<PcmData>(*e.data);
    // Same samples and channels but half the rate, so only the rate differs from the file.
    slower->rate = e.data->rate / 2;
    for (const auto& wrong : {std::shared_ptr<const PcmData>(shorter), std::shared_ptr<const PcmData>(mono),
                              std::shared_ptr<const PcmData>(slower)}) {
        HandoverSource source(e.path, e.header, 0, 2);
        // Each wrong set is offered at frame 1000, and the file must keep streaming through both
        // plays as if nothing had been offered.
        const Played got = playHandingOver(source, 3 * static_cast<std::size_t>(e.header.frames), 1000, wrong);
        EXPECT_FALSE(source.playsFromMemory());
        const Played want = playedFromMemory(e, 0, 2, got.blocks);
        EXPECT_EQ(got.samples, want.samples);
        EXPECT_TRUE(got.ended);
    }
}

// A device that pulls the mixer from its own thread, while the feeder thread fills the streams.
class PullingDevice final : public platform::audio::AudioOutput {
public:
    bool open(Mixer& mixer) override {
        m_run = true;
        // The thread renders 256-frame blocks back to back until close() clears `m_run`, so the
        // mixer must outlive the open device.
        m_thread = std::thread([this, &mixer] {
            std::vector<float> buf(256 * 2);
            while (m_run) mixer.render(buf.data(), 256);
        });
        return true;
    }
    void close() override {
        m_run = false;
        if (m_thread.joinable()) m_thread.join();
    }
    bool pullsItself() const override { return true; }

private:
    std::atomic<bool> m_run{false};
    std::thread m_thread;
};

// Each round starts 8 endless file-backed voices, hands the same decoded data to all of them,
// waits until each plays from memory, then stops them.
TEST(HandoverSourceTest, TheSwitchIsSafeWhileTheDeviceMixesAndTheFeederAndLoaderFill) {
    Mixer mixer;
    mixer.attach(std::make_unique<PullingDevice>());
    const HandoverEffect& e = handoverEffect(2);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::shared_ptr<HandoverSource>> sources;
        std::vector<std::shared_ptr<platform::audio::Voice>> voices;
        for (int i = 0; i < 8; ++i) {
            // A play count of −1 keeps every voice alive until it is stopped, so no source ends
            // before its hand-over.
            sources.push_back(std::make_shared<HandoverSource>(e.path, e.header, 0, -1));
            voices.push_back(mixer.play(sources.back(), 0.1f, 0, nullptr, 0));
        }
        // Some hand-overs meet a stream not opened yet, some one being filled or mixed.
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // A different third of the sources waits each round, for 0 to 1200 µs, so hand-overs
            // reach streams at different stages.
            if (static_cast<int>(i % 3) == round % 3)
                std::this_thread::sleep_for(std::chrono::microseconds(200 * (round % 7)));
            sources[i]->handOver(e.data);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits up to ten seconds in all for every source to switch before the assertions below.
        for (const auto& s : sources)
            while (!s->playsFromMemory() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        for (std::size_t i = 0; i < voices.size(); ++i) {
            EXPECT_TRUE(sources[i]->playsFromMemory()) << "round " << round;
            // In odd rounds only even voices stop here and the rest stop in the next loop, so
            // stops come both before and after other voices finish switching.
            if (i % 2 == 0 || round % 2 == 0) mixer.stop(voices[i]);
        }
        for (const auto& v : voices) mixer.stop(v);
        // Pumping once processes this round's stops before the next round starts new voices.
        mixer.pump(0);
    }
    // The pulling device is detached before the mixer goes out of scope.
    mixer.attach(nullptr);
}

} // namespace
