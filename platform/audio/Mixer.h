#pragma once
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Voice.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::audio {

// Sums every playing voice into 44100 Hz interleaved stereo float, behind one short lock shared by
// the main thread (play, stop, transforms) and the device's thread (render). The render path never
// allocates, frees or reads files: voices are created, removed and destroyed on the main thread,
// a stream's file is opened and primed by the AudioLoader's thread, and streams are decoded ahead
// by a feeder thread (with a device) or by pump() (without one).
//
// The loop calls pump(Runtime::instance().now()) once per turn, before the posted work runs, so a
// sound that ended is announced in the same turn. pump() also hands the loader's finished work to
// the main thread; on a stepped clock it first waits for that work, so runs are reproducible. A backend attaches its
// device with attach() and detaches it (attach(nullptr)) before shutting its audio library down.
class Mixer {
public:
    static constexpr int kRate = 44100;
    // Beyond this many voices a new one is refused, so a runaway loop cannot starve the device.
    static constexpr std::size_t kMaxVoices = 64;

    // The one mixer the game's sounds play on.
    static Mixer& instance();

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- main thread ----
    // Starts a voice with its transform applied from its first frame. `nowMs` (the frame clock)
    // places its start exactly when a clocked output is in use. Null when kMaxVoices are playing.
    std::shared_ptr<Voice> play(std::shared_ptr<VoiceSource> source, float volume, float pan,
                                std::function<void()> onFinished, double nowMs);
    // Silences the voice at once; its finish handler is dropped.
    void stop(const std::shared_ptr<Voice>& voice);
    void setTransform(const std::shared_ptr<Voice>& voice, float volume, float pan);
    double positionMs(const std::shared_ptr<Voice>& voice) const;
    float leftPeak(const std::shared_ptr<Voice>& voice) const;
    float rightPeak(const std::shared_ptr<Voice>& voice) const;
    std::size_t voiceCount() const;

    // Replaces the output. When it does not open, the mixer traces one line and runs on a null
    // output, so the game goes on silently with correct timings.
    void attach(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *m_output; }

    // Once per frame. First the loader's finished work (waited for on a stepped clock). With a
    // clocked output: renders the frames due since the last call up to nowMs into the output,
    // topping up streams on the way. In every case: hands each voice that ended to its finish
    // handler, here on the calling thread.
    void pump(double nowMs);

    // Drops every voice (no handlers run), forgets the decoded sounds and goes back to a null
    // output; for tests and shutdown.
    void reset();

    // ---- device thread (or pump) ----
    void render(float* stereo, std::size_t frames);
    void renderS16(std::int16_t* stereo, std::size_t frames);
    // Frames that a stream could not deliver in time since the mixer was made.
    std::uint64_t underruns() const { return m_underruns.load(std::memory_order_relaxed); }

private:
    std::vector<std::shared_ptr<VoiceSource>> liveStreams();
    // The feeder's top-up: every stream that wants it, as far ahead as it goes.
    void feedStreams();
    // pump()'s top-up before a block of `frames`; streams whose file is not open yet are skipped
    // unless `openFiles`.
    void topUpStreams(std::size_t frames, bool openFiles);
    void startFeeder();
    void stopFeeder();
    void feederLoop();
    void collectEnded();
    // The output frame of that clock time; dueFrame() also sets the timeline going and follows a
    // clock that went back.
    std::int64_t frameAt(double nowMs) const;
    std::int64_t dueFrame(double nowMs);

    mutable std::mutex m_mutex; // guards m_voices and every voice's state
    std::vector<std::shared_ptr<Voice>> m_voices;
    Limiter m_limiter{kRate};
    std::vector<float> m_s16Scratch;
    std::atomic<std::uint64_t> m_underruns{0};

    std::unique_ptr<AudioOutput> m_output;
    std::vector<float> m_pumpScratch;
    bool m_timelineSet = false;
    double m_timelineBaseMs = 0;
    std::int64_t m_renderedFrames = 0;

    // Streams waiting to be topped up, held weakly: a stopped stream goes away on its own.
    std::mutex m_streamMutex;
    std::vector<std::weak_ptr<VoiceSource>> m_streams;
    std::thread m_feeder;
    std::condition_variable m_feederWake;
    bool m_feederQuit = false;
};

} // namespace platform::audio
