// The real video player on small MP4 files made by ffmpeg: timing, completion, failures, stop,
// placement, and how closely picture and sound stay together.
#include "VideoFixtures.h"

#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/video/FfmpegVideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace {

using platform::video::FfmpegVideoPlayer;

class FfmpegVideoPlayerTest : public videotest::VideoLoop {
protected:
    void SetUp() override {
        VideoLoop::SetUp();
        player.setHandlers([this] { readyAt.push_back(now()); }, [this] { completedAt.push_back(now()); });
    }
    void TearDown() override {
        player.stop();
        VideoLoop::TearDown();
    }
    // Turns until the video completes (at most `limit` turns); true when it did.
    bool runToCompletion(int limit = 1200) {
        for (int i = 0; i < limit && completedAt.empty(); ++i) {
            turn(player);
            if (player.picture()) sawPicture = true;
        }
        return !completedAt.empty();
    }

    FfmpegVideoPlayer player;
    std::vector<double> readyAt, completedAt;
    bool sawPicture = false;
};

TEST_F(FfmpegVideoPlayerTest, AVideoWithSoundPlaysToItsEndAndCompletesOnceBetweenFrames) {
    const auto clip = videotest::toneClip();
    const double start = now();
    player.play(clip.string());
    // Nothing is called back inside play().
    EXPECT_TRUE(readyAt.empty());
    EXPECT_TRUE(completedAt.empty());
    EXPECT_TRUE(player.playing());

    ASSERT_TRUE(runToCompletion());
    ASSERT_EQ(readyAt.size(), 1u);
    EXPECT_LT(readyAt[0], completedAt[0]);
    EXPECT_TRUE(sawPicture);
    // One second of video, timed by its sound, ends a second after it started (within two frames).
    EXPECT_NEAR(completedAt[0] - readyAt[0], 1000, 2 * kFrameMs + 1);
    EXPECT_LT(completedAt[0] - start, 1200);
    EXPECT_GE(player.picturesShown(), 25);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.picture(), nullptr);
    // The sound was heard, and the voice is gone.
    const auto& samples = capture->captured();
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    EXPECT_GT(loudest, 0.05f);

    for (int i = 0; i < 60; ++i) turn(player);
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 0u);
}

TEST_F(FfmpegVideoPlayerTest, AVideoWithoutSoundIsTimedByTheFrameClock) {
    player.play(videotest::silentClip().string());
    ASSERT_TRUE(runToCompletion());
    ASSERT_EQ(readyAt.size(), 1u);
    EXPECT_NEAR(completedAt[0] - readyAt[0], 1000, 2 * kFrameMs + 1);
    EXPECT_TRUE(sawPicture);
}

TEST_F(FfmpegVideoPlayerTest, AFileThatCannotPlayIsTracedAndCompletesAtTheNextTurn) {
    const auto tone = videotest::toneClip();
    std::ifstream in(tone, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 1000u);
    videotest::writeFile(scratch / "truncated.mp4", bytes.substr(0, bytes.size() * 6 / 10));
    videotest::writeFile(scratch / "text.mp4", "This is not a video.\nJust some text in a file named .mp4.\n");
    videotest::writeFile(scratch / "empty.mp4", "");
    std::filesystem::create_directories(scratch / "folder.mp4");

    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* why;
    };
    const Case cases[] = {
        {"missing", scratch / "missing.mp4", "missing"},        {"truncated", scratch / "truncated.mp4", "truncated"},
        {"text", scratch / "text.mp4", "not a readable MP4"},   {"empty", scratch / "empty.mp4", "not a readable MP4"},
        {"folder", scratch / "folder.mp4", "not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readyAt.clear();
        completedAt.clear();
        traces.clear();
        player.play(c.path.string());
        EXPECT_TRUE(completedAt.empty()) << "never inside play()";
        turn(player);
        EXPECT_EQ(completedAt.size(), 1u);
        EXPECT_TRUE(readyAt.empty());
        EXPECT_EQ(player.picture(), nullptr);
        EXPECT_TRUE(traced("Video: cannot play " + c.path.string() + ": ")) << (traces.empty() ? "" : traces.back());
        EXPECT_TRUE(traced(c.why)) << (traces.empty() ? "" : traces.back());
        for (int i = 0; i < 10; ++i) turn(player);
        EXPECT_EQ(completedAt.size(), 1u);
    }
}

