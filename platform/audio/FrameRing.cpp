#include "platform/audio/FrameRing.h"

#include <algorithm>
#include <cstring>

namespace platform::audio {

FrameRing::FrameRing(std::size_t capacityFrames) : m_capacity(std::max<std::size_t>(capacityFrames, 1)) {}

std::size_t FrameRing::available() const {
    return m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire);
}

std::size_t FrameRing::space() const { return m_capacity - available(); }

std::size_t FrameRing::push(const float* stereo, std::size_t frames) {
    const std::size_t w = m_written.load(std::memory_order_relaxed);
    const std::size_t r = m_read.load(std::memory_order_acquire);
    const std::size_t n = std::min(frames, m_capacity - (w - r));
    if (n == 0) return 0;
    // Made by the first push, on the filling thread, and cleared there so its pages are mapped
    // there too: a channel that starts costs the main thread nothing of its second of samples.
    // The pop side reads it only after seeing frames written.
    if (!m_data) m_data = std::make_unique<float[]>(m_capacity * 2);
    const std::size_t at = w % m_capacity;
    const std::size_t first = std::min(n, m_capacity - at);
    std::memcpy(&m_data[at * 2], stereo, first * 2 * sizeof(float));
    std::memcpy(&m_data[0], stereo + first * 2, (n - first) * 2 * sizeof(float));
    m_written.store(w + n, std::memory_order_release);
    return n;
}

std::size_t FrameRing::pop(float* stereo, std::size_t frames) {
    const std::size_t r = m_read.load(std::memory_order_relaxed);
    const std::size_t w = m_written.load(std::memory_order_acquire);
    const std::size_t n = std::min(frames, w - r);
    if (n == 0) return 0;
    const std::size_t at = r % m_capacity;
    const std::size_t first = std::min(n, m_capacity - at);
    std::memcpy(stereo, &m_data[at * 2], first * 2 * sizeof(float));
    std::memcpy(stereo + first * 2, &m_data[0], (n - first) * 2 * sizeof(float));
    m_read.store(r + n, std::memory_order_release);
    return n;
}

} // namespace platform::audio
