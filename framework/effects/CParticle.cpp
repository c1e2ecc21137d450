/*
 * Ages a particle one frame at a time through its physics, opacity, scale and colour. It then
 * packs its state into the engine's flat tile list.
 */
#include "framework/effects/CParticle.h"

void CParticle::updateElementsInTileArray(std::vector<double>& data, std::size_t start) const {
    if (data.size() < start + VARIABLE_AMOUNT) data.resize(start + VARIABLE_AMOUNT);
    double* d = data.data() + start;
    d[0] = m_x;
    d[1] = m_y;
    // Tile 0 is the whole image. The colour channels go from 0–255 to 0–1.
    d[2] = 0;
    d[3] = m_scaleX;
    d[4] = m_rotation;
    d[5] = m_ColourFade.m_nR / 255;
    d[6] = m_ColourFade.m_nG / 255;
    d[7] = m_ColourFade.m_nB / 255;
    d[8] = m_alpha;
}

void CParticle::update() {
    m_nFrameAge += 1;
    // With a life of 3, frames 1 to 3 move the particle and frame 4 only calls the callback.
    if (m_nFrameAge > m_nFrameLongevity) {
        if (m_CompletedCB) m_CompletedCB(*this);
        return;
    }
    m_Physics.update(*this);
    m_OpacityMap.update(*this);
    m_ScaleMap.update(*this);
    m_ColourFade.update();
    if (m_bOrientToPath) {
        const double direction = m_Physics.getDirection(*this);
        // A direction of -1 leaves the rotation as it was.
        if (direction != -1) m_rotation = direction;
    } else {
        m_rotation += m_nRotation;
    }
}

void CParticle::init() {
    m_nFrameAge = 0;
    m_Physics.reset();
    m_OpacityMap.reset();
    m_ScaleMap.reset();
}

void CParticle::setCompletedCB(CompletedCallback cb) { m_CompletedCB = std::move(cb); }
