#pragma once
#include <cstdint>

// A particle's colour, moving by equal steps from the start colour to the end colour over its life.
class CParticleColourFade {
public:
    virtual ~CParticleColourFade() = default;

    virtual void update();
    // Colours as 0xRRGGBB; the tint percentage is kept as the alpha 1 - tint / 100.
    virtual void init(double frameLongevity, std::uint32_t startColour, std::uint32_t endColour, double tint);
    virtual int extractBlue(std::uint32_t colour) const { return static_cast<int>(colour & 0xFF); }
    virtual int extractGreen(std::uint32_t colour) const { return static_cast<int>((colour >> 8) & 0xFF); }
    virtual int extractRed(std::uint32_t colour) const { return static_cast<int>((colour >> 16) & 0xFF); }

    double m_nFrameLongevity = 0;
    double m_nR = 0;
    double m_nG = 0;
    double m_nB = 0;
    double m_nA = 1;
    double m_nStepR = 0;
    double m_nStepG = 0;
    double m_nStepB = 0;
};
