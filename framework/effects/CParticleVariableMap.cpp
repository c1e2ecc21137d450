/*
 * Drives one particle value along a fade curve. init sets the peak and the per-frame step sizes
 * from fractions of the lifetime. Each update applies the fade-in rise, then the fade-out fall,
 * then advances the frame counter.
 */
#include "framework/effects/CParticleVariableMap.h"

#include "framework/effects/CParticle.h"
#include "framework/effects/EffectRandom.h"

#include <algorithm>

void CParticleVariableMap::updateVariables(CParticle& target, double value) {
    if (m_bAlpha) target.m_alpha = value;
    if (m_bScaleX) target.m_scaleX = value;
    if (m_bScaleY) target.m_scaleY = value;
}

void CParticleVariableMap::updateFadeIn(CParticle& target) {
    if (m_nCurrentFrame > m_nFadeInFrameMax) return;
    // Example: maxValue 1, fadeIn 0.25 and frameLongevity 40 give 10 fade-in frames and a step of
    // 0.1, with the value capped at 1 and at the peak.
    m_nValue = std::min(std::min(m_nValue + m_nFadeInStepAmt, 1.0), m_nMaxValue);
    updateVariables(target, m_nValue);
}

void CParticleVariableMap::updateFadeOut(CParticle& target) {
    // Fade-out applies once the current frame reaches longevity minus the fade-out frames, for
    // example from frame 30 onward when 40 - 10.
    if (m_nFrameLongevity - m_nFadeOutFrameMax > m_nCurrentFrame) return;
    m_nValue = std::min(std::max(m_nValue - m_nFadeOutStepAmt, 0.0), m_nMaxValue);
    updateVariables(target, m_nValue);
}

// When the two fades overlap, both run on the same frame and fade-out writes last, so its value
// wins.
void CParticleVariableMap::update(CParticle& target) {
    updateFadeIn(target);
    updateFadeOut(target);
    m_nCurrentFrame += 1;
}

void CParticleVariableMap::init(const std::vector<std::string>& names, double fadeIn, double fadeOut, double maxValue,
                                double randomPercent, double frameLongevity) {
    reset();
    m_pArrayOfVariables.assign(names.begin(), names.end());
    m_bAlpha = std::ranges::find(names, "alpha") != names.end();
    m_bScaleX = std::ranges::find(names, "scaleX") != names.end();
    m_bScaleY = std::ranges::find(names, "scaleY") != names.end();
    // Example: maxValue 1 and 20 percent with a random draw of 0.5 give 1 - 0.5 × 0.2 = 0.9.
    m_nMaxValue = randomiseMaxValue(maxValue, randomPercent);
    m_nFadeInFrameMax = fadeIn * frameLongevity;
    // No fade frames: the value jumps at once instead of dividing by zero.
    m_nFadeInStepAmt = m_nFadeInFrameMax > 0 ? m_nMaxValue / m_nFadeInFrameMax : m_nMaxValue;
    m_nFadeOutFrameMax = frameLongevity * fadeOut;
    m_nFadeOutStepAmt = m_nFadeOutFrameMax > 0 ? m_nMaxValue / m_nFadeOutFrameMax : m_nMaxValue;
    m_nFrameLongevity = frameLongevity;
    m_nValue = 0;
}

double CParticleVariableMap::randomiseMaxValue(double value, double percent) {
    return value - framework::effects::unitRandom() * (value / 100 * percent);
}

void CParticleVariableMap::reset() {
    m_nValue = 0;
    m_nCurrentFrame = 0;
}
