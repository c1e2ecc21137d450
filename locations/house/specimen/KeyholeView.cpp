#include "locations/house/specimen/KeyholeView.h"

#include <cmath>

void KeyholeView::drag(double fingerDx, double fingerDy) {
    x += fingerDx * 0.25;
    y += fingerDy * 0.25;
    const double ox = x - centreX();
    const double oy = y - centreY();
    const double distance = std::hypot(ox, oy);
    if (distance > kRadius) {
        x = centreX() + ox * kRadius / distance;
        y = centreY() + oy * kRadius / distance;
    }
}

namespace {
// A tenth of the way back, at least a whole pixel once the step is small; none once the rounded
// places agree.
double driftStep(double at, double home) {
    if (std::round(at) == std::round(home)) return 0;
    double d = (home - at) / 10;
    if (std::abs(d) < 1) d = std::floor(d + 0.5); // halves round up, as the player saw it
    return d;
}
} // namespace

bool KeyholeView::driftBack() {
    const double dx = driftStep(x, centreX());
    const double dy = driftStep(y, centreY());
    x += dx;
    y += dy;
    return dx != 0 || dy != 0;
}

KeyholeView::Rect KeyholeView::right() const {
    const double rx = x + keyholeWidth;
    return {rx, y, stageWidth - rx, stageHeight - y};
}

KeyholeView::Rect KeyholeView::bottom() const {
    const double by = y + keyholeHeight;
    return {0, by, x + keyholeWidth, stageHeight - by};
}
