/*
 * A container that also owns a Graphics. Overriding ownBoundsIn and hitTestOwnContent brings that
 * drawing into the container's bounds and hit tests.
 */
#pragma once
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Graphics.h"

namespace flash::display {

// A container with its own drawing below its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    bool buttonMode() const { return m_buttonMode; }
    void set_buttonMode(bool v) { m_buttonMode = v; }

protected:
    geom::Rectangle ownBoundsIn(const geom::Matrix& m) const override { return m_graphics.boundsIn(m); }
    bool hitTestOwnContent(double lx, double ly, bool shapeFlag) const override;

private:
    Graphics m_graphics;
    // Only stored and returned by this class.
    bool m_buttonMode = false;
};

} // namespace flash::display
