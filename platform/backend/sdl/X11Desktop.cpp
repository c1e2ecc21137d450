/*
 * Talks to Xlib directly under SDL's X11 driver. It finds the X display and window behind an SDL
 * window, checks for an EWMH window manager, moves windows itself, and swaps Xlib's error handlers
 * for ones that record or report failure. All watch state lives in one file-level Watch value, so
 * watchForFailure and stopWatching act on the whole process. Without the X11 driver, each entry
 * point is a stub that returns false or an empty string.
 */
#include "platform/backend/sdl/X11Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::backend {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct X11Target {
    Display* display = nullptr;
    ::Window window = 0;
};

// Gives a null display when the window is null, when SDL cannot report its system info, or when
// the window is not on X11. Callers test only the display.
X11Target x11Target(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// Set by noteError while supportingWindow's temporary handler is installed.
bool errorSeen = false;
int noteError(Display*, XErrorEvent*) {
    errorSeen = true;
    return 0;
}

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names, 0 when there is none. A stale id (a
// window manager that died) makes an X error, which is caught here instead of ending the process.
::Window supportingWindow(Display* display, ::Window owner) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return 0;
    // Syncing before the handler is installed sends earlier pending errors to the previous handler
    // instead of counting them here.
    XSync(display, False);
    errorSeen = false;
    const auto previous = XSetErrorHandler(noteError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window found = 0;
    // Asks for one 32-bit item of type WINDOW. Xlib returns format-32 data as an array of long,
    // hence the read through unsigned long.
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        found = ::Window(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    // This second sync waits for the server, so an error from the request reaches noteError before
    // the old handler is put back.
    XSync(display, False);
    XSetErrorHandler(previous);
    return errorSeen ? 0 : found;
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);

// The original handlers are captured only on the first watch, so repeated watches still restore
// what was there before any of them.
struct Watch {
    bool active = false;
    ErrorHandler previousError = nullptr;
    IOErrorHandler previousIOError = nullptr;
    X11Desktop::ConnectionLost connectionLost = nullptr;
    std::string failure;
};
Watch watch;

// Runs inside Xlib, which forbids requests to the display here: the error is only noted.
int noteFailure(Display* display, XErrorEvent* e) {
    // Only the first error is kept; later ones are ignored until watchForFailure clears it.
    if (!watch.failure.empty()) return 0;
    char text[160] = "";
    XGetErrorText(display, e->error_code, text, sizeof text);
    char request[32];
    std::snprintf(request, sizeof request, "%d", e->request_code);
    char name[160] = "";
    // Looks up the request's name in Xlib's error database, falling back to the number itself.
    XGetErrorDatabaseText(display, "XRequest", request, request, name, sizeof name);
    char line[400];
    std::snprintf(line, sizeof line, "X error %s on request %s, resource 0x%lx", text, name, e->resourceid);
    watch.failure = line;
    return 0;
}

[[noreturn]] int lostConnection(Display* display) {
    const char* name = display ? XDisplayString(display) : nullptr;
    const std::string why = std::string("the connection to the X server ") + (name ? name : "") + " was closed";
    // The _Exit below skips atexit handlers and static destructors, so the callback is the last
    // code the process runs.
    if (watch.connectionLost) watch.connectionLost(why);
    // Should the handler return, Xlib would call exit(); the process ends here instead.
    std::_Exit(1);
}

} // namespace

void X11Desktop::watchForFailure(ConnectionLost connectionLost) {
    watch.connectionLost = connectionLost;
    watch.failure.clear();
    // A repeated call only swaps the callback and clears the noted error.
    if (watch.active) return;
    watch.previousError = XSetErrorHandler(noteFailure);
    watch.previousIOError = XSetIOErrorHandler(lostConnection);
    watch.active = true;
}

void X11Desktop::stopWatching() {
    if (!watch.active) return;
    XSetErrorHandler(watch.previousError);
    XSetIOErrorHandler(watch.previousIOError);
    // Resetting the whole Watch also clears the callback and any noted failure.
    watch = Watch{};
}

const std::string& X11Desktop::failure() { return watch.failure; }

bool X11Desktop::hasWindowManager(SDL_Window* window) {
    const X11Target x = x11Target(window);
    if (!x.display) return false;
    // The EWMH handshake: the root names a window that names itself.
    const ::Window wm = supportingWindow(x.display, DefaultRootWindow(x.display));
    // A stale id left by a dead window manager makes the second lookup fail and return 0, so the
    // check is false.
    return wm != 0 && supportingWindow(x.display, wm) == wm;
}

bool X11Desktop::place(SDL_Window* window, int x, int y, int width, int height) {
    const X11Target target = x11Target(window);
    // Zero or negative sizes are refused before they are cast to unsigned.
    if (!target.display || width <= 0 || height <= 0) return false;
    XMoveResizeWindow(target.display, target.window, x, y, unsigned(width), unsigned(height));
    XRaiseWindow(target.display, target.window);
    // XFlush sends the requests without waiting for the server to apply them.
    XFlush(target.display);
    return true;
}

#else

bool X11Desktop::hasWindowManager(SDL_Window*) { return false; }
bool X11Desktop::place(SDL_Window*, int, int, int, int) { return false; }
void X11Desktop::watchForFailure(ConnectionLost) {}
void X11Desktop::stopWatching() {}
// A function-local static gives callers a reference that stays valid.
const std::string& X11Desktop::failure() {
    static const std::string none;
    return none;
}

#endif

} // namespace platform::backend