TEST_F(FfmpegVideoPlayerTest, AFileWhosePicturesCannotBeDecodedCompletesOnceThatIsKnown) {
    std::ifstream in(videotest::toneClip(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The index stays whole, every sample it points at is zeros.
    const std::size_t mdat = bytes.find("mdat");
    ASSERT_NE(mdat, std::string::npos);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(mdat + 4), bytes.end(), '\0');
    videotest::writeFile(scratch / "zeros.mp4", bytes);

    player.play((scratch / "zeros.mp4").string());
    ASSERT_TRUE(runToCompletion(60));
    EXPECT_FALSE(sawPicture);
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_TRUE(traced("no picture could be decoded"));
    EXPECT_LT(completedAt[0], 200) << "not after the second the file claims to last";
}

TEST_F(FfmpegVideoPlayerTest, StopRemovesThePictureAtOnceAndDropsAnyCompletion) {
    player.play(videotest::toneClip().string());
    for (int i = 0; i < 120 && !player.picture(); ++i) turn(player);
    ASSERT_NE(player.picture(), nullptr);
    EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 1u);
    player.stop();
    EXPECT_EQ(player.picture(), nullptr);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 0u);
    for (int i = 0; i < 120; ++i) turn(player);
    EXPECT_TRUE(completedAt.empty());

    // A completion already queued is dropped too.
    player.play((scratch / "missing.mp4").string());
    player.stop();
    for (int i = 0; i < 5; ++i) turn(player);
    EXPECT_TRUE(completedAt.empty());
}

TEST_F(FfmpegVideoPlayerTest, PlayingAnotherVideoReplacesTheFirstAndOnlyTheSecondCompletes) {
    player.play(videotest::toneClip().string());
    for (int i = 0; i < 20; ++i) turn(player);
    player.play(videotest::silentClip().string());
    ASSERT_TRUE(runToCompletion());
    for (int i = 0; i < 120; ++i) turn(player);
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(readyAt.size(), 2u);
}

TEST_F(FfmpegVideoPlayerTest, ThePictureFillsTheViewportAtItsShapeWithBlackBarsAndIsDecodedAtThatSize) {
    auto stage = flash::system::Runtime::instance().stage();
    stage->setDesignHeight(0);
    stage->resize(800, 600);
    auto area = flash::display::create<flash::display::Sprite>();
    area->set_x(100);
    area->set_y(50);
    stage->addChild(area);
    player.setViewport(area, 400, 400);

    player.play(videotest::toneClip().string());
    for (int i = 0; i < 120 && !player.picture(); ++i) turn(player);
    const auto pic = player.picture();
    ASSERT_NE(pic, nullptr);
    // 16:9 into 400 x 400: 400 x 225, made 400 x 224 for the fast colour conversion; centred.
    EXPECT_EQ(pic->width, 400);
    EXPECT_EQ(pic->height, 224);

    std::vector<std::uint32_t> frame(800 * 600, 0xFFFF0000u);
    const platform::render::RenderTarget target{frame.data(), 800, 600, 800 * 4};
    player.drawOver(target, platform::render::Renderer::frameSize(800, 600, 0));
    const auto at = [&](int x, int y) { return frame[std::size_t(y) * 800 + std::size_t(x)]; };
    EXPECT_EQ(at(50, 50), 0xFFFF0000u) << "outside the viewport nothing changes";
    EXPECT_EQ(at(300, 60), 0xFF000000u) << "bar above the picture";
    EXPECT_EQ(at(300, 440), 0xFF000000u) << "bar below the picture";
    EXPECT_EQ(at(300, 250), pic->pixels[std::size_t(250 - 138) * 400 + 200]) << "the picture, 1:1";
    EXPECT_EQ(at(300, 138), pic->pixels[200]) << "its first row";
    EXPECT_EQ(at(300, 137), 0xFF000000u);
    EXPECT_EQ(at(799, 599), 0xFFFF0000u);

    player.stop();
    std::fill(frame.begin(), frame.end(), 0xFFFF0000u);
    player.drawOver(target, platform::render::Renderer::frameSize(800, 600, 0));
    EXPECT_EQ(at(300, 250), 0xFFFF0000u) << "after stop nothing is drawn";
}

