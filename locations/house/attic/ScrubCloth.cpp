/*
 * Moves the scrub cloth one step per call along the sum of two circles about its start point: the
 * small circle turns 20 degrees per step, the big one 4.
 */
#include "locations/house/attic/ScrubCloth.h"

#include <cmath>
#include <numbers>

ScrubCloth::Point ScrubCloth::update() {
    m_nAngleSmall += m_nRotSpeedSmall;
    m_nAngleBig += m_nRotSpeedBig;
    // Only the small angle is wrapped; the big angle keeps growing, which cos and sin absorb.
    if (m_nAngleSmall > 360) m_nAngleSmall = 0;
    constexpr double kRad = std::numbers::pi / 180;
    return {m_nStartPoint.x + m_nRadSmall * std::cos(m_nAngleSmall * kRad) + m_nRadBig * std::cos(m_nAngleBig * kRad),
            m_nStartPoint.y + m_nRadSmall * std::sin(m_nAngleSmall * kRad) + m_nRadBig * std::sin(m_nAngleBig * kRad)};
}

void ScrubCloth::resetRotVals() {
    m_nRadSmall = 50;
    m_nRotSpeedSmall = 20;
    m_nAngleSmall = 0;
}
