#pragma once
#include "platform/audio/PcmData.h"
#include "platform/audio/VoiceSource.h"

#include <memory>

namespace platform::audio {

// Plays a whole decoded sound from memory, `plays` times from startFrame (negative: endlessly).
// It holds its own reference to the data, so closing the sound never cuts a playing channel.
class PcmSource final : public VoiceSource {
public:
    PcmSource(std::shared_ptr<const PcmData> data, std::int64_t startFrame, int plays);

    // Stands where it would after `played` frames from its start (counting every pass): for a
    // channel that played the same sound from elsewhere up to there.
    void resumeAfter(std::int64_t played);

    int rate() const override { return m_data->rate; }
    std::size_t read(float* stereo, std::size_t frames) override;
    bool ended() const override { return m_ended; }
    std::int64_t playheadFrame() const override { return m_cursor; }

private:
    std::shared_ptr<const PcmData> m_data;
    std::int64_t m_start;
    std::int64_t m_end;
    std::int64_t m_cursor;
    int m_playsLeft; // negative: endless
    bool m_ended = false;
};

} // namespace platform::audio
