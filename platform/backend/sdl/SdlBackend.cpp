#include "platform/backend/sdl/SdlBackend.h"

#include "platform/audio/Mixer.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/X11Desktop.h"

#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>
#include <csignal>
#include <cstdio>

namespace platform::backend {

using flash::display::StageDisplayState;

namespace {

// SDL falls back to windows nobody can see when it finds no display server. Those are fine when
// asked for by name (tests ask for "dummy"); otherwise the player would get an invisible game.
bool windowShowsSomewhere(const std::string& driver) {
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return wanted && driver == wanted;
}

// A closing terminal or session sends SIGHUP, which would end the process on the spot; it asks the
// game to quit instead, as SIGTERM does through SDL. An ignore the process was started with (nohup)
// stays, as SDL keeps it for SIGINT and SIGTERM.
volatile std::sig_atomic_t g_hangUp = 0;
void noteHangUp(int) { g_hangUp = 1; }

struct SignalHandler {
    bool installed = false;
    struct sigaction previous {};
};
SignalHandler g_hangUpHandler;

void handleHangUp() {
    if (g_hangUpHandler.installed) return;
    g_hangUp = 0;
    struct sigaction current {};
    if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    g_hangUpHandler.installed = ::sigaction(SIGHUP, &action, &g_hangUpHandler.previous) == 0;
}

void restoreHangUp() {
    if (!g_hangUpHandler.installed) return;
    ::sigaction(SIGHUP, &g_hangUpHandler.previous, nullptr);
    g_hangUpHandler.installed = false;
}

} // namespace

bool SdlBackend::showErrorMessage(const std::string& title, const std::string& message) {
    if (m_window) {
        // A window on SDL's invisible drivers has no screen to show a box on either.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen") return false;
    } else {
        const char* x11 = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (wanted && (std::string(wanted) == "dummy" || std::string(wanted) == "offscreen")) return false;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), m_window) == 0) return true;
    flash::utils::trace(std::string("the message box could not be shown: ") + SDL_GetError());
    return false;
}

SdlBackend::SdlBackend() : m_input(std::make_unique<SdlInput>()) {}

SdlBackend::~SdlBackend() { close(); }

bool SdlBackend::fail(const std::string& what) {
    const std::string line = m_title + ": cannot open the game window: " + what + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    close();
    return false;
}

bool SdlBackend::open(const app::AppConfig& config) {
    close();
    m_title = config.title;
    m_background = config.background & 0xFFFFFF;

    // Scaling the frame up to a large window looks better filtered than blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return fail(std::string("no display is available (") + SDL_GetError() +
                    "). Start the game from a desktop session.");
    m_initialised = true;
    m_displayLost = false;
    X11Desktop::watchForFailure(&app::Application::displayLost);
    handleHangUp();
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && !windowShowsSomewhere(driver))
        return fail(std::string("no display is available (SDL found only its \"") + driver +
                    "\" video driver). Start the game from a desktop session.");

    Uint32 flags = SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
    if (!m_window) return fail(std::string("the window could not be created (") + SDL_GetError() + ").");
    if (!createRenderer())
        return fail(std::string("no renderer works here, not even the software one (") + SDL_GetError() + ").");
    clearToBackground();
    // Typed text (for the developer console) comes as text events, with the keyboard layout applied.
    SDL_StartTextInput();

    if (char* pref = SDL_GetPrefPath(config.company.c_str(), config.package.c_str())) {
        flash::system::ApplicationStorage::setDirectory(pref);
        SDL_free(pref);
    } else {
        flash::utils::trace(std::string("no per-user data folder from the OS, saves go to ") +
                            flash::system::ApplicationStorage::directory() + " (" + SDL_GetError() + ")");
    }

    // Without a sound card the mixer traces once and keeps time on a null output.
    audio::Mixer::instance().attach(std::make_unique<SdlAudioOutput>());
    m_audioAttached = true;

    // The game's clock continues from wherever the runtime's clock stands.
    const Uint64 base = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    const double startMs = flash::system::Runtime::instance().now();
    flash::system::Runtime::instance().setClockSource(
        [base, freq, startMs] { return startMs + double(SDL_GetPerformanceCounter() - base) * 1000.0 / freq; });

    m_frameTicks = Uint64(std::llround(freq / config.fps));
    m_nextTurn = base;
    m_lastWake = 0;
    updateVsyncPacing();
    return true;
}

bool SdlBackend::createRenderer() {
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (m_renderer) {
        m_rendererKind = "accelerated";
    } else {
        flash::utils::trace(std::string("no accelerated renderer, drawing in software (") + SDL_GetError() + ")");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_renderer) return false;
        m_rendererKind = "software";
    }
    SDL_RendererInfo info;
    m_hasVsync = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

void SdlBackend::updateVsyncPacing() {
    // Vsync alone paces the loop only when the display refreshes at our frame rate.
    m_vsyncPaces = false;
    if (!m_hasVsync || !m_window || m_frameTicks == 0) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return;
    const double fps = double(SDL_GetPerformanceFrequency()) / double(m_frameTicks);
    m_vsyncPaces = std::fabs(mode.refresh_rate - fps) <= 1.0;
}

