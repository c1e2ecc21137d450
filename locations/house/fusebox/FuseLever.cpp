#include "locations/house/fusebox/FuseLever.h"

#include <algorithm>

FuseLever::Step FuseLever::update(double localY) {
    if (on) return Step::Moved;
    if (dragging) {
        double next = std::max(0.0, y + (localY - fingerY));
        if (next > maxY) {
            y = maxY;
            dragging = false;
            on = true;
            return Step::ReachedBottom;
        }
        y = next;
        return Step::Moved;
    }
    // Springs up only when let go: at the stop it stays down the frame it arrives.
    if (y != 0) y = std::max(0.0, y - 10);
    return Step::Moved;
}
