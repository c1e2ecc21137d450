#pragma once
#include "platform/audio/AudioOutput.h"

#include <vector>

namespace platform::audio {

// The output of a machine with no sound device: the mixer still runs from the frame clock, so
// positions and completions keep time, and the samples are dropped. With capture on it keeps
// them instead, so tests can check what would have been heard.
class NullOutput final : public AudioOutput {
public:
    explicit NullOutput(bool capture = false) : m_capture(capture) {}

    bool open(Mixer&) override { return true; }
    void close() override {}
    bool pullsItself() const override { return false; }
    void write(const float* stereo, std::size_t frames) override;
    bool keepsSamples() const override { return m_capture; }

    // Interleaved stereo frames written since the last take.
    std::vector<float> takeCaptured();
    const std::vector<float>& captured() const { return m_captured; }

private:
    bool m_capture;
    std::vector<float> m_captured;
};

} // namespace platform::audio
