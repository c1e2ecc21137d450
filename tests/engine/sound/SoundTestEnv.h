#pragma once
// The engine's sound classes on the real mixer, with a capturing output, the stepped clock, an
// injected random source and a scratch data folder as the working directory.
#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/app/EngineState.h"
#include "engine/corecode/CPause.h"
#include "engine/sound/CSoundManager.h"
#include "engine/sound/StoredVolumes.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/media/Sound.h"
#include "platform/tween/Tweener.h"
#include "tests/platform/audio/SoundFixture.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

class SoundEngineTest : public audiotest::SoundFixture {
protected:
    void SetUp() override {
        audiotest::SoundFixture::SetUp();
        resetEngine();
        m_oldCwd = std::filesystem::current_path();
        // Data paths are relative to the program's folder; here, the test's own folder.
        std::filesystem::current_path(dir);
        corecode::UniformRandom::setSource([this] {
            if (randoms.empty()) return 0.0;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        });
    }
    void TearDown() override {
        std::filesystem::current_path(m_oldCwd);
        resetEngine();
        audiotest::SoundFixture::TearDown();
    }

    // Starts the per-frame callbacks on a root on the stage.
    void startMainTimer() {
        m_root = flash::display::create<flash::display::MovieClip>();
        flash::system::Runtime::instance().stage()->addChild(m_root);
        corecode::CMainTimer::start(m_root.get());
    }

    // One loop turn: mixing, due timers, sound completions, then enter-frame (tweens and the
    // per-frame callbacks).
    void frame(double ms = 1000.0 / 60) {
        auto& rt = flash::system::Runtime::instance();
        rt.advanceTime(ms);
        platform::audio::Mixer::instance().pump(rt.now());
        rt.runFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A mono tone file below the audio folder; returns the path as the game names it. Written beside
    // and renamed into place: the sound loader may still be reading an earlier file of that name, and a
    // file rewritten under the decoder can keep it looping for good.
    std::string audio(const std::string& path, double secs, float amplitude = 0.3f, double hz = 440) {
        const auto file = std::filesystem::path(dir) / "external/audio" / path;
        std::filesystem::create_directories(file.parent_path());
        const auto written = std::filesystem::path(file).concat(".writing");
        EXPECT_TRUE(
            audiotest::writeOgg(written.string(), audiotest::sineTone(hz, secs, 44100, 1, amplitude), 1, 44100));
        std::filesystem::rename(written, file);
        return path;
    }

    void writeData(const std::string& path, const std::string& text) {
        const auto file = std::filesystem::path(dir) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::size_t voices() { return platform::audio::Mixer::instance().voiceCount(); }

    // Numbers the injected random source returns next; 0 once they run out.
    std::deque<double> randoms;

private:
    // The engine's own reset; the platform is the sound fixture's (its mixer keeps the capture).
    static void resetEngine() {
        platform::tween::Tweener::stopAll();
        corecode::resetEngineState();
    }

    std::filesystem::path m_oldCwd;
    std::shared_ptr<flash::display::MovieClip> m_root;
};
