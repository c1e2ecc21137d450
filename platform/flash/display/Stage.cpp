/*
 * Keeps the window size and mouse state and turns backend input into events. Each mouse call
 * records the position and picks the object under the pointer, or the stage itself.
 * dispatchBubbling then sends the event from that target up the parent chain, recomputing the
 * local coordinates at each step. Resize and mouse-leave events reach only the stage's own
 * listeners.
 */
#include "platform/flash/display/Stage.h"

#include "platform/flash/events/MouseEvent.h"

#include <cmath>

namespace flash::display {

Stage::Stage() { set_name("stage"); }

void Stage::resize(int width, int height) {
    // Negative sizes are stored as zero, so resize(-5, 10) stores 0 by 10.
    width = std::max(0, width);
    height = std::max(0, height);
    // No resize event goes out when the clamped size equals the stored one.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    events::Event e(events::Event::RESIZE);
    dispatchEvent(e);
}

void Stage::set_displayState(StageDisplayState s) {
    // When a hook is installed the state is not stored here; it changes only when the backend
    // calls displayStateChanged.
    if (m_displayStateHandler)
        m_displayStateHandler(s);
    else
        m_displayState = s;
}

void Stage::dispatchBubbling(DisplayObject& target, events::Event& e) {
    // Hold every object on the path: a listener may remove or drop any of them.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // raw holds every object on the chain in order; path holds a strong reference only to those
    // that weak_from_this can lock.
    std::vector<DisplayObject*> raw;
    for (DisplayObject* o = &target; o; o = o->parent()) {
        raw.push_back(o);
        if (auto sp = o->weak_from_this().lock()) path.push_back(std::move(sp));
    }
    setTarget(e, &target);
    auto* me = dynamic_cast<events::MouseEvent*>(&e);
    for (size_t i = 0; i < raw.size(); ++i) {
        // The target always receives the event; its ancestors receive it only when the event
        // bubbles.
        if (i > 0 && !e.bubbles()) break;
        if (me) {
            // Converted again at each step, so localX and localY are in the space of the object
            // whose listeners run.
            const geom::Point lp = raw[i]->globalToLocal({me->stageX, me->stageY});
            me->localX = lp.x;
            me->localY = lp.y;
        }
        raw[i]->invokeListenersFor(e);
        if (e.propagationStopped()) break;
    }
}

void Stage::mouseEvent(const char* type, double x, double y, int delta) {
    // Coordinates that are not finite are dropped before the stored mouse position changes.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    m_mouseX = x;
    m_mouseY = y;
    DisplayObject* target = findMouseTarget(x, y);
    if (!target) target = this;
    events::MouseEvent e(type, x, y, m_buttonDown, delta);
    dispatchBubbling(*target, e);
}

void Stage::mouseDown(double x, double y) {
    // The flag is set before dispatch so the MOUSE_DOWN event reports the button as down.
    m_buttonDown = true;
    mouseEvent(events::MouseEvent::MOUSE_DOWN, x, y);
}

void Stage::mouseUp(double x, double y) {
    m_buttonDown = false;
    mouseEvent(events::MouseEvent::MOUSE_UP, x, y);
}

void Stage::mouseMove(double x, double y) { mouseEvent(events::MouseEvent::MOUSE_MOVE, x, y); }

void Stage::mouseWheel(double x, double y, int delta) { mouseEvent(events::MouseEvent::MOUSE_WHEEL, x, y, delta); }

void Stage::mouseLeave() {
    events::Event e(events::Event::MOUSE_LEAVE);
    dispatchEvent(e);
}

} // namespace flash::display
