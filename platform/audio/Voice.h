#pragma once
#include "platform/audio/VoiceSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::audio {

// One playing channel inside the mixer: a source, a linear resampler to the output rate, and the
// channel's gains. The mixer owns the list of voices and guards every field with its lock; the
// main thread reaches a voice only through Mixer's methods.
class Voice {
public:
    Voice(std::shared_ptr<VoiceSource> source, int outputRate, std::function<void()> onFinished);

    // Adds `frames` output frames of this voice into `out` (interleaved stereo).
    // Returns the number of frames for which a stream had no decoded data ready.
    std::size_t mix(float* out, std::size_t frames);

    // Flash's pan law: a pan to one side only attenuates the other side, linearly. Before the
    // first mixed frame the gains apply at once; later changes glide over one block.
    void setTransform(float volume, float pan);

    void delayStart(std::size_t frames) { m_delay = frames; }
    bool finished() const { return m_finished; }
    bool stopped() const { return m_stopped; }
    void markStopped() { m_stopped = true; }
    double positionMs() const;
    float leftPeak() const { return m_peakL; }
    float rightPeak() const { return m_peakR; }
    const std::shared_ptr<VoiceSource>& source() const { return m_source; }
    // Lets go of the source once the voice has left the mixer (main thread), so decoded samples
    // are not pinned by a channel that no longer plays; the position stays where it ended.
    void releaseSource();
    std::function<void()> takeFinishHandler() { return std::move(m_onFinished); }

private:
    bool nextFrame(float& l, float& r, std::size_t outputsLeft);
    std::size_t finishOrStall(std::size_t missing);

    std::shared_ptr<VoiceSource> m_source;
    std::function<void()> m_onFinished;
    double m_step;            // source frames per output frame
    double m_frac = 2.0;      // two frames must be fetched before the first output
    float m_aL = 0, m_aR = 0; // the two source frames the output lies between
    float m_bL = 0, m_bR = 0;
    std::vector<float> m_buf; // source frames on their way into the mix
    std::size_t m_bufPos = 0;
    std::size_t m_bufCount = 0;
    float m_gainL = 1, m_gainR = 1;     // applied now
    float m_targetL = 1, m_targetR = 1; // asked for by the main thread
    std::size_t m_delay = 0;
    float m_peakL = 0, m_peakR = 0;
    bool m_mixed = false;         // a frame has been mixed
    bool m_sourceStarted = false; // the source has given a frame
    bool m_finished = false;
    bool m_stopped = false;
    double m_releasedPositionMs = 0;
};

} // namespace platform::audio
