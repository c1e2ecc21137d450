#include "platform/audio/PcmSource.h"

#include <algorithm>
#include <cstring>

namespace platform::audio {

PcmSource::PcmSource(std::shared_ptr<const PcmData> data, std::int64_t startFrame, int plays)
    : m_data(std::move(data)), m_end(m_data->frames()), m_playsLeft(plays == 0 ? 1 : plays) {
    m_start = std::clamp<std::int64_t>(startFrame, 0, m_end);
    m_cursor = m_start;
    // Nothing to play: a loop over zero frames would never end.
    m_ended = m_start >= m_end;
}

void PcmSource::resumeAfter(std::int64_t played) {
    const std::int64_t length = m_end - m_start;
    if (played <= 0 || length <= 0) return;
    // At a loop boundary it stands at the end of the pass just played, as read() leaves it.
    const std::int64_t passes = (played - 1) / length;
    m_cursor = m_start + (played - 1) % length + 1;
    if (m_playsLeft > 0) m_playsLeft = static_cast<int>(std::max<std::int64_t>(m_playsLeft - passes, 1));
    m_ended = m_cursor >= m_end && m_playsLeft == 1;
}

std::size_t PcmSource::read(float* stereo, std::size_t frames) {
    std::size_t done = 0;
    const float* samples = m_data->samples.data();
    const bool mono = m_data->channels == 1;
    while (done < frames && !m_ended) {
        if (m_cursor >= m_end) {
            if (m_playsLeft > 0) --m_playsLeft;
            m_cursor = m_start;
        }
        const auto n = static_cast<std::size_t>(
            std::min<std::int64_t>(m_end - m_cursor, static_cast<std::int64_t>(frames - done)));
        float* out = stereo + done * 2;
        if (mono) {
            const float* in = samples + m_cursor;
            for (std::size_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = in[i];
        } else {
            std::memcpy(out, samples + m_cursor * 2, n * 2 * sizeof(float));
        }
        m_cursor += static_cast<std::int64_t>(n);
        done += n;
        // Known at once, so a sound that ends exactly with a block completes with that block.
        if (m_cursor >= m_end && m_playsLeft == 1) m_ended = true;
    }
    return done;
}

} // namespace platform::audio
