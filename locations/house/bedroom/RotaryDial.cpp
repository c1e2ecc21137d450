#include "locations/house/bedroom/RotaryDial.h"

#include "engine/CAngle.h"

#include <algorithm>
#include <cmath>

namespace {
// A finger within this of the stop has reached it (the turn is summed frame by frame).
constexpr double kAtStopTolerance = 1e-9;
} // namespace

std::optional<double> RotaryDial::angleOf(double x, double y) {
    if (x == 0 && y == 0) return std::nullopt;
    return CAngle::Normalize(CAngle::CalcAngle(x, y, 0, 0, true), true);
}

int RotaryDial::holeAt(double angle) {
    return static_cast<int>(std::floor(CAngle::Normalize(angle - kFirstHole, true) / kHoleSpan));
}

double RotaryDial::stopTurn(double fingerAngle) { return CAngle::Normalize(kStopAngle - fingerAngle, true); }

int RotaryDial::holeOfTurn(double turn) {
    return static_cast<int>(std::floor(CAngle::Normalize(kReadBackOffset - turn, true) / kHoleSpan));
}

int RotaryDial::digitOf(int hole) {
    return hole >= 0 && hole < kHoleCount ? kDigits[static_cast<std::size_t>(hole)] : 0;
}

bool RotaryDial::press(double x, double y) {
    // Still turning back: the finger finds no hole where it expects one.
    if (m_nTurn != 0 || m_bDragging) return false;
    const double distance = CAngle::CalcHyp(x, y, 0, 0);
    if (distance < kRingInner || distance > kRingOuter) return false;
    const std::optional<double> angle = angleOf(x, y);
    if (!angle || holeAt(*angle) >= kHoleCount) return false;
    m_bDragging = true;
    m_nFingerAng = *angle;
    m_nLastAngle = *angle;
    m_nTravel = 0;
    return true;
}

RotaryDial::Step RotaryDial::drag(double x, double y) {
    Step step;
    if (!m_bDragging) return step;
    const std::optional<double> local = angleOf(x, y);
    if (!local) return step;
    // The pointer is read in the turned dial: on the screen it lies that much further round.
    const double onScreen = CAngle::Normalize(*local + m_nTurn, true);
    // The short way round from the last frame, so crossing 0 degrees is one small step.
    m_nTravel += CAngle::Normalize180(onScreen - m_nLastAngle, true);
    m_nLastAngle = onScreen;
    const double old = m_nTurn;
    const double stop = stopTurn(m_nFingerAng);
    // The stop holds the dial: a finger carried past it in one frame turns it no further.
    step.atStop = m_nTravel >= stop - kAtStopTolerance;
    m_nTurn = step.atStop ? stop : std::max(m_nTravel, 0.0);
    step.tick = std::floor(m_nTurn / kTickEvery) != std::floor(old / kTickEvery);
    return step;
}

std::optional<RotaryDial::Release> RotaryDial::release() {
    if (!m_bDragging) return std::nullopt;
    m_bDragging = false;
    Release r;
    r.returning = m_nTurn != 0;
    const bool reachedStop = m_nTurn >= stopTurn(m_nFingerAng) - kAtStopTolerance;
    const int hole = holeOfTurn(m_nTurn);
    if (reachedStop && hole < kHoleCount) r.hole = hole;
    return r;
}

bool RotaryDial::unwind() {
    if (m_bDragging || m_nTurn == 0) return false;
    m_nTurn -= kUnwindStep;
    if (m_nTurn > 0) return false;
    m_nTurn = 0;
    return true;
}
