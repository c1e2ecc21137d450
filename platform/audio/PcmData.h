#pragma once
#include <cstdint>
#include <vector>

namespace platform::audio {

// A whole decoded sound, interleaved float frames of 1 or 2 channels. Once built it is never
// changed, so every channel playing it can read it without locks while the sound is closed.
struct PcmData {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;

    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

} // namespace platform::audio
