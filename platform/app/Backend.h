#pragma once
#include "platform/app/AppConfig.h"
#include "platform/app/InputEvent.h"
#include "platform/flash/display/Stage.h"

#include <string>
#include <vector>

namespace flash::display {
class BitmapData;
}

namespace platform::app {

// Everything the loop needs from the OS: a window (or its stand-in), its events, the clock,
// pacing and the audio device. The SDL backend is the real one; the headless one is its null twin.
class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window and installs the clock and the audio output. False when the game cannot run
    // this way; the backend has already said why.
    virtual bool open(const AppConfig& config) = 0;
    // Safe to call when not open, and more than once.
    virtual void close() = 0;
    // The display is gone, or the process ends from inside a call to it: closes what needs no call
    // to the display (the audio device, the clock) and forgets the window, which another call
    // would only fail on again. The process ends soon after. Safe when not open.
    virtual void letGoOfDisplay() { close(); }

    // The window's client area in window pixels.
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;

    // Appends the events that arrived since the last call, in arrival order.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;

    // Asks for full screen or a window; returns the state actually reached. A size change that
    // follows arrives later as a Resize event.
    virtual flash::display::StageDisplayState setDisplayState(flash::display::StageDisplayState wanted) = 0;

    // Whether every loop turn renders and presents (a headless run renders only when asked).
    virtual bool presentsEveryFrame() const = 0;
    // Shows a premultiplied ARGB32 frame scaled to the whole window.
    virtual void present(const flash::display::BitmapData& frame) = 0;

    // Returns when the next frame is due: a real clock waits, a stepped clock moves one frame on.
    virtual void waitForNextFrame() = 0;

    // Shows an error the player must see even when the game was started without a terminal (from a
    // desktop launcher), and waits until it is dismissed. False when nothing was shown: no display
    // the player can see, or a backend without one.
    virtual bool showErrorMessage(const std::string& title, const std::string& message) = 0;
};

} // namespace platform::app
