#pragma once
#include <atomic>
#include <cstddef>
#include <memory>

namespace platform::audio {

// A single-producer, single-consumer ring of interleaved stereo frames. The decoder side pushes,
// the mixing side pops; neither blocks, and only the first push allocates (on the pushing side).
class FrameRing {
public:
    explicit FrameRing(std::size_t capacityFrames);

    std::size_t capacity() const { return m_capacity; }
    std::size_t available() const; // frames ready to pop
    std::size_t space() const;     // frames that can be pushed

    std::size_t push(const float* stereo, std::size_t frames);
    std::size_t pop(float* stereo, std::size_t frames);

private:
    std::size_t m_capacity;
    std::unique_ptr<float[]> m_data; // the producer's until frames are written into it
    // Counters only grow; their difference is the fill level.
    std::atomic<std::size_t> m_written{0};
    std::atomic<std::size_t> m_read{0};
};

} // namespace platform::audio
