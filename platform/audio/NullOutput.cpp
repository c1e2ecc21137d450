/*
 * Appends written stereo frames only while capturing; takeCaptured swaps them out, leaving an
 * empty buffer behind.
 */
#include "platform/audio/NullOutput.h"

namespace platform::audio {

void NullOutput::write(const float* stereo, std::size_t frames) {
    if (m_capture) m_captured.insert(m_captured.end(), stereo, stereo + frames * 2);
}

std::vector<float> NullOutput::takeCaptured() {
    std::vector<float> out;
    out.swap(m_captured);
    return out;
}

} // namespace platform::audio
