#pragma once
#include "platform/flash/display/DisplayObjectContainer.h"

#include <string>

namespace flash::display {

enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

// The root of the display list. Sizes are in window pixels.
class Stage : public DisplayObjectContainer {
public:
    Stage();

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }
    // Called by the backend when the window changes; sends "resize" when the size really changed.
    void resize(int width, int height);

    StageDisplayState displayState() const { return m_displayState; }
    // The backend follows this; a change request goes through the hook it installs.
    void set_displayState(StageDisplayState s);
    void setDisplayStateHandler(std::function<void(StageDisplayState)> h) { m_displayStateHandler = std::move(h); }
    // The backend reports the state it actually reached.
    void displayStateChanged(StageDisplayState s) { m_displayState = s; }

    // Accepted for compatibility; the stage never scales or aligns its content by itself.
    std::string align = "TL";
    std::string scaleMode = "noScale";
    double frameRate = 60;
    uint32_t color = 0x000000;

    double stageMouseX() const { return m_mouseX; }
    double stageMouseY() const { return m_mouseY; }
    void setMousePosition(double x, double y) {
        m_mouseX = x;
        m_mouseY = y;
    }

    // The height the art is designed for; the renderer draws at most this many rows (see design of the renderer).
    int designHeight() const { return m_designHeight; }
    void setDesignHeight(int h) { m_designHeight = h > 0 ? h : 0; }
    // Frame pixels per window pixel: a window taller than the design height is drawn at that
    // height and scaled up when presented; any other is drawn at its own size (1).
    double renderScale() const { return renderScaleFor(m_height, m_designHeight); }
    static double renderScaleFor(int height, int designHeight) {
        return designHeight > 0 && height > designHeight ? double(designHeight) / height : 1;
    }

    // Mouse input from the backend, in window pixels. Each finds its target and dispatches with bubbling.
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void mouseMove(double x, double y);
    void mouseWheel(double x, double y, int delta);
    // The pointer left the window.
    void mouseLeave();
    bool mouseButtonDown() const { return m_buttonDown; }

    // Sends an event to target and then to each ancestor (target phase, then bubbling).
    static void dispatchBubbling(DisplayObject& target, events::Event& e);

private:
    void mouseEvent(const char* type, double x, double y, int delta = 0);
    int m_width = 0, m_height = 0;
    int m_designHeight = 0;
    StageDisplayState m_displayState = StageDisplayState::NORMAL;
    std::function<void(StageDisplayState)> m_displayStateHandler;
    double m_mouseX = 0, m_mouseY = 0;
    bool m_buttonDown = false;
};

} // namespace flash::display
