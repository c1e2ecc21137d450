#pragma once
// MP4 fixtures made by the ffmpeg command once per build folder, and a stepped loop for the player.
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace videotest {

inline std::filesystem::path fixtureDir() {
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    const std::filesystem::path dir =
        std::filesystem::path(tmp && *tmp ? tmp : std::filesystem::temp_directory_path().string()) / "video-fixtures";
    std::filesystem::create_directories(dir);
    return dir;
}

// The file `name` in the fixture folder, made with these ffmpeg inputs and options when missing.
// Test processes run in parallel: each writes its own temporary file and renames it into place.
inline std::filesystem::path makeClip(const std::string& name, const std::string& ffmpegArgs) {
    const std::filesystem::path out = fixtureDir() / name;
    if (std::filesystem::exists(out)) return out;
    const std::filesystem::path tmp = fixtureDir() / (name + "." + std::to_string(::getpid()) + ".tmp.mp4");
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + ffmpegArgs +
                            " -fflags +bitexact -movflags +faststart '" + tmp.string() + "'";
    if (std::system(cmd.c_str()) != 0) {
        ADD_FAILURE() << "could not make the fixture " << name << " with: " << cmd;
        return out;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, out, ec);
    return out;
}

// A second of a test pattern with a tone.
inline std::filesystem::path toneClip() {
    return makeClip("tone_1s.mp4", "-f lavfi -i testsrc=size=320x180:rate=30:duration=1 -f lavfi -i "
                                   "sine=frequency=440:duration=1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
                                   "-c:a aac -b:a 64k -shortest");
}

// The same picture without a sound track.
inline std::filesystem::path silentClip() {
    return makeClip("silent_1s.mp4", "-f lavfi -i testsrc=size=320x180:rate=30:duration=1 -c:v libx264 -preset "
                                     "ultrafast -pix_fmt yuv420p -an");
}

// Ten seconds at NTSC's 29.97 frames per second with 48 kHz sound: black with a white flash, and a
// 1 kHz beep, during the first tenth of every second.
inline std::filesystem::path syncClip() {
    return makeClip("sync_10s.mp4",
                    "-f lavfi -i \"color=c=black:s=320x180:r=30000/1001:d=10,drawbox=x=0:y=0:w=iw:h=ih:color=white:"
                    "t=fill:enable='lt(mod(t,1),0.1)'\" -f lavfi -i \"aevalsrc='if(lt(mod(t,1),0.1),0.5*sin(2*PI*"
                    "1000*t),0)':s=48000:d=10\" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 96k "
                    "-shortest");
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh runtime on the stepped clock, the mixer writing into a capture, and loop turns as the
// application runs them (mixer, video, queued work) for one player.
class VideoLoop : public ::testing::Test {
protected:
    static constexpr double kFrameMs = 1000.0 / 60;

    void SetUp() override {
        auto& rt = flash::system::Runtime::instance();
        rt.reset();
        rt.useSteppedClock(0);
        auto& mixer = platform::audio::Mixer::instance();
        mixer.reset();
        auto out = std::make_unique<platform::audio::NullOutput>(true);
        capture = out.get();
        mixer.attach(std::move(out));
        mixer.pump(0);
        flash::utils::setTraceSink([this](const std::string& line) { traces.push_back(line); });
        scratch = fixtureDir() / ("scratch-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        platform::audio::Mixer::instance().reset();
        flash::system::Runtime::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }

    void turn(platform::video::VideoPlayer& player) {
        auto& rt = flash::system::Runtime::instance();
        rt.advanceTime(kFrameMs);
        platform::audio::Mixer::instance().pump(rt.now());
        player.update(rt.now());
        rt.runPosted();
    }
    double now() const { return flash::system::Runtime::instance().now(); }
    bool traced(const std::string& text) const {
        for (const auto& t : traces)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    platform::audio::NullOutput* capture = nullptr;
    std::vector<std::string> traces;
    std::filesystem::path scratch;
};

} // namespace videotest
