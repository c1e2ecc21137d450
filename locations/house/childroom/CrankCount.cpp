/*
 * Adds a frame while held and reports whether the rounded seconds exceed the rotation time.
 */
#include "locations/house/childroom/CrankCount.h"

#include <cmath>

int CrankCount::seconds() const {
    // Rounds half up: 270 frames is 4.5 seconds, giving 5, while 269 gives 4.
    return static_cast<int>(std::floor(static_cast<double>(m_nCountDown) / kFramesPerSecond + 0.5));
}

bool CrankCount::tick(bool held) {
    if (held) ++m_nCountDown;
    return seconds() > m_nRotationTime;
}
