#pragma once
#include "platform/flash/geom/Point.h"

#include <vector>

class CParticle;

// One push on a particle: a direction, a speed in pixels per frame and the speed it loses each
// frame (never below 0).
class CforceVector {
public:
    CforceVector(double angle, double velocity, double resistance)
        : m_nAngle(angle), m_nVelocity(velocity), m_nResistance(resistance) {}
    virtual ~CforceVector() = default;

    virtual void update();

    double m_nAngle = 0;
    double m_nVelocity = 0;
    double m_nResistance = 0;
};

// A particle's motion: the sum of its forces each frame.
class CParticlePhysics {
public:
    virtual ~CParticlePhysics() = default;

    // Moves the particle by every force in order, then lets each force decay.
    virtual void update(CParticle& particle);
    // The direction of the last move in radians; -1 when the particle did not move.
    virtual double getDirection(const CParticle& particle) const;
    virtual void applyForce(double angle, double velocity, double resistance = 0);
    // No forces, old position (0, 0). The list keeps its storage, so a recycled particle does not allocate.
    virtual void reset();

    std::vector<CforceVector> m_ForceArray;
    flash::geom::Point m_OldPos;
};
