/*
 * Turns a dial by one step per press. The press stores its y, and then drag or the release calls
 * the kind's step through turned. That ends the press, so later moves do nothing until the next
 * press.
 */
#include "locations/house/common/CombinationDial.h"

#include <cmath>

void CombinationDial::onMDown(double y) {
    m_bDown = true;
    // Kept as an integer the way the pointer is read at the press (fraction dropped towards 0).
    m_nDownY = static_cast<int>(std::trunc(y));
}

std::optional<CombinationDial::Roll> CombinationDial::drag(double y) {
    if (!m_bDown) return std::nullopt;
    // With the press at 100, a y of 120.5 turns the dial downwards and 120 does not.
    if (y > m_nDownY + kDragThreshold) return turned(onDragDown());
    if (y < m_nDownY - kDragThreshold) return turned(onDragUp());
    return std::nullopt;
}

std::optional<CombinationDial::Roll> CombinationDial::onMUp() {
    if (!m_bDown) return std::nullopt;
    return turned(onDragDown());
}

bool CombinationDial::comeToRest() {
    m_bRolling = false;
    if (!m_bChanged) return false;
    m_bChanged = false;
    return true;
}

CombinationDial::Roll CombinationDial::turned(Roll roll) {
    m_bDown = false;
    m_bChanged = true;
    m_bRolling = true;
    return roll;
}
