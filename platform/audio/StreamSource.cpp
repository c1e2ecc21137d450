#include "platform/audio/StreamSource.h"

#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace platform::audio {

namespace {
constexpr std::size_t kChunkFrames = 4096;
// Decoded on the caller's thread when a channel starts; the feeder or pump() does the rest.
constexpr std::size_t kPrimeFrames = 8192;
} // namespace

std::shared_ptr<StreamSource> StreamSource::open(const std::string& path, std::int64_t startFrame, int plays,
                                                 std::string& error) {
    auto decoder = std::make_unique<VorbisDecoder>();
    if (!decoder->open(path)) {
        error = decoder->error();
        return nullptr;
    }
    auto source = std::shared_ptr<StreamSource>(new StreamSource(std::move(decoder), path, startFrame, plays));
    // Primed here so the first mixed block already has music.
    source->fillTo(kPrimeFrames);
    return source;
}

StreamSource::StreamSource(std::unique_ptr<VorbisDecoder> decoder, std::string path, std::int64_t startFrame, int plays)
    : m_decoder(std::move(decoder)), m_path(std::move(path)), m_scratch(kChunkFrames * 2),
      m_playsLeft(plays == 0 ? 1 : plays), m_rate(m_decoder->rate()), m_mono(m_decoder->channels() == 1),
      m_ring(static_cast<std::size_t>(std::max(m_rate, 8192))) {
    const std::int64_t total = m_decoder->totalFrames();
    m_start = std::max<std::int64_t>(startFrame, 0);
    if (total > 0) m_start = std::min(m_start, total);
    m_loopLength = total > 0 ? total - m_start : 0;
    if ((total > 0 && m_loopLength == 0) || (m_start > 0 && !m_decoder->seek(m_start))) {
        m_decoderDone = true;
        m_decoder.reset();
    }
}

void StreamSource::fillTo(std::size_t frames) {
    std::lock_guard lock(m_fillMutex);
    frames = std::min(frames, m_ring.capacity());
    bool decodedSinceRewind = true;
    while (!m_decoderDone.load(std::memory_order_relaxed)) {
        const std::size_t level = m_ring.available();
        if (level >= frames) return;
        const std::size_t want = std::min(frames - level, kChunkFrames);
        const std::size_t got = m_decoder->read(m_scratch.data(), want);
        if (got > 0) {
            if (m_mono) // widen in place, from the back so nothing is overwritten before it is read
                for (std::size_t i = got; i-- > 0;) m_scratch[2 * i] = m_scratch[2 * i + 1] = m_scratch[i];
            m_ring.push(m_scratch.data(), got);
            decodedSinceRewind = true;
            continue;
        }
        if (!m_decoder->error().empty()) {
            flash::utils::trace("Sound: streaming of " + m_path + " stopped: " + m_decoder->error());
        } else if (m_playsLeft != 1 && decodedSinceRewind) {
            if (m_playsLeft > 0) --m_playsLeft;
            decodedSinceRewind = false; // a file that yields nothing after a rewind must not spin
            if (m_decoder->seek(m_start)) continue;
            flash::utils::trace("Sound: cannot loop " + m_path + ": " + m_decoder->error());
        }
        m_decoderDone.store(true, std::memory_order_release);
        m_decoder.reset();
    }
}

bool StreamSource::wantsFill() const {
    return !m_decoderDone.load(std::memory_order_acquire) && m_ring.available() < m_ring.capacity() / 2;
}

std::size_t StreamSource::read(float* stereo, std::size_t frames) {
    const std::size_t n = m_ring.pop(stereo, frames);
    m_consumed.fetch_add(static_cast<std::int64_t>(n), std::memory_order_relaxed);
    return n;
}

bool StreamSource::ended() const { return m_decoderDone.load(std::memory_order_acquire) && m_ring.available() == 0; }

std::int64_t StreamSource::playheadFrame() const {
    const std::int64_t c = m_consumed.load(std::memory_order_relaxed);
    if (m_loopLength <= 0 || c == 0) return m_start + c;
    // At a loop boundary the playhead reads as the end of the pass just finished.
    return m_start + (c - 1) % m_loopLength + 1;
}

} // namespace platform::audio
