#pragma once
#include <cstddef>
#include <cstdint>

namespace platform::audio {

// Where a playing voice takes its samples from. read() runs on the audio thread (or on the main
// thread inside Mixer::pump, never both at once): it must not allocate, lock for long or touch files.
class VoiceSource {
public:
    virtual ~VoiceSource() = default;

    virtual int rate() const = 0;
    // Writes up to `frames` interleaved stereo frames; returns how many. Fewer than asked means the
    // source is at its end (ended() true) or, for a stream, its decoded data ran short for now.
    virtual std::size_t read(float* stereo, std::size_t frames) = 0;
    // No frame will ever come again.
    virtual bool ended() const = 0;
    // The playhead as a frame index inside the sound (it goes back at each loop).
    virtual std::int64_t playheadFrame() const = 0;

    // Sources that decode ahead (streams) are topped up through these, off the audio thread:
    // fill() as far ahead as they go, fillAhead() until at least `frames` frames are waiting.
    virtual bool streamed() const { return false; }
    virtual bool wantsFill() const { return false; }
    virtual void fill() {}
    virtual void fillAhead(std::size_t frames) { (void)frames; }
    // False while a stream's file is still to be opened: the main thread leaves that to the loader.
    virtual bool ready() const { return true; }
};

} // namespace platform::audio
