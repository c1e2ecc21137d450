#include "platform/flash/media/Sound.h"

#include "platform/audio/PcmData.h"
#include "platform/audio/PcmSource.h"
#include "platform/audio/StreamSource.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

namespace flash::media {

using platform::audio::VorbisDecoder;

namespace {
// Effects are held in memory whole; anything longer than this is surely music loaded the wrong way.
constexpr std::int64_t kMaxDecodedSeconds = 600;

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
    auto sound = std::shared_ptr<Sound>(new Sound(path, false));
    VorbisDecoder decoder;
    if (!openTraced(path, decoder)) return sound;
    const std::int64_t maxFrames = kMaxDecodedSeconds * decoder.rate();
    auto data = decoder.readAll(maxFrames);
    if (data->frames() >= maxFrames && decoder.error().empty())
        utils::trace("Sound: " + path + " is longer than " + std::to_string(kMaxDecodedSeconds) +
                     " seconds; only its beginning is kept");
    if (!decoder.error().empty()) {
        utils::trace("Sound: " + path + " is damaged (" + decoder.error() + "); " +
                     (data->frames() > 0 ? "the part before the damage plays" : "it stays silent"));
    }
    if (data->frames() == 0) {
        if (decoder.error().empty()) utils::trace("Sound: " + path + " holds no samples; it stays silent");
        return sound;
    }
    sound->m_rate = data->rate;
    sound->m_frames = data->frames();
    sound->m_data = std::move(data);
    sound->m_loaded = true;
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
        if (m_streamed) {
            std::string error;
            source = platform::audio::StreamSource::open(m_path, start, playCount(loops), error);
            if (!source) utils::trace("Sound: cannot stream " + m_path + ": " + error);
        } else {
            source = std::make_shared<platform::audio::PcmSource>(m_data, start, playCount(loops));
        }
    }
    return SoundChannel::start(std::move(source), transform);
}

double Sound::length() const { return m_loaded && m_rate > 0 ? static_cast<double>(m_frames) * 1000.0 / m_rate : 0.0; }

void Sound::close() {
    m_data.reset();
    m_loaded = false;
}

} // namespace flash::media
