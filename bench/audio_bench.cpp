// Cost of the game's heaviest sound load: 16 effect channels and 2 streamed music tracks mixed
// together. One iteration is one second of audio; "core_pct" is the share of one core it takes.
// And a scene whose effect sounds last ten minutes each: the resident memory and the longest frame
// while it loads and starts them.
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/flash/media/Sound.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/system/System.h"
#include "tests/platform/audio/OggToneWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

namespace {

using flash::media::Sound;
using flash::media::SoundChannel;
using flash::media::SoundTransform;
using platform::audio::Mixer;

struct Scene {
    std::vector<std::shared_ptr<Sound>> sounds;
    std::vector<std::shared_ptr<SoundChannel>> channels;
};

// Four effects (mono and stereo, 1 to 2.5 s) looped on 16 channels, and two 30 s stereo tracks.
Scene startScene() {
    const std::string dir = audiotest::scratchDir("bench");
    Scene scene;
    for (int i = 0; i < 4; ++i) {
        const int channels = 1 + i % 2;
        const std::string path = dir + "/fx" + std::to_string(i) + ".ogg";
        audiotest::writeOgg(path, audiotest::sineTone(300 + 110 * i, 1.0 + 0.5 * i, 44100, channels, 0.2f), channels,
                            44100);
        scene.sounds.push_back(Sound::load(path));
    }
    for (int i = 0; i < 2; ++i) {
        const std::string path = dir + "/music" + std::to_string(i) + ".ogg";
        audiotest::writeOgg(path, audiotest::sineTone(220 + 55 * i, 30.0, i == 0 ? 44100 : 48000, 2, 0.2f), 2,
                            i == 0 ? 44100 : 48000);
        scene.sounds.push_back(Sound::loadStreamed(path));
    }
    for (int i = 0; i < 16; ++i)
        scene.channels.push_back(
            scene.sounds[static_cast<std::size_t>(i % 4)]->play(0, -1, SoundTransform(0.5, (i % 5 - 2) * 0.4)));
    for (int i = 4; i < 6; ++i)
        scene.channels.push_back(scene.sounds[static_cast<std::size_t>(i)]->play(0, -1, SoundTransform(0.7, 0)));
    return scene;
}

// Each iteration stands for one second of audio, so the time it takes is the share of one core.
double corePercent(std::chrono::duration<double> spent, benchmark::IterationCount iterations) {
    return iterations > 0 ? 100.0 * spent.count() / static_cast<double>(iterations) : 0.0;
}

// Everything the audio side does for one second: mixing, resampling one track, limiting, and
// decoding both streams (done here by pump on this thread rather than by the feeder thread).
void BM_SixteenEffectsAndTwoStreamsPerSecondOfAudio(benchmark::State& state) {
    auto& rt = flash::system::Runtime::instance();
    rt.reset();
    rt.useSteppedClock(0);
    auto& mixer = Mixer::instance();
    mixer.reset();
    mixer.pump(0);
    Scene scene = startScene();
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        rt.advanceTime(1000);
        mixer.pump(rt.now());
        spent += std::chrono::steady_clock::now() - t0;
    }
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
    state.counters["underrun_frames"] = static_cast<double>(mixer.underruns());
    state.counters["core_pct"] = corePercent(spent, state.iterations());
    for (auto& c : scene.channels) c->stop();
    mixer.reset();
}
BENCHMARK(BM_SixteenEffectsAndTwoStreamsPerSecondOfAudio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The device callback alone (mixing what is already decoded), in 1024-frame blocks.
void BM_DeviceCallbackPerSecondOfAudio(benchmark::State& state) {
    auto& rt = flash::system::Runtime::instance();
    rt.reset();
    rt.useSteppedClock(0);
    auto& mixer = Mixer::instance();
    mixer.reset();
    Scene scene = startScene();
    // Effects only: the streams would run dry with no feeder thread.
    scene.channels[16]->stop();
    scene.channels[17]->stop();
    std::vector<float> block(1024 * 2);
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 43; ++i) mixer.render(block.data(), 1024); // 43 x 1024 frames: about a second
        benchmark::DoNotOptimize(block.data());
        spent += std::chrono::steady_clock::now() - t0;
    }
    state.counters["core_pct"] = corePercent(spent, state.iterations());
    for (auto& c : scene.channels) c->stop();
    mixer.reset();
}
BENCHMARK(BM_DeviceCallbackPerSecondOfAudio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The process's resident memory now, in megabytes (0 where the system will not say).
double residentMb() { return static_cast<double>(flash::system::System::totalMemory()) / (1 << 20); }

// `count` effect files of ten minutes each (a quiet 44100 Hz mono tone, small on disk): one
// encoded, the others copies of it.
std::vector<std::string> tenMinuteEffects(int count) {
    static const std::string first = [] {
        const std::string path = audiotest::scratchDir("bench-long") + "/long0.ogg";
        audiotest::writeOgg(path, audiotest::sineTone(200, 600, 44100, 1, 0.05f), 1, 44100, 0.0f);
        return path;
    }();
    std::vector<std::string> paths{first};
    for (int i = 1; i < count; ++i) {
        paths.push_back(std::filesystem::path(first).replace_filename("long" + std::to_string(i) + ".ogg").string());
        std::error_code ec;
        if (!std::filesystem::exists(paths.back(), ec)) std::filesystem::copy_file(first, paths.back(), ec);
    }
    return paths;
}

// Time spent by the calling thread, in milliseconds.
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Time spent by every thread of the process (the loading threads too), in milliseconds.
double processCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The game's own clock, as the window's loop has it: real time, so nothing waits on background work.
void useRealClock() {
    const auto origin = std::chrono::steady_clock::now();
    flash::system::Runtime::instance().setClockSource([origin] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin).count();
    });
}

