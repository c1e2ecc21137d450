/*
 * Moves a book's y towards its target each frame. The speed grows by 0.5 while the distance
 * exceeds eight times the speed, and shrinks by 0.5 when it is below that. Example from 0 to 20:
 * speed 1 gives y 1, then speed 1.5 gives y 2.5. Arriving snaps y to the target and resets the
 * speed.
 */
#include "locations/house/hallway/BookPull.h"

#include "engine/CFunctions.h"

#include <algorithm>
#include <cmath>

double BookPull::target() const {
    if (m_bSelected) return kPulledDownY;
    if (m_bHovered) return kHoveredY;
    return 0;
}

void BookPull::update_frame() {
    const double a = target();
    double y = m_nY;
    double r = m_npullSpeed;
    if (r * 8 < std::fabs(y - a)) r += kSpeedStep;
    if (r * 8 > std::fabs(y - a)) r -= kSpeedStep;
    r = std::max(r, kSpeedStep);
    if (a > y) {
        y += r;
        if (y > a) {
            y = a;
            r = kSpeedStep;
        }
    }
    if (a < y) {
        y -= r;
        if (y < a) {
            y = a;
            m_bJustDropped = false;
            r = kSpeedStep;
        }
    }
    if (a == y) {
        m_bJustDropped = false;
        r = kSpeedStep;
    }
    m_nY = y;
    m_npullSpeed = r;
}

BookPull::Picture BookPull::picture(double coverHeight) const {
    const double y = m_nY;
    const double cover = coverHeight - y;
    return {2 * y, 4 * y, cover, 0.05 * y, kBookWidth, cover, 0.5 * CFunctions::getEaseVal(0.05 * y, "Strong", "out")};
}
