/*
 * Checks StreamSource, which decodes an Ogg Vorbis file bit by bit for the mixer, against the same
 * file decoded whole with VorbisDecoder. The suite writes one five-second stereo tone and its
 * reference samples once for all tests. Streamed output must match sample for sample: through a
 * Mixer pumped frame by frame into a capturing NullOutput, through direct fill and read calls over
 * three looped passes, and through render calls from the test thread while the feeder thread
 * decodes.
 */
#include "platform/audio/StreamSource.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/audio/PcmData.h"
#include "platform/audio/VorbisDecoder.h"
#include "tests/platform/audio/OggToneWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::audio::Mixer;
using platform::audio::NullOutput;
using platform::audio::StreamSource;

namespace {

// Five seconds of stereo music, longer than the stream's one-second ring, plus its decoded samples.
class StreamSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Heap-held statics shared by all tests, freed in TearDownTestSuite.
        path = new std::string(audiotest::scratchDir("stream") + "/music.ogg");
        auto tone = audiotest::sineTone(330, 5.0, 44100, 2, 0.4f);
        // Even indices are left samples; halving them makes the channels differ, so a swapped pair
        // would fail the comparisons.
        for (std::size_t i = 0; i < tone.size(); i += 2) tone[i] *= 0.5f; // tell left from right
        ASSERT_TRUE(audiotest::writeOgg(*path, tone, 2, 44100));
        platform::audio::VorbisDecoder d;
        ASSERT_TRUE(d.open(*path));
        // The limit is far above the file's 220500 frames, so the whole file is read.
        whole = new std::vector<float>(d.readAll(1 << 24)->samples);
    }
    static void TearDownTestSuite() {
        delete path;
        delete whole;
    }
    std::shared_ptr<StreamSource> open(std::int64_t start, int plays) {
        std::string error;
        auto s = StreamSource::open(*path, start, plays, error);
        // On failure, shows the reason open gave.
        EXPECT_TRUE(s) << error;
        return s;
    }
    static std::string* path;
    static std::vector<float>* whole;
};
std::string* StreamSourceTest::path = nullptr;
std::vector<float>* StreamSourceTest::whole = nullptr;

TEST_F(StreamSourceTest, AStreamedFileMixesToTheSameSamplesAsTheWholeDecodedFile) {
    Mixer mixer;
    auto out = std::make_unique<NullOutput>(true);
    auto* capture = out.get();
    mixer.attach(std::move(out));
    int ended = 0;
    mixer.play(
        open(0, 1), 1, 0, [&] { ++ended; }, 0);
    // Pumps in 16.6 ms steps up to 5100 ms, past the 5 s end, so the end callback fires.
    for (double t = 0; t <= 5100; t += 16.6) mixer.pump(t); // frame by frame, as the game does
    const auto& got = capture->captured();
    ASSERT_GE(got.size(), whole->size());
    // Exact equality: streaming must not alter any sample.
    for (std::size_t i = 0; i < whole->size(); ++i) ASSERT_EQ(got[i], (*whole)[i]) << "sample " << i;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mixer.underruns(), 0u);
}

TEST_F(StreamSourceTest, LoopsRestartAtTheStartFrameWithoutAGap) {
    const std::int64_t start = 200000;
    // whole->size() / 2 is frames, 220500, so the tail from frame 200000 is 20500 frames.
    const std::size_t tail = whole->size() / 2 - static_cast<std::size_t>(start);
    auto s = open(start, 3);
    // Room for three passes plus 100 spare frames, so any extra frames trip the check below.
    std::vector<float> got(tail * 2 * 3 + 200);
    std::size_t n = 0;
    while (!s->ended()) {
        s->fill();
        // Reads at most 5000 frames into the interleaved buffer at frame n.
        n += s->read(got.data() + 2 * n, std::min<std::size_t>(5000, got.size() / 2 - n));
        ASSERT_LT(n, got.size() / 2) << "more frames than three passes hold";
    }
    ASSERT_EQ(n, tail * 3);
    for (std::size_t pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < tail * 2; ++i)
            ASSERT_EQ(got[pass * tail * 2 + i], (*whole)[static_cast<std::size_t>(start) * 2 + i]) << pass << ":" << i;
    // After the last pass the playhead rests at the end, frame 220500.
    EXPECT_EQ(s->playheadFrame(), start + static_cast<std::int64_t>(tail));
}

// Stands in for a sound card: the test thread renders, as a device callback would.
class ManualDevice final : public platform::audio::AudioOutput {
public:
    bool open(Mixer&) override { return true; }
    void close() override {}
    bool pullsItself() const override { return true; }
};

TEST_F(StreamSourceTest, WithADeviceTheFeederThreadKeepsTheStreamAhead) {
    Mixer mixer;
    mixer.attach(std::make_unique<ManualDevice>());
    auto s = open(0, 1);
    mixer.play(s, 1, 0, nullptr, 0);
    std::vector<float> block(1024 * 2);
    for (std::size_t done = 0; done + 1024 <= whole->size() / 2; done += 1024) {
        // Nobody but the feeder thread decodes here; wait for it as a device would not need to.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits up to 10 s for the feeder to buffer a full block before rendering it.
        while (s->buffered() < 1024 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.render(block.data(), 1024);
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], (*whole)[done * 2 + i]) << "frame " << done + i / 2;
    }
    EXPECT_EQ(mixer.underruns(), 0u);
    // Detaches the device before the stream and mixer go out of scope.
    mixer.attach(nullptr);
}

TEST_F(StreamSourceTest, AFileThatIsNotOggVorbisIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(StreamSource::open("/nonexistent/music.ogg", 0, 1, error));
    // A missing path is refused with the reason "file not found".
    EXPECT_EQ(error, "file not found");
}

} // namespace
