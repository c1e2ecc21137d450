/*
 * Streams a sound from its file through a FrameRing. fillTo runs off the audio thread under
 * m_fillMutex: it decodes in chunks, widens mono to stereo, and seeks back to the start frame for
 * each further pass. read pops frames on the audio thread and counts them in m_consumed. The
 * decoder comes either from open(), which opens it at once, or from the first fill after create().
 * finish() sets m_decoderDone for good and drops the decoder. ended() waits for that flag and an
 * empty ring, and playheadFrame folds the consumed count back into a single pass.
 */
#include "platform/audio/StreamSource.h"

#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace platform::audio {

namespace {
// m_scratch holds this many stereo frames, so a mono chunk also fits before it is widened in
// place.
constexpr std::size_t kChunkFrames = 4096;
} // namespace

std::shared_ptr<StreamSource> StreamSource::open(const std::string& path, std::int64_t startFrame, int plays,
                                                 std::string& error) {
    auto decoder = std::make_unique<VorbisDecoder>();
    if (!decoder->open(path)) {
        error = decoder->error();
        return nullptr;
    }
    const SoundHeader header = SoundHeader::of(*decoder);
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<StreamSource>(new StreamSource(std::move(decoder), path, header, startFrame, plays));
}

std::shared_ptr<StreamSource> StreamSource::create(const std::string& path, const SoundHeader& header,
                                                   std::int64_t startFrame, int plays) {
    return std::shared_ptr<StreamSource>(new StreamSource(nullptr, path, header, startFrame, plays));
}

// plays 0 counts as one pass. The ring holds the sample rate in frames but no fewer than 8192,
// e.g. 44100 frames at 44.1 kHz.
StreamSource::StreamSource(std::unique_ptr<VorbisDecoder> decoder, std::string path, const SoundHeader& header,
                           std::int64_t startFrame, int plays)
    : m_decoder(std::move(decoder)), m_path(std::move(path)), m_scratch(kChunkFrames * 2),
      m_playsLeft(plays == 0 ? 1 : plays), m_rate(header.rate), m_channels(header.channels),
      m_ring(static_cast<std::size_t>(std::max(m_rate, 8192))) {
    const std::int64_t total = header.frames;
    // With a known length the start is clamped into it. Unknown length (0) leaves m_loopLength 0,
    // so playheadFrame never wraps.
    m_start = std::max<std::int64_t>(startFrame, 0);
    if (total > 0) m_start = std::min(m_start, total);
    m_loopLength = total > 0 ? total - m_start : 0;
    // A freshly opened decoder stands at frame 0, so only a nonzero start needs a seek in
    // prepareDecoder.
    m_atStart = m_start == 0;
    m_fileOpen = m_decoder != nullptr;
    // Starting at the very end: nothing to play, and no file to open for it.
    if (total > 0 && m_loopLength == 0) finish();
}

void StreamSource::finish() {
    m_decoderDone.store(true, std::memory_order_release);
    m_decoder.reset();
}

// rate() has already reported m_rate to the voice, so a reopened file with another rate or channel
// count is refused rather than mixed.
bool StreamSource::prepareDecoder() {
    if (!m_decoder) {
        auto decoder = std::make_unique<VorbisDecoder>();
        if (!decoder->open(m_path)) {
            flash::utils::trace("Sound: cannot stream " + m_path + ": " + decoder->error());
            return false;
        }
        if (decoder->rate() != m_rate || decoder->channels() != m_channels) {
            flash::utils::trace("Sound: " + m_path + " changed since it was loaded; it stays silent");
            return false;
        }
        m_decoder = std::move(decoder);
        // The release store lets ready() turn true on other threads once the decoder is in place.
        m_fileOpen.store(true, std::memory_order_release);
    }
    if (!m_atStart) {
        if (!m_decoder->seek(m_start)) {
            flash::utils::trace("Sound: cannot play " + m_path + " from its start time: " + m_decoder->error());
            return false;
        }
        m_atStart = true;
    }
    return true;
}

void StreamSource::fillTo(std::size_t frames) {
    std::lock_guard lock(m_fillMutex);
    if (m_decoderDone.load(std::memory_order_relaxed)) return;
    if (!prepareDecoder()) {
        finish();
        return;
    }
    // The ring level can never exceed its capacity, so a larger target would keep the loop
    // decoding forever.
    frames = std::min(frames, m_ring.capacity());
    // It starts true so the first empty read after the file's end may still rewind.
    bool decodedSinceRewind = true;
    while (!m_decoderDone.load(std::memory_order_relaxed)) {
        const std::size_t level = m_ring.available();
        if (level >= frames) return;
        const std::size_t want = std::min(frames - level, kChunkFrames);
        const std::size_t got = m_decoder->read(m_scratch.data(), want);
        if (got > 0) {
            if (m_channels == 1) // widen in place, from the back so nothing is overwritten before it is read
                for (std::size_t i = got; i-- > 0;) m_scratch[2 * i] = m_scratch[2 * i + 1] = m_scratch[i];
            m_ring.push(m_scratch.data(), got);
            decodedSinceRewind = true;
            continue;
        }
        // An empty read with an error ends the stream; without one it is the end of the file.
        // Example: plays 3 gives m_playsLeft 3, dropped to 2 and then 1 by the two rewinds, and
        // the third end finishes. A negative count is never decremented, so it loops endlessly.
        if (!m_decoder->error().empty()) {
            flash::utils::trace("Sound: streaming of " + m_path + " stopped: " + m_decoder->error());
        } else if (m_playsLeft != 1 && decodedSinceRewind) {
            if (m_playsLeft > 0) --m_playsLeft;
            decodedSinceRewind = false; // a file that yields nothing after a rewind must not spin
            if (m_decoder->seek(m_start)) continue;
            flash::utils::trace("Sound: cannot loop " + m_path + ": " + m_decoder->error());
        }
        // Reached on a decoder error, after the last pass, on a failed seek, or when a rewind
        // yielded no frames.
        finish();
    }
}

bool StreamSource::wantsFill() const {
    // Asking for a top-up only below half full keeps fills to fewer, larger decodes.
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
    // With an unknown loop length the playhead simply counts on. Example: start 100, loop 900, c
    // 900 gives 1000 (end of pass), and c 901 gives 101.
    if (m_loopLength <= 0 || c == 0) return m_start + c;
    // At a loop boundary the playhead reads as the end of the pass just finished.
    return m_start + (c - 1) % m_loopLength + 1;
}

} // namespace platform::audio
