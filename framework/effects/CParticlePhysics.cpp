/*
 * Moves a particle by a list of decaying forces each frame and remembers where it stood before the
 * move, so getDirection can report the heading of the last step; reset empties the list so the
 * object can be reused.
 */
#include "framework/effects/CParticlePhysics.h"

#include "engine/corecode/CAngle.h"
#include "framework/effects/CParticle.h"

#include <algorithm>
#include <cmath>

void CforceVector::update() { m_nVelocity = std::max(0.0, m_nVelocity - m_nResistance); }

void CParticlePhysics::update(CParticle& particle) {
    // Saved before any force moves the particle, so getDirection compares the new position with
    // the previous frame's.
    m_OldPos = flash::geom::Point(particle.m_x, particle.m_y);
    for (CforceVector& force : m_ForceArray) {
        particle.m_x += force.m_nVelocity * std::cos(force.m_nAngle);
        particle.m_y += force.m_nVelocity * std::sin(force.m_nAngle);
        force.update();
    }
}

double CParticlePhysics::getDirection(const CParticle& particle) const {
    // Both coordinates must match exactly, so a step of any size, however small, counts as a move.
    if (particle.m_x == m_OldPos.x && particle.m_y == m_OldPos.y) return -1;
    return corecode::CAngle::CalcAngle(particle.m_x, particle.m_y, m_OldPos.x, m_OldPos.y);
}

void CParticlePhysics::applyForce(double angle, double velocity, double resistance) {
    m_ForceArray.emplace_back(angle, velocity, resistance);
}

void CParticlePhysics::reset() {
    m_ForceArray.clear();
    m_OldPos = flash::geom::Point(0, 0);
}
