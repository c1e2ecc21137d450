/*
 * Starts each channel at the start colour and adds a fixed step per frame. For example, red going
 * from 0xFF0000 to 0x0000FF over 180 frames steps by -255/180, about -1.42.
 */
#include "framework/effects/CParticleColourFade.h"

void CParticleColourFade::update() {
    m_nR += m_nStepR;
    m_nG += m_nStepG;
    m_nB += m_nStepB;
}

void CParticleColourFade::init(double frameLongevity, std::uint32_t startColour, std::uint32_t endColour, double tint) {
    m_nFrameLongevity = frameLongevity;
    m_nR = extractRed(startColour);
    m_nG = extractGreen(startColour);
    m_nB = extractBlue(startColour);
    // A life of no frames has no steps.
    const double steps = frameLongevity > 0 ? frameLongevity : 1;
    m_nStepR = (extractRed(endColour) - m_nR) / steps;
    m_nStepG = (extractGreen(endColour) - m_nG) / steps;
    m_nStepB = (extractBlue(endColour) - m_nB) / steps;
    m_nA = 1 - tint / 100;
}
