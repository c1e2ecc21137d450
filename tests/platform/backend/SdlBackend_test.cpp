#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

using flash::display::StageDisplayState;
using platform::app::AppConfig;
using platform::app::Application;
using platform::backend::SdlBackend;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, old] : m_old) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void remember(const char* name) {
        if (m_old.count(name)) return;
        const char* v = std::getenv(name);
        m_old[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> m_old;
};

// The colour of a window pixel as the renderer last drew it, as 0xRRGGBB.
uint32_t windowPixel(SDL_Window* window, int x, int y) {
    SDL_Renderer* r = SDL_GetRenderer(window);
    Uint32 argb = 0;
    const SDL_Rect one{x, y, 1, 1};
    if (!r || SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return 0xDEADBEEF;
    return argb & 0xFFFFFF;
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.set("SDL_VIDEODRIVER", "dummy");
        env.set("SDL_AUDIODRIVER", "dummy");
        // SDL makes the per-user data folder; keep it out of the real home.
        const char* root = std::getenv("QUILLANE_TEST_TMP");
        dataHome = std::filesystem::path(root && *root ? root : "/tmp") / ("sdl-data-" + std::to_string(::getpid()));
        env.set("XDG_DATA_HOME", dataHome.c_str());
        flash::system::Runtime::instance().reset();
        flash::utils::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        flash::utils::setTraceSink({});
        platform::audio::Mixer::instance().reset();
        flash::system::ApplicationStorage::setDirectory("");
        flash::system::Runtime::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dataHome, ec);
    }

    static AppConfig config(int w, int h) {
        AppConfig c;
        c.title = "Backend test";
        c.width = w;
        c.height = h;
        c.background = 0x204060;
        c.designHeight = 0;
        return c;
    }

    ScopedEnv env;
    std::filesystem::path dataHome;
    std::vector<std::string> traces;
};

} // namespace

TEST_F(SdlBackendTest, OpensTheWindowItWasAskedForRunsAndClosesCleanly) {
    SdlBackend backend;
    {
        Application app(backend, config(640, 360));
        int started = 0;
        ASSERT_TRUE(app.start([&](Application&) { ++started; }));
        ASSERT_NE(backend.window(), nullptr);
        EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Backend test");
        EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_RESIZABLE);
        EXPECT_FALSE(backend.rendererKind().empty());
        const auto stage = flash::system::Runtime::instance().stage();
        EXPECT_EQ(stage->stageWidth(), 640);
        EXPECT_EQ(stage->stageHeight(), 360);
        EXPECT_EQ(started, 1);
        // The real clock runs, and saves go to the OS's folder for this game.
        EXPECT_FALSE(flash::system::Runtime::instance().steppedClock());
        EXPECT_EQ(flash::system::ApplicationStorage::directory(), (dataHome / "Vantrell/Quillane/").string());
        EXPECT_TRUE(platform::audio::Mixer::instance().output().pullsItself());

        app.runFrames(3);
        EXPECT_EQ(windowPixel(backend.window(), 320, 180), 0x204060u);
    }
    // Closing leaves no window and a frozen clock that carries on from where the real one stood.
    EXPECT_EQ(backend.window(), nullptr);
    EXPECT_TRUE(flash::system::Runtime::instance().steppedClock());
    EXPECT_GT(flash::system::Runtime::instance().now(), 0);
    EXPECT_FALSE(platform::audio::Mixer::instance().output().pullsItself()); // the device is let go
    backend.close();                                                         // closing twice is harmless
}

TEST_F(SdlBackendTest, APresentedFrameFillsTheWholeWindowWithItsColoursInPlace) {
    SdlBackend backend;
    ASSERT_TRUE(backend.open(config(200, 100)));
    // A frame smaller than the window, as a tall window's frame is: SDL scales it up.
    flash::display::BitmapData frame(2, 1, false);
    frame.setPixel32(0, 0, 0xFFFF0000);
    frame.setPixel32(1, 0, 0xFF0000FF);
    backend.present(frame);
    EXPECT_EQ(windowPixel(backend.window(), 5, 50), 0xFF0000u);
    EXPECT_EQ(windowPixel(backend.window(), 195, 50), 0x0000FFu);
    // A frame of a new size gets a new texture.
    flash::display::BitmapData green(3, 3, false, 0xFF00FF00);
    backend.present(green);
    EXPECT_EQ(windowPixel(backend.window(), 100, 50), 0x00FF00u);
}

TEST_F(SdlBackendTest, WithoutASoundDeviceTheGameRunsSilentlyAfterOneTraceLine) {
    env.set("SDL_AUDIODRIVER", "no-such-driver");
    SdlBackend backend;
    Application app(backend, config(320, 200));
    ASSERT_TRUE(app.start(nullptr));
    app.runFrames(2);
    // (The dummy video driver adds a line of its own about drawing in software.)
    EXPECT_THAT(traces, testing::Contains(testing::HasSubstr("no sound device")).Times(1));
    EXPECT_FALSE(platform::audio::Mixer::instance().output().pullsItself());
}

TEST_F(SdlBackendTest, FullScreenFollowsTheStageDisplayState) {
    SdlBackend backend;
    Application app(backend, config(320, 200));
    ASSERT_TRUE(app.start(nullptr));
    auto stage = flash::system::Runtime::instance().stage();
    stage->set_displayState(StageDisplayState::FULL_SCREEN);
    EXPECT_EQ(stage->displayState(), StageDisplayState::FULL_SCREEN);
    EXPECT_EQ(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    app.runFrames(2);
    stage->set_displayState(StageDisplayState::NORMAL);
    EXPECT_EQ(stage->displayState(), StageDisplayState::NORMAL);
    EXPECT_EQ(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(SdlBackendTest, WithoutADisplayItSaysSoOnStandardErrorAndFails) {
    struct Case {
        const char* name;
        const char* videoDriver; // null: let SDL look for one itself
    };
    for (const Case c : {Case{"unknown driver", "no-such-driver"}, Case{"no display server", nullptr}}) {
        SCOPED_TRACE(c.name);
        // A machine with a console display could give SDL a real screen; there is nothing to check then.
        if (!c.videoDriver && std::filesystem::exists("/dev/dri")) continue;
        env.set("SDL_VIDEODRIVER", c.videoDriver);
        env.set("DISPLAY", nullptr);
        env.set("WAYLAND_DISPLAY", nullptr);
        SdlBackend backend;
        Application app(backend, AppConfig{});
        bool started = false;
        testing::internal::CaptureStderr();
        const int status = app.run([&](Application& a) {
            started = true;
            a.exit(0); // a window that opens anyway must not keep the test running
        });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(started);
        EXPECT_THAT(err, testing::HasSubstr("Quillane: cannot open the game window: no display is available"));
        EXPECT_EQ(backend.window(), nullptr);
    }
}

namespace {

// A modal box that nobody can see would hang the game (and the tests) for ever.
TEST_F(SdlBackendTest, AnErrorMessageIsNeverShownWithoutADisplayThePlayerCanSee) {
    {
        SdlBackend backend;
        ASSERT_TRUE(backend.open(config(64, 48)));
        EXPECT_FALSE(backend.showErrorMessage("Backend test", "cannot start")); // the dummy driver
    }
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    SdlBackend closed;
    EXPECT_FALSE(closed.showErrorMessage("Backend test", "cannot start"));
}

} // namespace