// A sound card that plays what it is given 100 ms later.
class LateOutput final : public platform::audio::AudioOutput {
public:
    bool open(platform::audio::Mixer&) override { return true; }
    void close() override {}
    bool pullsItself() const override { return false; }
    double latencyMs() const override { return 100; }
};

TEST_F(FfmpegVideoPlayerTest, ThePictureWaitsAsLongAsTheSoundWaitsInTheSoundCard) {
    platform::audio::Mixer::instance().attach(std::make_unique<LateOutput>());
    player.play(videotest::toneClip().string());
    ASSERT_TRUE(runToCompletion());
    ASSERT_EQ(readyAt.size(), 1u);
    EXPECT_NEAR(completedAt[0] - readyAt[0], 1100, 2 * kFrameMs + 1);
}

// Measures, across ten seconds of 29.97 fps picture and 48 kHz sound, when each flash is shown
// against when its beep is heard, and checks they stay within 40 ms of each other, without drift.
TEST_F(FfmpegVideoPlayerTest, PictureAndSoundStayWithin40MsOfEachOtherAcrossTheClip) {
    player.play(videotest::syncClip().string());
    std::vector<double> flashShown; // game time each flash first showed
    bool white = false;
    double readyTime = -1;
    for (int i = 0; i < 1200 && completedAt.empty(); ++i) {
        turn(player);
        if (readyTime < 0 && !readyAt.empty()) readyTime = readyAt[0];
        const auto pic = player.picture();
        const bool nowWhite = pic && (pic->pixels[pic->size() / 2] & 0xFF) > 200;
        if (nowWhite && !white) flashShown.push_back(now());
        white = nowWhite;
    }
    ASSERT_FALSE(completedAt.empty());
    // Beeps: the captured sound's index is game time (the capture started at 0).
    const auto& s = capture->captured();
    std::vector<double> beepHeard;
    bool loud = false;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const bool nowLoud = std::fabs(s[i]) > 0.05f;
        if (nowLoud && !loud) {
            const double t = double(i / 2) * 1000.0 / 44100;
            if (beepHeard.empty() || t - beepHeard.back() > 500) beepHeard.push_back(t);
        }
        if (nowLoud) loud = true;
        // A beep ends with a stretch of silence well longer than one period.
        if (!nowLoud && loud) {
            std::size_t j = i;
            while (j < s.size() && j < i + 200 && std::fabs(s[j]) <= 0.05f) j += 2;
            if (j >= i + 200) loud = false;
        }
    }
    ASSERT_EQ(flashShown.size(), 10u);
    ASSERT_EQ(beepHeard.size(), 10u);
    double worst = 0, lo = 1e9, hi = -1e9;
    for (int k = 0; k < 10; ++k) {
        // The flash is on the first frame at or after second k; the beep starts at second k exactly.
        const double framePts = std::ceil(k * 30000.0 / 1001 - 1e-9) * 1001.0 / 30;
        const double offset = (flashShown[k] - framePts) - (beepHeard[k] - k * 1000.0);
        worst = std::max(worst, std::fabs(offset));
        lo = std::min(lo, offset);
        hi = std::max(hi, offset);
    }
    std::cout << "picture against sound over 10 s: worst " << worst << " ms, offsets from " << lo << " to " << hi
              << " ms\n";
    RecordProperty("worst_av_offset_ms", std::to_string(worst));
    EXPECT_LE(worst, 40.0);
    // No drift: the offset at the end is the offset at the start, within a displayed frame.
    EXPECT_LE(hi - lo, kFrameMs + 2);
}

} // namespace
