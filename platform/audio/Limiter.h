#pragma once
#include <cstddef>

namespace platform::audio {

// Keeps the summed mix inside the sample range: when a frame would pass the ceiling the gain drops
// at once to fit it, then recovers over about a tenth of a second. Below the ceiling, with the gain
// recovered, samples pass bit for bit.
class Limiter {
public:
    explicit Limiter(int rate);
    void process(float* stereo, std::size_t frames);
    float gain() const { return m_gain; }
    void reset() { m_gain = 1.0f; }

    static constexpr float kCeiling = 0.99f;

private:
    float m_release; // fraction of the distance to full gain recovered per frame
    float m_gain = 1.0f;
};

} // namespace platform::audio
