#pragma once
#include <string>

struct SDL_Window;

namespace platform::backend {

// What SDL leaves to a window manager on X11. SDL asks the window manager to make a window fill
// the screen; on an X server without one (a bare Xvfb, a kiosk session) nobody answers and the
// window keeps its size while SDL reports the screen's. These place the window themselves there.
// Every call does nothing (false) when the window is not on X11.
class X11Desktop {
public:
    // A window manager that follows the EWMH protocol runs on the window's X server.
    static bool hasWindowManager(SDL_Window* window);
    // Moves and resizes the window's X window directly (and raises it), without waiting.
    static bool place(SDL_Window* window, int x, int y, int width, int height);

    // Xlib ends the process with exit(1) on an X error (the window destroyed by another program) and
    // when the connection is lost (the server gone, the client killed), so the game's own end never
    // runs. While watched, an X error is noted instead (see failure()), and a lost connection calls
    // `connectionLost` with the reason; it must not return (Xlib exits when it does).
    using ConnectionLost = void (*)(const std::string& why);
    static void watchForFailure(ConnectionLost connectionLost);
    // Puts back the handlers that were there before; safe when not watching.
    static void stopWatching();
    // The first X error seen while watched, described; empty when there was none.
    static const std::string& failure();
};

} // namespace platform::backend
