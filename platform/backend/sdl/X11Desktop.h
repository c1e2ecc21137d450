#pragma once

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
};

} // namespace platform::backend
