#pragma once
#include <string>

namespace platform::app {

// An OS event already reduced to what the stage understands. Backends produce these; the shared
// loop dispatches them, so input handling is the same with or without a window.
struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, MouseWheel, MouseLeave, KeyDown, KeyUp, TextInput, Resize, Quit };

    Kind kind = Kind::Quit;
    // Pointer position in window pixels (mouse kinds), or the new window size (Resize).
    double x = 0;
    double y = 0;
    int wheelDelta = 0; // lines, positive away from the user
    unsigned keyCode = 0;
    unsigned charCode = 0;
    bool shiftKey = false;
    // Text the keyboard typed (TextInput), UTF-8, as the system's keyboard layout made it.
    std::string text;

    static InputEvent mouse(Kind k, double px, double py) {
        InputEvent e;
        e.kind = k;
        e.x = px;
        e.y = py;
        return e;
    }
    static InputEvent wheel(double px, double py, int delta) {
        InputEvent e = mouse(Kind::MouseWheel, px, py);
        e.wheelDelta = delta;
        return e;
    }
    static InputEvent resize(int w, int h) { return mouse(Kind::Resize, w, h); }
    static InputEvent key(Kind k, unsigned code, unsigned ch, bool shift) {
        InputEvent e;
        e.kind = k;
        e.keyCode = code;
        e.charCode = ch;
        e.shiftKey = shift;
        return e;
    }
    static InputEvent textInput(std::string typed) {
        InputEvent e;
        e.kind = Kind::TextInput;
        e.text = std::move(typed);
        return e;
    }
    static InputEvent of(Kind k) {
        InputEvent e;
        e.kind = k;
        return e;
    }
};

} // namespace platform::app
