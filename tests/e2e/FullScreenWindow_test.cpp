// The options' full-screen switch on a real window (SDL on an X server without a window manager;
// run under xvfb-run by tests/smoke/fullscreen_window.sh): the first run fills the screen, the
// tick box turns the window back to its own size, and the next start keeps it so. The size is
// checked both as SDL reports it and as the X server really has it.
#include "app/layers/GameLayers.h"
#include "engine/app/ApplicationMain.h"
#include "engine/app/CG.h"
#include "framework/CBaseLocation.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/Runtime.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// One run of the game in a real window, until `done` holds or about `seconds` have passed.
class WindowRun {
public:
    // The window backend keeps saves in the OS's per-user data folder, which XDG_DATA_HOME moves
    // into the test's scratch folder: a test must never touch a player's saves.
    explicit WindowRun(const std::filesystem::path& storage) {
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old) m_oldDataHome = old;
        ::setenv("XDG_DATA_HOME", storage.c_str(), 1);
        quillane::resetGlobalState();
        quillane::installGameLayers();
        m_app = std::make_unique<platform::app::Application>(m_backend, ApplicationMain::appConfig());
        const std::string data = testsupport::GameHarness::demoDataFolder().string();
        m_started = m_app->start([data](platform::app::Application&) { ApplicationMain::startWithDataIn(data); });
    }
    ~WindowRun() {
        flash::net::SolWriter::instance().waitUntilIdle();
        m_app.reset();
        quillane::resetGlobalState();
        if (m_oldDataHome)
            ::setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    bool started() const { return m_started; }
    void frames(int n) { m_app->runFrames(n); }
    // Frames until the scene manager is free with that scene current.
    bool reach(const std::string& scene, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (CG::scenes && !CG::scenes->m_bTransitionOn && CG::scenes->m_CurrentScene &&
                CG::scenes->m_szCurrentScene == scene)
                return true;
            frames(1);
        }
        return false;
    }
    // A press and release at the centre of the clip, through the stage's own input path.
    void click(const std::shared_ptr<flash::display::DisplayObject>& obj) {
        const auto stage = flash::system::Runtime::instance().stage();
        const auto b = obj->getBounds(stage.get());
        stage->mouseDown(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        stage->mouseUp(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    // Frames until the window has that size, as SDL reports it and as the X server has it (the
    // server applies a change a little later, much later on a loaded machine), at most 20 s; then
    // a few more, so the game has seen the change.
    bool settle(int w, int h) {
        const std::string wanted = std::to_string(w) + "x" + std::to_string(h);
        // The X server is asked every 15 frames only: each question starts two X tools.
        std::string x = xSize();
        for (int i = 1; i <= 1200 && (width() != w || height() != h || x != wanted); ++i) {
            frames(1);
            if (i % 15 == 0) x = xSize();
        }
        frames(10);
        m_lastXSize = xSize();
        return width() == w && height() == h && m_lastXSize == wanted;
    }
    // "WxH" of this process's window on the X server, asked of the smoke script (xwininfo).
    static std::string xSize() {
        const char* tool = std::getenv("QUILLANE_X_WINDOW_SIZE");
        if (!tool || !*tool) return "(QUILLANE_X_WINDOW_SIZE is not set)";
        const std::string command = std::string(tool) + " " + std::to_string(::getpid());
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            std::array<char, 128> buffer{};
            while (std::fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
            ::pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        return out;
    }
    // What the X server had at the end of the last settle(), for the failure message.
    std::string describe() const {
        return "SDL " + std::to_string(width()) + " x " + std::to_string(height()) + ", X " + m_lastXSize;
    }
    int width() const { return m_backend.windowWidth(); }
    int height() const { return m_backend.windowHeight(); }

private:
    platform::backend::SdlBackend m_backend;
    std::unique_ptr<platform::app::Application> m_app;
    bool m_started = false;
    std::optional<std::string> m_oldDataHome;
    std::string m_lastXSize;
};

std::shared_ptr<flash::display::DisplayObject> optionChild(const std::string& path) {
    auto at = std::static_pointer_cast<flash::display::DisplayObject>(CG::scenes->m_CurrentScene->m_pSceneClip);
    std::stringstream parts(path);
    for (std::string name; at && std::getline(parts, name, '/');)
        at = std::dynamic_pointer_cast<flash::display::DisplayObjectContainer>(at)->getChildByName(name);
    return at;
}

TEST(FullScreenWindow, TheTickBoxSwitchesTheRealWindowAndTheNextStartKeepsIt) {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!display || !*display || (driver && std::string(driver) != "x11"))
        GTEST_SKIP() << "needs an X server (run tests/smoke/fullscreen_window.sh)";
    const std::filesystem::path storage = testsupport::GameHarness::scratchFolder("fullscreen-window");
    {
        WindowRun game(storage);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.reach("CSplash_scene"));
        // A first run fills the screen (the X server's, 1920 x 1080).
        ASSERT_TRUE(game.settle(1920, 1080)) << game.describe();
        CG::scenes->GotoScene("COptions_scene");
        ASSERT_TRUE(game.reach("COptions_scene"));
        game.click(optionChild("fullscreen_txt/fullscreen_link"));
        EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
        EXPECT_TRUE(game.settle(1363, 768)) << game.describe();
        // And back, and off again: the window follows every press.
        game.click(optionChild("fullscreen_txt/fullscreen_link"));
        EXPECT_TRUE(CProgress::GETBOOL("FULLSCREEN", false, true));
        EXPECT_TRUE(game.settle(1920, 1080)) << game.describe();
        game.click(optionChild("fullscreen_txt/fullscreen_link"));
        EXPECT_TRUE(game.settle(1363, 768)) << game.describe();
    }
    EXPECT_TRUE(std::filesystem::exists(storage / "Vantrell/Quillane/quillane_persistent_save.sol"));
    WindowRun again(storage);
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(again.reach("CSplash_scene"));
    again.frames(60);
    EXPECT_TRUE(again.settle(1363, 768)) << again.describe();
    EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
}

} // namespace
