/*
 * Moves a held cover by the finger's x change since the last frame, clamped to its bounds.
 */
#include "locations/house/bedroom/BedCoverSlide.h"

#include <algorithm>

double BedCoverSlide::update(double coverX, double pointerX) {
    if (!down) return coverX;
    const double d = pointerX - fingerX;
    fingerX = pointerX;
    return std::clamp(coverX + d, boundLeftX, kBoundRight);
}
