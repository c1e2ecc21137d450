#pragma once
#include <cstddef>
#include <string>

namespace platform::audio {

class Mixer;

// The seam between the mixer and whatever plays its samples. A sound card (the SDL backend) pulls
// Mixer::render() from its own thread; a clocked output (the null device, a test's capture) lets
// Mixer::pump() render the frames that the frame clock says are due and hand them to write().
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the device; a self-pulling output starts calling mixer.render() here. Returns false
    // when no device is available, with reason() saying why.
    virtual bool open(Mixer& mixer) = 0;
    // After it returns, render() is no longer called from the device.
    virtual void close() = 0;
    // True for a device that calls render() itself.
    virtual bool pullsItself() const = 0;
    // Receives what pump() rendered, for outputs that do not pull themselves.
    virtual void write(const float* stereo, std::size_t frames) {
        (void)stereo;
        (void)frames;
    }
    // False when written samples are thrown away, so silence need not be rendered at all.
    virtual bool keepsSamples() const { return false; }
    virtual std::string reason() const { return {}; }
    // How long a rendered sample waits in the device before it is heard (what keeps a video's
    // picture in step with its sound).
    virtual double latencyMs() const { return 0; }
};

} // namespace platform::audio
