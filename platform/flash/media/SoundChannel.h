#pragma once
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/media/SoundTransform.h"

#include <memory>

namespace platform::audio {
class Voice;
class VoiceSource;
} // namespace platform::audio

namespace flash::media {

// One playback of a Sound. It sends "soundComplete" when the playback ends on its own, always on
// the main thread between frames (through the runtime's posted work), once, and never after stop().
// Dropping the last reference does not stop the sound; its completion is then simply not sent.
// A channel of a sound whose file header is not read yet waits for it (position 0, no peaks) and
// then plays from its start; stop() and transforms work on it meanwhile.
class SoundChannel : public events::EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    ~SoundChannel() override;

    void stop();
    // Milliseconds into the sound (it goes back to the start time at each loop).
    double position() const;
    SoundTransform soundTransform() const { return m_transform; }
    // Volume is kept within 0..1 and pan within -1..1; a value that is not a number is refused
    // with a trace and the old one kept.
    void set_soundTransform(const SoundTransform& transform);
    // Loudness of the latest mixed block on each side, 0..1.
    double leftPeak() const;
    double rightPeak() const;

private:
    friend class Sound;
    SoundChannel() = default;
    // A channel not started yet, to start at `startMs` into its sound.
    static std::shared_ptr<SoundChannel> create(const SoundTransform& transform, double startMs);
    // Starts `source` on the mixer, placed at `nowMs` of the frame clock (the time of the play
    // call); a null source (or a full mixer) gives a silent channel whose completion is posted at
    // once. A channel stopped meanwhile stays silent.
    void begin(std::shared_ptr<platform::audio::VoiceSource> source, double nowMs);
    void complete();

    std::shared_ptr<platform::audio::Voice> m_voice;
    SoundTransform m_transform;
    double m_startMs = 0; // the position until the mixer has a voice for it
    bool m_stopped = false;
    bool m_completed = false;
};

} // namespace flash::media