// A scene arrives with `state.range(0)` ten-minute effects and four short ones: it loads them all
// in one frame and starts each looping, then plays on for two seconds at 60 frames a second on the
// real clock. "longest_frame_ms" is the longest turn (the wall time of loading, mixing and decoding
// in it, the wait for the next frame left out), "longest_frame_cpu_ms" the main thread's CPU time in
// the turn that took the most of it, "rss_mb" the process's resident memory at the end,
// "rss_growth_mb" what the scene added to it.
void BM_SceneOfTenMinuteEffectsLoadsAndPlays(benchmark::State& state) {
    const auto paths = tenMinuteEffects(static_cast<int>(state.range(0)));
    const Scene shortOnes = startScene(); // writes the short effects; its channels are stopped below
    for (const auto& c : shortOnes.channels) c->stop();
    auto& rt = flash::system::Runtime::instance();
    auto& mixer = Mixer::instance();
    double longest = 0, longestCpu = 0, rss = 0, growth = 0;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(16667);
    for (auto _ : state) {
        rt.reset();
        mixer.reset();
        useRealClock();
        mixer.pump(rt.now());
        const double before = residentMb();
        std::vector<std::shared_ptr<Sound>> sounds;
        std::vector<std::shared_ptr<SoundChannel>> channels;
        auto nextFrame = Clock::now();
        for (int frame = 0; frame < 120; ++frame) {
            const auto t0 = Clock::now();
            const double cpu0 = threadCpuMs();
            if (frame == 0) {
                for (const auto& p : paths) sounds.push_back(Sound::load(p));
                for (int i = 0; i < 4; ++i)
                    sounds.push_back(Sound::load(shortOnes.sounds[static_cast<std::size_t>(i)]->url()));
                for (const auto& s : sounds) channels.push_back(s->play(0, -1, SoundTransform(0.2, 0)));
            }
            mixer.pump(rt.now());
            rt.runPosted();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            longestCpu = std::max(longestCpu, threadCpuMs() - cpu0);
            nextFrame += frameTime;
            std::this_thread::sleep_until(nextFrame);
        }
        rss = std::max(rss, residentMb());
        growth = std::max(growth, residentMb() - before);
        for (auto& c : channels) c->stop();
        channels.clear();
        sounds.clear();
        mixer.reset();
    }
    rt.reset();
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["rss_mb"] = rss;
    state.counters["rss_growth_mb"] = growth;
}
BENCHMARK(BM_SceneOfTenMinuteEffectsLoadsAndPlays)->Arg(8)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(2);

// What loading and starting one ten-minute effect costs: the time is the calling thread's (wall),
// "main_cpu_ms" its CPU time, "total_cpu_ms" the CPU time of every thread until the sound plays.
void BM_OneLongSoundLoadsAndStarts(benchmark::State& state) {
    const auto path = tenMinuteEffects(1).front();
    auto& rt = flash::system::Runtime::instance();
    auto& mixer = Mixer::instance();
    rt.reset();
    mixer.reset();
    useRealClock();
    double mainCpu = 0, totalCpu = 0;
    for (auto _ : state) {
        const double cpu0 = threadCpuMs();
        const double all0 = processCpuMs();
        auto sound = Sound::load(path);
        auto channel = sound->play();
        mainCpu += threadCpuMs() - cpu0;
        state.PauseTiming();
        // Until it is heard: whatever was left for later is counted in the total.
        for (int turn = 0; turn < 1000 && channel->leftPeak() == 0; ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            mixer.pump(rt.now());
            rt.runPosted();
        }
        totalCpu += processCpuMs() - all0;
        if (channel->leftPeak() == 0) state.SkipWithError("the sound was never heard");
        channel->stop();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["main_cpu_ms"] = mainCpu / n;
    state.counters["total_cpu_ms"] = totalCpu / n;
    mixer.reset();
    rt.reset();
}
BENCHMARK(BM_OneLongSoundLoadsAndStarts)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
