#include "platform/app/Application.h"

#include "platform/audio/Mixer.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/video/VideoPlayer.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform::app {
namespace {

Application* g_current = nullptr;
// The application whose orderly end is armed, and the thread that may run it.
Application* g_ending = nullptr;
std::thread::id g_endingThread;

std::string currentTitle() { return g_current ? g_current->config().title : AppConfig{}.title; }

AppConfig sanitized(AppConfig c) {
    const AppConfig defaults;
    if (!std::isfinite(c.fps) || c.fps <= 0 || c.fps > 1000) {
        flash::utils::trace("application: frame rate " + std::to_string(c.fps) + " is unusable, using 60");
        c.fps = defaults.fps;
    }
    if (c.width <= 0 || c.height <= 0) {
        flash::utils::trace("application: window size " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                            " is unusable, using " + std::to_string(defaults.width) + " x " +
                            std::to_string(defaults.height));
        c.width = defaults.width;
        c.height = defaults.height;
    }
    if (c.designHeight < 0) c.designHeight = 0;
    return c;
}

} // namespace

Application::Application(Backend& backend, AppConfig config)
    : m_backend(backend), m_config(sanitized(std::move(config))) {}

Application::~Application() {
    if (g_ending == this) g_ending = nullptr;
    close();
    // Saves handed to the writer in the last frames reach the disk before the game is gone.
    flash::net::SolWriter::instance().waitUntilIdle();
}

void Application::close() {
    if (auto stage = m_hookedStage.lock()) stage->setDisplayStateHandler(nullptr);
    m_hookedStage.reset();
    if (m_open) m_backend.close();
    m_open = false;
    if (g_current == this) g_current = nullptr;
}

Application* Application::current() { return g_current; }

void Application::setOrderlyEnd(std::function<void()> orderlyEnd) {
    m_orderlyEnd = std::move(orderlyEnd);
    m_endState = m_orderlyEnd ? EndState::Armed : EndState::None;
    g_ending = m_orderlyEnd ? this : nullptr;
    g_endingThread = std::this_thread::get_id();
    // A library that gives up (Xlib without a display, for one) calls exit(): the end runs first.
    static const bool hooked = ::on_exit(&Application::onExit, nullptr) == 0;
    if (!hooked) flash::utils::trace("application: no exit handler, a library's exit() skips the orderly end");
}

void Application::end() {
    if (m_endState != EndState::Armed) return;
    m_endState = EndState::Running;
    m_orderlyEnd();
    m_endState = EndState::Done;
    if (g_ending == this) g_ending = nullptr;
}

void Application::displayLost(const std::string& why) {
    std::fputs((currentTitle() + ": the display was lost (" + why + "), the game ends\n").c_str(), stderr);
    flash::utils::trace("the display was lost (" + why + "), the game ends with its saves written");
    endProcess(1);
}

void Application::endProcess(int status) {
    // The end cannot run on another thread while the main one goes on with the game, nor twice:
    // when it is already running, it is what ended up here (an exit() inside it).
    if (Application* app = g_ending;
        app && app->m_endState == EndState::Armed && std::this_thread::get_id() == g_endingThread) {
        app->m_backend.letGoOfDisplay();
        app->end();
    }
    flash::net::SolWriter::instance().waitUntilIdle();
    std::fflush(nullptr);
    std::_Exit(status);
}

void Application::onExit(int status, void*) {
    // After the orderly end (the usual way out of main) there is nothing left to do.
    if (!g_ending || g_ending->m_endState == EndState::Done) return;
    flash::utils::trace("a library ended the process (exit status " + std::to_string(status) +
                        "): the game ends in order first");
    endProcess(status);
}

void Application::reportFatalError(const std::string& message) {
    const std::string title = currentTitle();
    const std::string line = title + ": " + message + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    if (g_current) g_current->m_backend.showErrorMessage(title, message);
}

bool Application::start(const StartCallback& onStart) {
    // A file-size limit (ulimit -f) would otherwise kill the game silently in the middle of a
    // write; ignored, the write fails with an error that the caller handles (a copy falls back, a
    // save stays dirty).
    std::signal(SIGXFSZ, SIG_IGN);
    if (!m_open) {
        if (!m_backend.open(m_config)) return false;
        m_open = true;
    }
    g_current = this;
    auto stage = flash::system::Runtime::instance().stage();
    stage->color = m_config.background & 0xFFFFFF;
    stage->frameRate = m_config.fps;
    stage->setDesignHeight(m_config.designHeight);
    stage->resize(m_backend.windowWidth(), m_backend.windowHeight());
    flash::display::Stage* raw = stage.get();
    m_hookedStage = stage;
    stage->setDisplayStateHandler([this, raw](flash::display::StageDisplayState wanted) {
        raw->displayStateChanged(m_backend.setDisplayState(wanted));
    });
    if (onStart) onStart(*this);
    return true;
}

int Application::run(const StartCallback& onStart) {
    if (!start(onStart)) return 1;
    while (!m_exitRequested) runFrames(1);
    // The window is closed or the game asked to end: the saves of the last frames go to disk first.
    flash::net::SolWriter::instance().waitUntilIdle();
    return m_exitStatus;
}

void Application::runFrames(int frames) {
    for (int i = 0; i < frames && !m_exitRequested; ++i) {
        turn();
        m_backend.waitForNextFrame();
    }
}

void Application::turn() {
    auto& runtime = flash::system::Runtime::instance();
    // Held for the whole turn: a listener may replace the runtime's stage.
    auto stage = runtime.stage();

    m_events.clear();
    m_backend.pollEvents(m_events);
    for (const InputEvent& e : m_events) dispatch(e, *stage);

    // Sounds that ended post their completion events, which the frame's posted-work pass delivers
    // right after the due timers.
    audio::Mixer::instance().pump(runtime.now());
    // The video follows the sound just mixed; its completion joins the frame's queued work.
    video::VideoPlayer::current().update(runtime.now());
    runtime.runFrame();

    if (m_backend.presentsEveryFrame())
        if (const auto* frame = m_renderer.render(*stage)) m_backend.present(*frame);
}

void Application::dispatch(const InputEvent& e, flash::display::Stage& stage) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::MouseDown: stage.mouseDown(e.x, e.y); break;
        case K::MouseUp: stage.mouseUp(e.x, e.y); break;
        case K::MouseMove: stage.mouseMove(e.x, e.y); break;
        case K::MouseWheel: stage.mouseWheel(e.x, e.y, e.wheelDelta); break;
        case K::MouseLeave: stage.mouseLeave(); break;
        case K::KeyDown:
        case K::KeyUp: {
            // Nothing takes keyboard focus in this game, so keys go to the stage.
            flash::events::KeyboardEvent ke(e.kind == K::KeyDown ? flash::events::KeyboardEvent::KEY_DOWN
                                                                 : flash::events::KeyboardEvent::KEY_UP,
                                            e.keyCode, e.charCode, e.shiftKey);
            stage.dispatchEvent(ke);
            break;
        }
        case K::TextInput: {
            flash::events::TextEvent te(flash::events::TextEvent::TEXT_INPUT, e.text);
            stage.dispatchEvent(te);
            break;
        }
        case K::Resize: stage.resize(int(e.x), int(e.y)); break;
        case K::Quit: exit(0); break;
    }
}

void Application::exit(int status) {
    m_exitRequested = true;
    m_exitStatus = status;
}

const flash::display::BitmapData* Application::renderFrame() {
    return m_renderer.render(*flash::system::Runtime::instance().stage());
}

} // namespace platform::app
