// Ten seconds of music plus four looping effects through the SDL audio device (SDL's dummy driver
// under CTest) must play without a single underrun: the device thread is never starved.
#include "platform/audio/Mixer.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/flash/media/Sound.h"
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/system/Runtime.h"
#include "tests/platform/audio/OggToneWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

TEST(SdlAudioRun, MusicAndFourEffectsPlayTenSecondsWithoutAnUnderrun) {
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    const auto dir = std::filesystem::path(tmp ? tmp : "/tmp") / ("sdl-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto music = (dir / "music.ogg").string();
    ASSERT_TRUE(audiotest::writeOgg(music, audiotest::sineTone(220, 4, 44100, 2, 0.2f), 2, 44100));
    std::vector<std::string> effects;
    for (int i = 0; i < 4; ++i) {
        effects.push_back((dir / ("fx" + std::to_string(i) + ".ogg")).string());
        ASSERT_TRUE(
            audiotest::writeOgg(effects.back(), audiotest::sineTone(440 + 110 * i, 0.7, 22050, 1, 0.1f), 1, 22050));
    }

    // No sound card on build machines: SDL's dummy driver pulls the callback on its own thread all the same.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto& rt = flash::system::Runtime::instance();
    rt.reset();
    auto& mixer = platform::audio::Mixer::instance();
    mixer.reset();
    mixer.attach(std::make_unique<platform::backend::SdlAudioOutput>());
    if (!mixer.output().pullsItself()) {
        mixer.reset();
        GTEST_SKIP() << "no SDL audio driver opened here";
    }

    auto track = flash::media::Sound::loadStreamed(music);
    std::vector<std::shared_ptr<flash::media::Sound>> sounds;
    std::vector<std::shared_ptr<flash::media::SoundChannel>> channels;
    channels.push_back(track->play(0, -1));
    for (const auto& e : effects) {
        sounds.push_back(flash::media::Sound::load(e));
        channels.push_back(sounds.back()->play(0, -1));
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        // As the loop does every turn: what the loader finished (the sounds' headers) starts the channels.
        mixer.pump(rt.now());
        rt.runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(mixer.underruns(), 0u);
    for (auto& c : channels) c->stop();
    mixer.reset();
    std::filesystem::remove_all(dir);
}
