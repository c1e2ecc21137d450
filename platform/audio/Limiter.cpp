/*
 * Scales each stereo frame in place by one gain that drops at once to fit the ceiling, then eases
 * back to one.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

// A 30 ms time constant: at 44100 Hz, 1 - exp(-1/1323) is about 0.00076 per frame.
Limiter::Limiter(int rate) : m_release(1.0f - std::exp(-1.0f / (0.03f * static_cast<float>(rate)))) {}

void Limiter::process(float* stereo, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        // Written negated so that a NaN sample, which fails every comparison, also enters here.
        if (!(std::fabs(l) * m_gain <= kCeiling && std::fabs(r) * m_gain <= kCeiling)) {
            // A non-finite sample would poison the device's buffer: it is dropped.
            if (!std::isfinite(l)) l = 0;
            if (!std::isfinite(r)) r = 0;
            const float peak = std::max(std::fabs(l), std::fabs(r));
            if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
        }
        if (m_gain < 1.0f) {
            l *= m_gain;
            r *= m_gain;
            m_gain += (1.0f - m_gain) * m_release;
            // Snaps to exactly one so that later samples pass through unchanged.
            if (m_gain > 0.9999f) m_gain = 1.0f;
        }
    }
}

} // namespace platform::audio
