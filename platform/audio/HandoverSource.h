#pragma once
#include "platform/audio/PcmData.h"
#include "platform/audio/PcmSource.h"
#include "platform/audio/StreamSource.h"
#include "platform/audio/VoiceSource.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace platform::audio {

// A channel of a short sound that started before the sound's samples were decoded: it plays from
// the file until the samples are handed over, then from memory, at the very frame the stream had
// reached (the two decode to the same samples), so the file is not decoded again at every loop.
//
// Threads: handOver() is the main thread's. read(), ended() and playheadFrame() run under the
// mixer's lock (the device thread or pump), and only they make the switch; the filling side
// (feeder, loader, pump) lets go of the stream once the switch is made, so the mixing side never
// sees it freed and never frees it itself.
class HandoverSource final : public VoiceSource {
public:
    // Streams the file whose header is `header` from startFrame, `plays` times (negative: endlessly).
    HandoverSource(const std::string& path, const SoundHeader& header, std::int64_t startFrame, int plays);

    // Main thread. The sound's decoded samples, taken from the next mixed block on. Samples that do
    // not match the file as it was streamed (another length, rate or width) are left alone and the
    // channel streams to its end; so are samples after the first.
    void handOver(std::shared_ptr<const PcmData> data);
    // The switch to memory has been made (the mixer's lock held, or no device thread).
    bool playsFromMemory() const { return m_switched.load(std::memory_order_acquire); }

    int rate() const override { return m_rate; }
    std::size_t read(float* stereo, std::size_t frames) override;
    bool ended() const override;
    std::int64_t playheadFrame() const override;

    bool streamed() const override { return true; }
    bool wantsFill() const override;
    void fill() override;
    void fillAhead(std::size_t frames) override;
    bool ready() const override;

private:
    // Tops up the stream while it plays, and lets go of it once the switch is made.
    template <typename TopUp>
    void onFillSide(TopUp topUp);

    mutable std::mutex m_fillMutex; // the filling side's hold on m_stream
    std::shared_ptr<StreamSource> m_stream;
    StreamSource* m_mixedStream; // the mixing side's view of m_stream, read only before the switch
    std::unique_ptr<PcmSource> m_memory;
    std::int64_t m_start;
    int m_plays;
    std::int64_t m_frames; // the file's length as its header gave it
    int m_rate;
    int m_channels;
    std::atomic<bool> m_handedOver{false}; // m_memory is set; never cleared
    std::atomic<bool> m_switched{false};   // the mixing side plays m_memory from now on
};

} // namespace platform::audio
