#pragma once
#include "platform/audio/FrameRing.h"
#include "platform/audio/VoiceSource.h"

#include <atomic>
#include <cstdint>

namespace platform::video {

// A video's sound on its way to the mixer: the decoding thread pushes 44100 Hz stereo frames, the
// mixer pops them. What the mixer has taken is the video's clock.
class VideoAudioSource final : public audio::VoiceSource {
public:
    static constexpr int kRate = 44100;
    explicit VideoAudioSource(std::size_t capacityFrames) : m_ring(capacityFrames) {}

    int rate() const override { return kRate; }
    std::size_t read(float* stereo, std::size_t frames) override {
        const std::size_t n = m_ring.pop(stereo, frames);
        m_consumed.fetch_add(static_cast<std::int64_t>(n), std::memory_order_release);
        return n;
    }
    bool ended() const override { return m_finished.load(std::memory_order_acquire) && m_ring.available() == 0; }
    std::int64_t playheadFrame() const override { return m_consumed.load(std::memory_order_acquire); }

    // ---- decoding thread ----
    std::size_t push(const float* stereo, std::size_t frames) { return m_ring.push(stereo, frames); }
    std::size_t space() const { return m_ring.space(); }
    // No frame will be pushed again.
    void finish() { m_finished.store(true, std::memory_order_release); }

    std::size_t buffered() const { return m_ring.available(); }
    std::size_t capacity() const { return m_ring.capacity(); }
    bool finished() const { return m_finished.load(std::memory_order_acquire); }

private:
    audio::FrameRing m_ring;
    std::atomic<std::int64_t> m_consumed{0};
    std::atomic<bool> m_finished{false};
};

} // namespace platform::video
