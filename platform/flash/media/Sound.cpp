#include "platform/flash/media/Sound.h"

#include "platform/audio/AudioLoader.h"
#include "platform/audio/DecodedAudioBudget.h"
#include "platform/audio/HandoverSource.h"
#include "platform/audio/PcmSource.h"
#include "platform/audio/SoundHeader.h"
#include "platform/audio/StreamSource.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace flash::media {

using platform::audio::AudioLoader;
using platform::audio::DecodedAudioBudget;
using platform::audio::SoundHeader;

namespace {
std::int64_t startFrame(double startTimeMs, int rate) {
    if (!std::isfinite(startTimeMs) || startTimeMs <= 0) return 0;
    return std::llround(std::min(startTimeMs, 1e12) * rate / 1000.0);
}

// Flash's play count: 0 and 1 both play once; a negative count means until stopped.
int playCount(int loops) { return loops < 0 ? -1 : std::max(loops, 1); }
} // namespace

// What a sound knows of its file. Shared with the loader's task and outlives the Sound while that
// task runs, so plays made before the header was read still start when the Sound is gone.
struct Sound::State {
    struct Play {
        std::shared_ptr<SoundChannel> channel; // held until it starts, as a playing channel is
        double startTime;
        int loops;
        double calledAtMs;
    };

    std::string path;
    bool music;
    SoundHeader header; // the loader's thread writes it before `then`; the main thread reads it after
    // Main thread only, from here on.
    bool known = false;
    bool streamed;
    std::vector<Play> waiting;

    State(std::string p, bool m) : path(std::move(p)), music(m), streamed(m) {}

    void settle();
    std::shared_ptr<platform::audio::VoiceSource> source(double startTime, int loops) const;
};

void Sound::State::settle() {
    known = true;
    if (header.status == SoundHeader::Status::Unreadable) {
        utils::trace("Sound: cannot load " + path + ": " + header.error);
    } else if (header.status == SoundHeader::Status::Silent) {
        utils::trace("Sound: " + path +
                     (header.error.empty() ? " holds no samples" : " is damaged (" + header.error + ")") +
                     "; it stays silent");
    } else {
        if (header.sourceChannels > 2)
            utils::trace("Sound: " + path + " has " + std::to_string(header.sourceChannels) +
                         " channels; they are mixed down to one");
        if (music) {
            // Streamed by every channel, whatever its length.
        } else if (DecodedAudioBudget::fitsInMemory(header.frames, header.rate, header.channels)) {
            DecodedAudioBudget::instance().prepare(path);
        } else {
            streamed = true;
            DecodedAudioBudget::instance().traceOnce(
                "streamed", path,
                "Sound: " + path +
                    (header.frames > 0 ? " lasts " + std::to_string(header.frames / header.rate) + " s"
                                       : " has no length") +
                    "; it plays from its file");
        }
    }
    auto plays = std::move(waiting);
    waiting.clear();
    for (auto& p : plays) p.channel->begin(source(p.startTime, p.loops), p.calledAtMs);
}

std::shared_ptr<platform::audio::VoiceSource> Sound::State::source(double startTime, int loops) const {
    if (!header.playable()) return nullptr;
    const std::int64_t start = startFrame(startTime, header.rate);
    if (streamed) return platform::audio::StreamSource::create(path, header, start, playCount(loops));
    auto& budget = DecodedAudioBudget::instance();
    if (auto data = budget.acquire(path))
        return std::make_shared<platform::audio::PcmSource>(std::move(data), start, playCount(loops));
    // A short sound whose samples are not resident (yet, or any more) plays from its file until
    // they are, then from memory.
    auto source = std::make_shared<platform::audio::HandoverSource>(path, header, start, playCount(loops));
    budget.handOverWhenResident(path, source);
    return source;
}

Sound::Sound(std::string path, bool music, std::shared_ptr<State> state)
    : m_path(std::move(path)), m_state(std::move(state)), m_music(music) {}

Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::start(const std::string& path, bool music) {
    // A missing file is told at once (a look at the folder costs next to nothing); everything else
    // about the file is the loader's.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        utils::trace("Sound: cannot load " + path + ": file not found");
        return std::shared_ptr<Sound>(new Sound(path, music, nullptr));
    }
    auto state = std::make_shared<State>(path, music);
    // Urgent: a scene plays what it loads, and these are quick.
    AudioLoader::instance().submit([state] { state->header = SoundHeader::read(state->path, !state->music); },
                                   [state] { state->settle(); }, AudioLoader::Priority::Urgent);
    return std::shared_ptr<Sound>(new Sound(path, music, std::move(state)));
}

std::shared_ptr<Sound> Sound::load(const std::string& path) { return start(path, false); }

std::shared_ptr<Sound> Sound::loadStreamed(const std::string& path) { return start(path, true); }

void Sound::settleNow() const {
    if (!m_state || m_state->known) return;
    auto& loader = AudioLoader::instance();
    loader.waitIdle();
    loader.deliver();
}

void Sound::settleOnSteppedClock() const {
    // Game time does not pass while a stepped clock waits, and a run stays the same every time.
    if (system::Runtime::instance().steppedClock()) settleNow();
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform& transform) {
    settleOnSteppedClock();
    auto channel = SoundChannel::create(transform, startTime);
    const double now = system::Runtime::instance().now();
    if (!isLoaded()) {
        channel->begin(nullptr, now);
    } else if (!m_state->known) {
        m_state->waiting.push_back({channel, startTime, loops, now});
    } else {
        channel->begin(m_state->source(startTime, loops), now);
    }
    return channel;
}

double Sound::length() const {
    settleNow();
    if (!isLoaded() || !m_state->known) return 0.0;
    const auto& h = m_state->header;
    return h.rate > 0 ? static_cast<double>(h.frames) * 1000.0 / h.rate : 0.0;
}

bool Sound::isStreamed() const {
    settleNow();
    return m_state ? m_state->streamed : m_music;
}

bool Sound::isLoaded() const {
    settleOnSteppedClock();
    return !m_closed && m_state && (!m_state->known || m_state->header.playable());
}

bool Sound::isReady() const { return !m_state || m_state->known; }

void Sound::close() {
    // The decoded samples stay with the budget, which unloads them when it needs the room; channels
    // played before, started or still waiting for the header, carry on.
    m_closed = true;
}

} // namespace flash::media
