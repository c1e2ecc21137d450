#pragma once
#include "platform/app/InputEvent.h"

#include <SDL.h>

#include <vector>

namespace platform::backend {

// Reduces SDL's input and window events to the loop's input events. Mouse positions stay in window
// pixels; only the left button presses, as in Flash. Keys carry Flash key codes, for the console,
// and typed text arrives as text (the keyboard layout applied by the system).
class SdlInput {
public:
    // Appends what `e` means to the game; events the game has no use for add nothing.
    void translate(const SDL_Event& e, std::vector<app::InputEvent>& out);

    // Flash's key code for an SDL key (0 for keys Flash has no code for).
    static unsigned flashKeyCode(SDL_Keycode key);
    // The character a key types on a US layout, or 0.
    static unsigned charCode(SDL_Keycode key, bool shift);

private:
    // The wheel reports no position of its own; it acts where the pointer last was.
    double m_lastX = 0, m_lastY = 0;
};

} // namespace platform::backend
