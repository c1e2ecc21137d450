/*
 * Moves the barrel one frame. While held it follows a quarter of the finger's movement; once
 * released it springs toward the nearer end. Its turn and rise then follow from x.
 */
#include "locations/house/cellar/BarrelRoll.h"

#include "engine/CFunctions.h"

#include <cmath>

BarrelRoll::Step BarrelRoll::update(double pointerX) {
    const double mid = middle();
    double next = x;
    if (down) {
        next = x + (pointerX - fingerX) * 0.25;
        fingerX = pointerX;
    } else if (x < mid) {
        // For example, on a run from 0 to 240 with x=100: next = 100 - 100/7 - 1 ≈ 84.7. The extra
        // 1 px keeps it moving as the gap closes.
        next = x + (startX - x) / 7 - 1;
    } else if (x > mid) {
        next = x + (endX - x) / 7 + 1;
    }
    x = next < startX ? startX : next;
    if (x > endX) {
        x = endX;
        down = false;
        return Step::ReachedEnd;
    }
    if (std::abs(x - startX) > 10) movedAway = true;
    rotation = (x - startX) * 90 / run();
    // t counts up from whichever end is nearer, so the rise peaks where t is half the run, at the
    // middle.
    const double t = x < mid ? x - startX : endX - x;
    y = startY + yChange * CFunctions::getEaseVal(t / (run() * 0.5), "Strong", "out");
    return Step::Moved;
}
