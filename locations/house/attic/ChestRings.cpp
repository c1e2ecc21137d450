/*
 * Holds the chest puzzle as plain numbers with no display code: three ring rotations in degrees,
 * the held ring and the last pointer angle. A press picks a ring by its distance from the centre.
 * Each update adds the pointer's change of angle to that ring. A release snaps it and checks
 * whether all three rings are home.
 */
#include "locations/house/attic/ChestRings.h"

#include "engine/CAngle.h"

#include <cmath>

ChestRings::ChestRings() : m_rotations{startRotation(0), startRotation(1), startRotation(2)} {}

// Rings 0, 1 and 2 get 15 x floor(6.5) = 90, 15 x floor(12.5) = 180 and 15 x floor(18.5) = 270.
double ChestRings::startRotation(int ring) { return 15 * std::floor((ring + 1) * 0.25 * 24 + 0.5); }

std::optional<int> ChestRings::ringAt(double distance) {
    for (int ring = 0; ring < kRingCount; ++ring) {
        const auto i = static_cast<size_t>(ring);
        // Each band excludes its inner edge and includes its outer one: exactly 216 picks ring 1,
        // exactly 287 picks ring 0, and 75 or less, or above 287, picks none.
        if (distance > kBandEdges[i + 1] && distance <= kBandEdges[i]) return ring;
    }
    return std::nullopt;
}

// For example, 22.4 gives 15, 22.5 gives 30 and -7.5 gives 0.
double ChestRings::snap(double rotation) { return kSnapStep * std::floor(rotation / kSnapStep + 0.5); }

bool ChestRings::isHome(double rotation) {
    const double r = CAngle::Normalize(rotation, true);
    // Home means outside the band from 5 up to 355, so 4.9 and 355 are home while 5 and 354.9 are
    // not.
    return !(r >= kHomeTolerance && r < 360 - kHomeTolerance);
}

std::optional<double> ChestRings::angleOf(double x, double y) {
    if ((x == 0 && y == 0) || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return CAngle::CalcAngle(0, 0, x, y, true);
}

std::optional<int> ChestRings::onRingDown(double x, double y) {
    // Once solved, a press holds nothing, so later updates do nothing and releases snap nothing.
    if (m_bSolved) return std::nullopt;
    const auto angle = angleOf(x, y);
    // At the centre the previous drag angle is kept.
    if (angle) m_nDragAng = *angle;
    m_pDragRing = ringAt(CAngle::CalcHyp(0, 0, x, y));
    return m_pDragRing;
}

void ChestRings::update(double x, double y) {
    if (!m_pDragRing) return;
    // At the centre the pointer has no angle; the ring waits there instead of taking a NaN
    // rotation (which would also read as home).
    const auto c = angleOf(x, y);
    if (!c) return;
    // The change is wrapped to the short way: going from 350 to 10 degrees gives +20, not -340.
    const double delta = CAngle::Normalize180(*c - m_nDragAng, true);
    m_nDragAng = *c;
    m_rotations[static_cast<size_t>(*m_pDragRing)] += delta;
}

ChestRings::Release ChestRings::onRingUp() {
    Release release;
    if (m_pDragRing) {
        double& r = m_rotations[static_cast<size_t>(*m_pDragRing)];
        r = snap(r);
        release.snapped = m_pDragRing;
    }
    const bool wasSolved = m_bSolved;
    // True only on the release that first completes the puzzle; later releases find m_bSolved
    // already set.
    release.solved = checkSolution() && !wasSolved;
    m_pDragRing.reset();
    return release;
}

bool ChestRings::checkSolution() {
    if (m_bSolved) return true;
    for (const double r : m_rotations)
        if (!isHome(r)) return false;
    // Snapped home values can be any multiple of 360, such as 360 or -720; zeroing draws every
    // ring exactly upright.
    m_rotations.fill(0);
    m_bSolved = true;
    return true;
}
