#pragma once
#include "platform/audio/FrameRing.h"
#include "platform/audio/SoundHeader.h"
#include "platform/audio/VoiceSource.h"
#include "platform/audio/VorbisDecoder.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::audio {

// A sound streamed from its file: a decoder fills a ring about one second ahead of the mixer, off
// the audio thread (the loader and feeder threads, or Mixer::pump when no device pulls on its own).
// Each channel opens the file for itself, so two channels of one track keep their own places.
class StreamSource final : public VoiceSource {
public:
    // Opens the file now; null (with `error` set) when it cannot be opened as Ogg Vorbis.
    static std::shared_ptr<StreamSource> open(const std::string& path, std::int64_t startFrame, int plays,
                                              std::string& error);
    // For a file whose header was read when its sound loaded: nothing is read here, the file is
    // opened by the first fill. A file that can no longer be opened then ends the stream, traced.
    static std::shared_ptr<StreamSource> create(const std::string& path, const SoundHeader& header,
                                                std::int64_t startFrame, int plays);

    int rate() const override { return m_rate; }
    std::size_t read(float* stereo, std::size_t frames) override;
    bool ended() const override;
    std::int64_t playheadFrame() const override;

    bool streamed() const override { return true; }
    // Decodes until the ring is full or the stream is over. Safe to call from any thread but the
    // audio thread; concurrent calls take turns.
    void fill() override { fillTo(m_ring.capacity()); }
    void fillAhead(std::size_t frames) override { fillTo(frames); }
    // True when the ring is less than half full and the file has more to give.
    bool wantsFill() const override;
    bool ready() const override { return m_fileOpen.load(std::memory_order_acquire) || m_decoderDone.load(); }
    // Frames read by the mixer since the start, every pass counted.
    std::int64_t framesPlayed() const { return m_consumed.load(std::memory_order_relaxed); }
    // Frames decoded and waiting to be mixed.
    std::size_t buffered() const { return m_ring.available(); }

private:
    StreamSource(std::unique_ptr<VorbisDecoder> decoder, std::string path, const SoundHeader& header,
                 std::int64_t startFrame, int plays);
    // Decodes until `frames` frames are waiting in the ring (or the stream is over).
    void fillTo(std::size_t frames);
    // Opens the file if need be and moves to the start frame; false (traced) ends the stream.
    bool prepareDecoder();
    void finish();

    std::mutex m_fillMutex; // everything below up to m_ring is the filling side's, under this lock
    std::unique_ptr<VorbisDecoder> m_decoder;
    std::string m_path;
    std::vector<float> m_scratch;
    std::int64_t m_start;
    std::int64_t m_loopLength; // frames from the start to the end of the file; 0 when unknown
    int m_playsLeft;           // negative: endless
    bool m_atStart = false;    // the decoder stands at the start frame
    int m_rate;
    int m_channels;
    FrameRing m_ring;
    std::atomic<bool> m_fileOpen{false};
    std::atomic<bool> m_decoderDone{false};
    std::atomic<std::int64_t> m_consumed{0};
};

} // namespace platform::audio
