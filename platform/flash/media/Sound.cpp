#include "platform/flash/media/Sound.h"

#include "platform/audio/DecodedAudioBudget.h"
#include "platform/audio/PcmSource.h"
#include "platform/audio/StreamSource.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>
#include <vector>

namespace flash::media {

using platform::audio::VorbisDecoder;

namespace {
// Opens the file for either kind of sound; a failure is traced here, once.
bool openTraced(const std::string& path, VorbisDecoder& decoder) {
    if (!decoder.open(path)) {
        utils::trace("Sound: cannot load " + path + ": " + decoder.error());
        return false;
    }
    if (decoder.sourceChannels() > 2)
        utils::trace("Sound: " + path + " has " + std::to_string(decoder.sourceChannels()) +
                     " channels; they are mixed down to one");
    return true;
}

std::int64_t startFrame(double startTimeMs, int rate) {
    if (!std::isfinite(startTimeMs) || startTimeMs <= 0) return 0;
    return std::llround(std::min(startTimeMs, 1e12) * rate / 1000.0);
}

// Flash's play count: 0 and 1 both play once; a negative count means until stopped.
int playCount(int loops) { return loops < 0 ? -1 : std::max(loops, 1); }
} // namespace

Sound::Sound(std::string path, bool streamed) : m_path(std::move(path)), m_streamed(streamed) {}

Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    using platform::audio::DecodedAudioBudget;
    auto sound = std::shared_ptr<Sound>(new Sound(path, false));
    VorbisDecoder decoder;
    if (!openTraced(path, decoder)) return sound;
    std::int64_t frames = decoder.totalFrames();
    if (frames == 0) {
        // No length in the file: it is silent, or its length shows only by playing it.
        std::vector<float> probe(4096 * 2);
        if (decoder.read(probe.data(), 4096) == 0) {
            utils::trace("Sound: " + path +
                         (decoder.error().empty() ? " holds no samples" : " is damaged (" + decoder.error() + ")") +
                         "; it stays silent");
            return sound;
        }
    }
    sound->m_rate = decoder.rate();
    sound->m_frames = frames;
    sound->m_loaded = true;
    if (DecodedAudioBudget::fitsInMemory(frames, decoder.rate(), decoder.channels())) {
        DecodedAudioBudget::instance().prepare(path);
    } else {
        sound->m_streamed = true;
        DecodedAudioBudget::instance().traceOnce(
            "streamed", path,
            "Sound: " + path +
                (frames > 0 ? " lasts " + std::to_string(frames / decoder.rate()) + " s" : " has no length") +
                "; it plays from its file");
    }
    return sound;
}

std::shared_ptr<Sound> Sound::loadStreamed(const std::string& path) {
    auto sound = std::shared_ptr<Sound>(new Sound(path, true));
    VorbisDecoder decoder;
    if (!openTraced(path, decoder)) return sound;
    sound->m_rate = decoder.rate();
    sound->m_frames = decoder.totalFrames();
    sound->m_loaded = true;
    return sound;
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform& transform) {
    std::shared_ptr<platform::audio::VoiceSource> source;
    if (m_loaded) {
        const std::int64_t start = startFrame(startTime, m_rate);
        // A short sound whose samples are not resident (yet, or any more) plays from its file meanwhile.
        auto data = m_streamed ? nullptr : platform::audio::DecodedAudioBudget::instance().acquire(m_path);
        if (data) {
            source = std::make_shared<platform::audio::PcmSource>(std::move(data), start, playCount(loops));
        } else {
            std::string error;
            source = platform::audio::StreamSource::open(m_path, start, playCount(loops), error);
            if (!source) utils::trace("Sound: cannot stream " + m_path + ": " + error);
        }
    }
    return SoundChannel::start(std::move(source), transform);
}

double Sound::length() const { return m_loaded && m_rate > 0 ? static_cast<double>(m_frames) * 1000.0 / m_rate : 0.0; }

void Sound::close() {
    // The decoded samples stay with the budget, which unloads them when it needs the room.
    m_loaded = false;
}

} // namespace flash::media
