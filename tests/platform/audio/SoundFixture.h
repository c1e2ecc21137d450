#pragma once
// A clean runtime and mixer on the stepped clock, with a capturing null output, for tests of the
// Flash-style sound classes.
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "tests/platform/audio/OggToneWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace audiotest {

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        flash::system::Runtime::instance().reset();
        flash::system::Runtime::instance().useSteppedClock(0);
        auto& mixer = platform::audio::Mixer::instance();
        mixer.reset();
        auto out = std::make_unique<platform::audio::NullOutput>(true);
        capture = out.get();
        mixer.attach(std::move(out));
        mixer.pump(0);
        dir = scratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        flash::utils::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        platform::audio::Mixer::instance().reset();
        flash::system::Runtime::instance().reset();
    }

    // The mixer catches up with `ms` more of game time; posted work (completions) still waits.
    void mixFor(double ms) {
        auto& rt = flash::system::Runtime::instance();
        rt.advanceTime(ms);
        platform::audio::Mixer::instance().pump(rt.now());
    }
    // One loop turn's worth of sound work: mixing, then the posted work.
    void step(double ms) {
        mixFor(ms);
        flash::system::Runtime::instance().runPosted();
    }
    // Steps the clock in 1/60 s frames for `ms` of game time.
    void run(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60) step(1000.0 / 60);
    }

    // A mono 44100 Hz tone of `seconds`, written under the test's folder.
    std::string tone(const std::string& name, double seconds, float amplitude = 0.3f, int rate = 44100,
                     int channels = 1) {
        const std::string path = dir + "/" + name;
        EXPECT_TRUE(writeOgg(path, sineTone(440, seconds, rate, channels, amplitude), channels, rate));
        return path;
    }

    // Counts the channel's "soundComplete" events into `count`.
    static void countCompletions(const std::shared_ptr<flash::media::SoundChannel>& channel, int& count) {
        channel->addEventListener(flash::events::Event::SOUND_COMPLETE, [&count](flash::events::Event&) { ++count; });
    }

    // The loudest sample mixed since the last look, which empties the capture.
    float peakOfCapture() {
        float peak = 0;
        for (float s : capture->takeCaptured()) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    bool traced(const std::string& part) const {
        for (const auto& l : traces)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    platform::audio::NullOutput* capture = nullptr;
    std::string dir;
    std::vector<std::string> traces;
};

} // namespace audiotest
