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

    // The game's orderly end (the window closed, the saves written, the game torn down in order),
    // run once however the process ends: after the loop (end()), when the display is lost, or when
    // a library calls exit(). In the last two cases the process then ends at once (with status 1,
    // or the library's status), so no static destructor sees what the end could not reach.
    // Everything the end uses must exist before this is called: exit handlers run in the reverse
    // order of their registration, so state made later would already be destroyed.
    void setOrderlyEnd(std::function<void()> orderlyEnd);
    // Runs the orderly end unless it ran, or is running, already.
    void end();

    // The display went away under the game (its window destroyed by another program, the X
    // connection closed): says so on standard error and in the trace, lets go of the display
    // without another call to it, runs the orderly end and ends the process with status 1.
    [[noreturn]] static void displayLost(const std::string& why);

    // Says why the game cannot go on where the player sees it: "<title>: <message>" on standard
    // error and, through the current application's backend, in a message box when it has a display.
    static void reportFatalError(const std::string& message);

private:
    enum class EndState { None, Armed, Running, Done };

    void dispatch(const InputEvent& e, flash::display::Stage& stage);
    // Runs the orderly end (when it is armed and not yet running), waits for the saves and ends the
    // process with `status` without running any exit handler or static destructor.
    [[noreturn]] static void endProcess(int status);
    static void onExit(int status, void*);

    Backend& m_backend;
    AppConfig m_config;
    FrameRenderer m_renderer;
    std::vector<InputEvent> m_events;
    std::weak_ptr<flash::display::Stage> m_hookedStage; // carries our display-state handler
    bool m_open = false;
    bool m_exitRequested = false;
    int m_exitStatus = 0;
    std::function<void()> m_orderlyEnd;
    EndState m_endState = EndState::None;
};

} // namespace platform::app
