#pragma once
#include <string>
#include <vector>

class CParticle;

// The fade-in and fade-out curve of one value of a particle ("alpha", or "scaleX" and "scaleY"):
// it rises by equal steps to its peak over the fade-in frames, holds, and falls by equal steps to 0
// over the last fade-out frames of the life.
class CParticleVariableMap {
public:
    virtual ~CParticleVariableMap() = default;

    // Writes the value to each named property of the particle.
    virtual void updateVariables(CParticle& target, double value);
    virtual void updateFadeOut(CParticle& target);
    virtual void updateFadeIn(CParticle& target);
    virtual void update(CParticle& target);
    virtual void init(const std::vector<std::string>& names, double fadeIn, double fadeOut, double maxValue,
                      double randomPercent, double frameLongevity);
    // The value reduced by a random amount of up to `percent` percent.
    virtual double randomiseMaxValue(double value, double percent);
    virtual void reset();
    virtual double getMaxValue() const { return m_nMaxValue; }

    std::vector<std::string> m_pArrayOfVariables;
    double m_nValue = 0;
    double m_nFadeInFrameMax = 0;
    double m_nFadeInStepAmt = 0;
    double m_nFadeOutFrameMax = 0;
    double m_nFadeOutStepAmt = 0;
    double m_nMaxValue = 0;
    double m_nCurrentFrame = 0;
    double m_nFrameLongevity = 0;

private:
    // The names read once at init, so the per-frame write compares no strings.
    bool m_bAlpha = false;
    bool m_bScaleX = false;
    bool m_bScaleY = false;
};
