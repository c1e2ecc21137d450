/*
 * A display object whose only content is its Graphics. Both its bounds and its exact hit test come
 * from that drawing.
 */
#pragma once
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Graphics.h"

namespace flash::display {

class Shape : public DisplayObject {
public:
    DisplayKind kind() const override { return DisplayKind::Shape; }
    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }

    bool hitTestLocal(double lx, double ly, bool shapeFlag) const override;

protected:
    // The drawing's bounds under m, as GraphicsData::boundsIn computes them.
    geom::Rectangle ownBoundsIn(const geom::Matrix& m) const override { return m_graphics.boundsIn(m); }

private:
    Graphics m_graphics;
};

} // namespace flash::display
