#pragma once
#include "platform/audio/AudioOutput.h"

#include <cstdint>
#include <string>

namespace platform::backend {

// The sound card through SDL: a 44.1 kHz stereo float device whose callback pulls the mixer on
// SDL's audio thread. SDL converts to whatever the card really takes.
class SdlAudioOutput final : public audio::AudioOutput {
public:
    ~SdlAudioOutput() override;

    bool open(audio::Mixer& mixer) override;
    void close() override;
    bool pullsItself() const override { return true; }
    std::string reason() const override { return m_reason; }
    double latencyMs() const override { return m_latencyMs; }

private:
    std::uint32_t m_device = 0;
    bool m_subsystem = false;
    std::string m_reason;
    double m_latencyMs = 0;
};

} // namespace platform::backend
