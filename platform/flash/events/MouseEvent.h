#pragma once
#include "platform/flash/events/Event.h"

namespace flash::events {

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, double sx, double sy, bool buttonIsDown, int wheelDelta = 0)
        : Event(std::move(type), true), stageX(sx), stageY(sy), buttonDown(buttonIsDown), delta(wheelDelta) {}

    double stageX;
    double stageY;
    // Coordinates in the space of the current target; updated at every step of the bubbling.
    double localX = 0;
    double localY = 0;
    bool buttonDown;
    int delta;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned key, unsigned ch, bool shift)
        : Event(std::move(type), true), keyCode(key), charCode(ch), shiftKey(shift) {}

    unsigned keyCode;
    unsigned charCode;
    bool shiftKey;
};

// Text typed at the keyboard, after the keyboard layout and any composition did their work.
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string typed) : Event(std::move(type), true), text(std::move(typed)) {}

    // UTF-8.
    std::string text;
};

} // namespace flash::events
