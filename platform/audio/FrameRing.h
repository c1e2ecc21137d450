#pragma once
#include <atomic>
#include <cstddef>
#include <vector>

namespace platform::audio {

// A single-producer, single-consumer ring of interleaved stereo frames. The decoder side pushes,
// the mixing side pops; neither blocks nor allocates after construction.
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
    std::vector<float> m_data;
    // Counters only grow; their difference is the fill level.
    std::atomic<std::size_t> m_written{0};
    std::atomic<std::size_t> m_read{0};
};

} // namespace platform::audio
