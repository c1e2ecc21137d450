#pragma once
#include "platform/app/AppConfig.h"
#include "platform/app/Backend.h"
#include "platform/app/FrameRenderer.h"
#include "platform/app/InputEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::app {

// The frame loop shared by every backend. One turn: OS events -> input dispatch -> mixer pump ->
// video update -> due timers -> queued completions (sounds, videos, other threads) -> enter-frame
// broadcast -> render (with the playing video over the stage) -> present.
class Application {
public:
    using StartCallback = std::function<void(Application&)>;

    Application(Backend& backend, AppConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the backend, gives the stage the window's real size, its colour, frame rate and design
    // height, then runs onStart once. False when the backend cannot open.
    bool start(const StartCallback& onStart);
    // start(), then turns paced by the backend until exit() or the window closes, then waits for
    // the save writer to finish. Returns the exit status; 1 when the backend could not open.
    int run(const StartCallback& onStart);
    // Up to `frames` paced turns; stops early once exit() was asked for. For tests and tools.
    void runFrames(int frames);
    // One loop turn, without pacing.
    void turn();

    // Ends the loop after the current turn; the process then exits with `status`.
    void exit(int status);
    // Closes the window (the backend) now; safe to call more than once.
    void close();
    bool exitRequested() const { return m_exitRequested; }
    int exitStatus() const { return m_exitStatus; }

    // Renders the stage as it is now (a headless run asks for frames this way).
    const flash::display::BitmapData* renderFrame();

    const AppConfig& config() const { return m_config; }
    Backend& backend() { return m_backend; }
    // The application whose loop is running, or null.
    static Application* current();

    // Says why the game cannot go on where the player sees it: "<title>: <message>" on standard
    // error and, through the current application's backend, in a message box when it has a display.
    static void reportFatalError(const std::string& message);

private:
    void dispatch(const InputEvent& e, flash::display::Stage& stage);

    Backend& m_backend;
    AppConfig m_config;
    FrameRenderer m_renderer;
    std::vector<InputEvent> m_events;
    std::weak_ptr<flash::display::Stage> m_hookedStage; // carries our display-state handler
    bool m_open = false;
    bool m_exitRequested = false;
    int m_exitStatus = 0;
};

} // namespace platform::app
