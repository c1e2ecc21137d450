/*
 * Tests the sprite's own drawing: its fills with shapeFlag, otherwise its bounding rectangle.
 */
#include "platform/flash/display/Sprite.h"

namespace flash::display {

bool Sprite::hitTestOwnContent(double lx, double ly, bool shapeFlag) const {
    if (shapeFlag) return m_graphics.hitTest(lx, ly);
    const geom::Rectangle r = m_graphics.bounds();
    // An empty rectangle never hits, so a sprite with no drawing is never hit through this test.
    return !r.isEmpty() && r.contains(lx, ly);
}

} // namespace flash::display
