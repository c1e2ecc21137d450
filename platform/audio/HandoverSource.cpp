#include "platform/audio/HandoverSource.h"

namespace platform::audio {

HandoverSource::HandoverSource(const std::string& path, const SoundHeader& header, std::int64_t startFrame, int plays)
    : m_stream(StreamSource::create(path, header, startFrame, plays)), m_mixedStream(m_stream.get()),
      m_start(startFrame), m_plays(plays), m_frames(header.frames), m_rate(header.rate), m_channels(header.channels) {}

void HandoverSource::handOver(std::shared_ptr<const PcmData> data) {
    if (!data || m_handedOver.load(std::memory_order_relaxed)) return;
    // Frame for frame the same as the stream, or the stream's place would mean another sample.
    if (data->frames() != m_frames || data->rate != m_rate || data->channels != m_channels) return;
    m_memory = std::make_unique<PcmSource>(std::move(data), m_start, m_plays);
    m_handedOver.store(true, std::memory_order_release);
}

std::size_t HandoverSource::read(float* stereo, std::size_t frames) {
    if (!m_switched.load(std::memory_order_relaxed)) {
        // A stream that is over stays over: its end has been, or is about to be, reported.
        if (!m_handedOver.load(std::memory_order_acquire) || m_mixedStream->ended())
            return m_mixedStream->read(stereo, frames);
        m_memory->resumeAfter(m_mixedStream->framesPlayed());
        m_switched.store(true, std::memory_order_release);
    }
    return m_memory->read(stereo, frames);
}

bool HandoverSource::ended() const {
    return m_switched.load(std::memory_order_relaxed) ? m_memory->ended() : m_mixedStream->ended();
}

std::int64_t HandoverSource::playheadFrame() const {
    return m_switched.load(std::memory_order_relaxed) ? m_memory->playheadFrame() : m_mixedStream->playheadFrame();
}

template <typename TopUp>
void HandoverSource::onFillSide(TopUp topUp) {
    std::shared_ptr<StreamSource> done;
    {
        std::lock_guard lock(m_fillMutex);
        if (!m_stream) return;
        if (!m_switched.load(std::memory_order_acquire)) {
            // Samples handed over are played from the next block on: nothing more to decode.
            if (!m_handedOver.load(std::memory_order_acquire)) topUp(*m_stream);
            return;
        }
        done = std::move(m_stream);
    }
    // The file and the decoder go here, off the lock; the mixing side no longer looks at them.
}

void HandoverSource::fill() {
    onFillSide([](StreamSource& s) { s.fill(); });
}

void HandoverSource::fillAhead(std::size_t frames) {
    onFillSide([frames](StreamSource& s) { s.fillAhead(frames); });
}

bool HandoverSource::wantsFill() const {
    // A busy lock means another thread is filling it right now.
    std::unique_lock lock(m_fillMutex, std::try_to_lock);
    if (!lock || !m_stream) return false;
    // A stream left behind by the switch still wants its one call, to be let go.
    return m_switched.load(std::memory_order_acquire) || m_stream->wantsFill();
}

bool HandoverSource::ready() const {
    if (m_switched.load(std::memory_order_acquire)) return true;
    std::lock_guard lock(m_fillMutex);
    return !m_stream || m_stream->ready();
}

} // namespace platform::audio
