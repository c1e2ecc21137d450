// The video player's two costs on a 1920 x 1080 H.264 clip (ten seconds, with sound):
//  - BM_DecodeOneCore: decoding on one thread, pictures converted to the size they are shown at in
//    a 1080p window and sound resampled for the mixer, as the player's worker does. "x_realtime" is
//    playing time over decoding time (the goal is at least 3).
//  - BM_PresentOverFrame: what drawing the picture over a rendered frame adds per frame, for a
//    1920 x 1080 window rendered at the design height (768) and at full size (goal: at most 2 ms).
#include "platform/flash/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/video/MediaDecoder.h"
#include "platform/video/VideoFit.h"
#include "platform/video/VideoPlayer.h"
#include "tools/demo-data/VideoMaker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace {

using platform::video::MediaDecoder;
using platform::video::VideoPicture;

constexpr double kClipSeconds = 10;

// Made once per machine with the ffmpeg command (an H.264 encode at a usual preset, so the decoder
// meets CABAC and B-frames as in a real film).
std::filesystem::path benchClip() {
    const auto dir = std::filesystem::temp_directory_path() / "quillane-video-bench";
    const demodata::VideoMaker::Video v{"clip_1080p_10s.mp4", "testsrc2", kClipSeconds, 440, "1920x1080", "veryfast"};
    if (std::filesystem::exists(dir / v.name)) return dir / v.name;
    demodata::VideoMaker maker({v}, dir);
    std::string message;
    if (!maker.wait(message)) std::cerr << "video_bench: " << message << "\n";
    return maker.file(v);
}

// The size a 16:9 picture is shown at in a 1920 x 1080 window: the logical area at the design height.
constexpr int kShownWidth = 1360, kShownHeight = 766;

void BM_DecodeOneCore(benchmark::State& state) {
    const auto clip = benchClip();
    double played = 0;
    std::int64_t pictures = 0;
    for (auto _ : state) {
        MediaDecoder decoder(1);
        std::string why;
        if (!decoder.open(clip.string(), why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::vector<std::unique_ptr<VideoPicture>> out;
        std::vector<float> sound;
        while (!decoder.videoDone() || !decoder.audioDone()) {
            if (decoder.queuedVideoPackets() == 0 && decoder.queuedAudioPackets() == 0 && !decoder.endOfFile())
                decoder.readPacket();
            if (!decoder.videoDone()) decoder.decodeVideo(out, kShownWidth, kShownHeight);
            out.clear();
            if (!decoder.audioDone()) decoder.decodeAudio(sound);
            sound.clear();
        }
        pictures += decoder.picturesDecoded();
        played += decoder.durationMs() / 1000;
    }
    state.counters["x_realtime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["pictures"] = benchmark::Counter(double(pictures) / double(state.iterations()));
}
BENCHMARK(BM_DecodeOneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// A player that always shows one picture, made at the size it is shown at.
class StillPlayer final : public platform::video::VideoPlayer {
public:
    explicit StillPlayer(std::shared_ptr<const VideoPicture> p) : m_pic(std::move(p)) {}
    void setHandlers(std::function<void()>, std::function<void()>) override {}
    void play(const std::string&) override {}
    void stop() override {}
    void setVolume(double) override {}
    bool playing() const override { return true; }
    void update(double) override {}
    std::shared_ptr<const VideoPicture> picture() const override { return m_pic; }

private:
    std::shared_ptr<const VideoPicture> m_pic;
};

void BM_PresentOverFrame(benchmark::State& state) {
    const int designHeight = static_cast<int>(state.range(0));
    const auto size = platform::render::Renderer::frameSize(1920, 1080, designHeight);
    // The game's logical area, scaled to the window's height and centred, as the container does.
    auto area = flash::display::create<flash::display::Sprite>();
    const double scale = 1080.0 / 768;
    area->set_scaleX(scale);
    area->set_scaleY(scale);
    area->set_x((1920 - 1363 * scale) / 2);

    StillPlayer probe(nullptr);
    probe.setViewport(area, 1363, 768);
    const auto fit = platform::video::fitPicture(probe.viewportPixels(size), 1920, 1080);
    auto pic = std::make_shared<VideoPicture>();
    pic->allocate(fit.width / 8 * 8, fit.height / 2 * 2);
    std::fill(pic->pixels.get(), pic->pixels.get() + pic->size(), 0xFF336699u);
    StillPlayer player(pic);
    player.setViewport(area, 1363, 768);

    std::vector<std::uint32_t> frame(std::size_t(size.width) * std::size_t(size.height), 0xFF000000u);
    const platform::render::RenderTarget target{frame.data(), size.width, size.height, size.width * 4};
    for (auto _ : state) {
        player.drawOver(target, size);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + " frame, picture " +
                   std::to_string(pic->width) + "x" + std::to_string(pic->height));
}
BENCHMARK(BM_PresentOverFrame)->Arg(768)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
