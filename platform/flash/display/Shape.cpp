/*
 * With shapeFlag the point is tested against the drawing's fills; otherwise the base class test
 * decides.
 */
#include "platform/flash/display/Shape.h"

namespace flash::display {

bool Shape::hitTestLocal(double lx, double ly, bool shapeFlag) const {
    if (shapeFlag) return m_graphics.hitTest(lx, ly);
    return DisplayObject::hitTestLocal(lx, ly, false);
}

} // namespace flash::display
