/*
 * Moves the blocks along a rack row. updateBlock() sets each block's own speed and rounded x.
 * checkCollisions() then resolves contacts, handing a left contact to the left neighbour's
 * checkRightCollisions(), and clamps or rebounds at the rack's ends. Block-to-block hits use
 * one-dimensional elastic formulas with the widths as masses, damped by m_nBounceLoss. Hit
 * strengths land in m_nHitL and m_nHitR for that frame only.
 */
#include "locations/house/childroom/ToyBlockBody.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Speeds below 1 pixel a frame come to rest.
double settled(double speed) { return std::abs(speed) < 1 ? 0 : speed; }
} // namespace

double ToyBlockBody::getAvgVel(double v, std::vector<double>& samples, int size) {
    samples.push_back(v);
    while (static_cast<int>(samples.size()) > std::max(size, 1)) samples.erase(samples.begin());
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

bool ToyBlockBody::isHit(double pointerX, double pointerY) const {
    return pointerX >= 0 && pointerX <= m_nWidth && pointerY >= 0 && pointerY <= m_nHeight;
}

void ToyBlockBody::startDrag(double pointerX, double pointerY) {
    m_bDragging = true;
    m_nFingerX = pointerX;
    m_nFingerY = pointerY;
}

void ToyBlockBody::stopDrag() {
    m_bDragging = false;
    // The current speed joins the samples kept during the drag, so the throw is the mean of up to
    // the last five speeds.
    m_nVelHoriz = getAvgVel(m_nVelHoriz, m_aHorizVel, m_nAvgSampleSize);
    m_aHorizVel.clear();
}

double ToyBlockBody::impact(double speed) const { return std::min(std::abs(speed) / m_nImpactSoundLmt, 1.0); }

double ToyBlockBody::rebound() const {
    // An elastic bounce off a mass of 1000 flips the sign: a block 100 wide at -20 px a frame
    // comes back at 900*20*0.75/1100, about +12.3.
    return settled((m_nWidth - kWallMass) * m_nVelHoriz * m_nBounceLoss / (m_nWidth + kWallMass));
}

void ToyBlockBody::updateBlock(double pointerX) {
    if (m_bClunked) return;
    // Hit strengths last one frame.
    m_nHitR = 0;
    m_nHitL = 0;
    updateHorizVelocity(pointerX);
}

void ToyBlockBody::updateHorizVelocity(double pointerX) {
    if (m_bDragging) {
        // Records the previous frame's speed before replacing it, so that stopDrag can average the
        // recent speeds.
        getAvgVel(m_nVelHoriz, m_aHorizVel, m_nAvgSampleSize);
        const double limit = m_nWidth / 2;
        // The speed is the pointer's offset from the grip point, capped at half the width: a block
        // 38 wide moves at most 19 px a frame.
        m_nVelHoriz = std::clamp(pointerX - m_nFingerX, -limit, limit);
    } else if (m_nVelHoriz != 0) {
        // With the default loss of 0.88, 10 px a frame becomes 8.8, and the speed snaps to 0 below
        // 1.
        m_nVelHoriz = settled(m_nVelHoriz * m_nTimeLoss);
    }
    m_nX = std::floor(m_nX + m_nVelHoriz + 0.5);
}

void ToyBlockBody::checkCollisions(std::optional<bool> bounce) {
    const bool bouncing = bounce.value_or(!m_bDragging);
    if (m_pLNeighbour) {
        // A left contact is resolved from the left neighbour's side, so only the leftmost block
        // checks the rack's left end.
        m_pLNeighbour->checkRightCollisions(bouncing);
    } else if (m_nX < 0) {
        if (m_nVelHoriz != 0) m_nHitL = impact(m_nVelHoriz);
        if (bouncing) {
            m_nVelHoriz = rebound();
            m_nX = std::max(0.0, m_nX + m_nVelHoriz);
        } else {
            m_nVelHoriz = 0;
            m_nX = 0;
        }
    }
    if (!m_pRNeighbour && m_nX + m_nWidth > kRackRight) {
        if (m_nVelHoriz != 0) m_nHitR = impact(m_nVelHoriz);
        if (bouncing) {
            m_nVelHoriz = rebound();
            // After a rebound, the block always leaves the right end moving left.
            if (m_nVelHoriz > 0) m_nVelHoriz = -m_nVelHoriz;
            m_nX = std::min(kRackRight - m_nWidth, m_nX + m_nVelHoriz);
        } else {
            m_nVelHoriz = 0;
            m_nX = kRackRight - m_nWidth;
        }
        // A chain pressed against the right end is pushed back to the left.
        checkLeftCollisions();
    }
}

void ToyBlockBody::checkRightCollisions(bool transfer) {
    ToyBlockBody* b = m_pRNeighbour;
    if (!b || m_nX + m_nWidth < b->m_nX) return;
    const double c = m_nWidth;
    const double f = b->m_nWidth;
    if (const double d = std::abs(m_nVelHoriz - b->m_nVelHoriz); d > 0) m_nHitR = impact(d);
    // Blocks 38 and 100 wide, the left at 10 and the right at 0, with loss 0.75: the right block
    // gets 760*0.75/138, about 4.13.
    const double right = settled(((f - c) * b->m_nVelHoriz + 2 * c * m_nVelHoriz) * m_nBounceLoss / (c + f));
    // In the same example the left block gets -62*10*0.75/138, about -3.37, so it bounces back.
    const double left = settled(((c - f) * m_nVelHoriz + 2 * f * b->m_nVelHoriz) * m_nBounceLoss / (c + f));
    m_nVelHoriz = left;
    m_nX += left;
    // The left block's new place is checked against its own left side and the rack's ends without
    // bouncing. Through a left neighbour this recurses down the chain.
    checkCollisions(false);
    // Without transfer the right block stops flush against this one. With transfer it takes its
    // share of the speed and is kept from overlapping.
    if (!transfer) {
        b->m_nVelHoriz = 0;
        b->m_nX = m_nX + c;
    } else {
        b->m_nVelHoriz = right;
        b->m_nX = std::max(m_nX + c, b->m_nX + right);
    }
}

void ToyBlockBody::checkLeftCollisions() {
    ToyBlockBody* l = m_pLNeighbour;
    // Acts only on touch or overlap: the whole chain to the left is stopped and packed flush.
    if (!l || m_nX > l->m_nX + l->m_nWidth) return;
    m_nVelHoriz = 0;
    l->m_nVelHoriz = 0;
    l->m_nX = m_nX - l->m_nWidth;
    l->checkLeftCollisions();
}