void SdlBackend::close() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_textureWidth = m_textureHeight = 0;
    m_textureFailed = false;
    m_rendererKind.clear();
    if (m_audioAttached) {
        // The device must stop pulling before SDL goes away.
        audio::Mixer::instance().attach(nullptr);
        m_audioAttached = false;
    }
    if (m_initialised) {
        // Freeze the clock where it stands rather than leave a clock that reads a closed device.
        auto& runtime = flash::system::Runtime::instance();
        if (!runtime.steppedClock()) runtime.useSteppedClock(runtime.now());
        restoreHangUp();
        if (!m_displayLost) {
            X11Desktop::stopWatching();
            SDL_Quit();
        }
        m_initialised = false;
    }
}

void SdlBackend::letGoOfDisplay() {
    // They live on the lost connection: forgotten, not destroyed.
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_displayLost = true;
    close();
}

int SdlBackend::windowWidth() const {
    int w = 0;
    if (m_window) SDL_GetWindowSize(m_window, &w, nullptr);
    return w;
}

int SdlBackend::windowHeight() const {
    int h = 0;
    if (m_window) SDL_GetWindowSize(m_window, nullptr, &h);
    return h;
}

void SdlBackend::pollEvents(std::vector<app::InputEvent>& out) {
    if (!m_initialised) return;
    // An X error since the last turn: the window is gone (or the display failed), as Xlib would
    // otherwise have ended the process there.
    if (const std::string& failure = X11Desktop::failure(); !failure.empty()) app::Application::displayLost(failure);
    if (g_hangUp) {
        g_hangUp = 0;
        out.push_back(app::InputEvent::of(app::InputEvent::Kind::Quit));
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_RENDER_DEVICE_RESET) {
            // The device lost its textures; the next present makes a new one.
            if (m_texture) SDL_DestroyTexture(m_texture);
            m_texture = nullptr;
            m_textureWidth = m_textureHeight = 0;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            updateVsyncPacing();
        }
        m_input->translate(e, out);
    }
}

StageDisplayState SdlBackend::setDisplayState(StageDisplayState wanted) {
    if (!m_window) return StageDisplayState::NORMAL;
    const bool full = wanted != StageDisplayState::NORMAL;
    const bool wasFull = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (full && !wasFull) {
        SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
        SDL_GetWindowPosition(m_window, &m_windowedX, &m_windowedY);
    }
    if (SDL_SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        flash::utils::trace(std::string(full ? "cannot enter full screen: " : "cannot leave full screen: ") +
                            SDL_GetError());
        return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) ? StageDisplayState::FULL_SCREEN
                                                                      : StageDisplayState::NORMAL;
    }
    // SDL leaves the resizing to a window manager; where none runs, the window is placed here.
    const bool unmanaged = !X11Desktop::hasWindowManager(m_window);
    if (full && unmanaged) {
        SDL_Rect screen;
        const int display = SDL_GetWindowDisplayIndex(m_window);
        if (display >= 0 && SDL_GetDisplayBounds(display, &screen) == 0)
            X11Desktop::place(m_window, screen.x, screen.y, screen.w, screen.h);
    }
    if (!full && wasFull && m_windowedWidth > 0 && m_windowedHeight > 0) {
        // Without a window manager, X keeps the full-screen size and place.
        SDL_SetWindowSize(m_window, m_windowedWidth, m_windowedHeight);
        if (unmanaged) SDL_SetWindowPosition(m_window, m_windowedX, m_windowedY);
    }
    return wanted;
}

void SdlBackend::clearToBackground() {
    SDL_SetRenderDrawColor(m_renderer, Uint8(m_background >> 16), Uint8(m_background >> 8), Uint8(m_background), 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
}

void SdlBackend::present(const flash::display::BitmapData& frame) {
    if (!m_renderer || !frame.valid()) return;
    if (!m_texture || m_textureWidth != frame.width() || m_textureHeight != frame.height()) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_textureWidth = m_textureHeight = 0;
        // Packed ARGB8888 is cairo's premultiplied native ARGB32 word for word; the frame is opaque
        // where the stage is, so it is copied, not blended.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                      frame.height());
        if (!m_texture) {
            if (!m_textureFailed)
                flash::utils::trace("cannot make a " + std::to_string(frame.width()) + " x " +
                                    std::to_string(frame.height()) +
                                    " texture, showing the background: " + SDL_GetError());
            m_textureFailed = true;
            clearToBackground();
            return;
        }
        m_textureFailed = false;
        m_textureWidth = frame.width();
        m_textureHeight = frame.height();
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(m_texture, nullptr, frame.data(), frame.stride());
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

void SdlBackend::waitForNextFrame() {
    if (!m_initialised || m_frameTicks == 0) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const bool minimised = m_window && (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    // Trust vsync only while it really held us for most of a frame; some drivers return at once.
    const bool vsyncHeld = m_vsyncPaces && !minimised && m_lastWake != 0 && now - m_lastWake >= m_frameTicks * 3 / 4;
    if (vsyncHeld) {
        m_nextTurn = now;
    } else {
        m_nextTurn += m_frameTicks;
        if (now < m_nextTurn) {
            SDL_Delay(Uint32((m_nextTurn - now) * 1000 / SDL_GetPerformanceFrequency()));
        } else if (now - m_nextTurn > m_frameTicks) {
            // Far behind (a slow frame, a debugger): carry on from now instead of rushing to catch up.
            m_nextTurn = now;
        }
    }
    m_lastWake = SDL_GetPerformanceCounter();
}

} // namespace platform::backend
