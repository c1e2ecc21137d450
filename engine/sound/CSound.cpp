/*
 * Wraps one platform sound: init() prefixes the audio folder, infers effect or music from the
 * path, and loads music streamed and effects whole. Each play() adds a channel with a completion
 * listener to m_aChannels. A channel ending removes itself, and when none remain the one-shot
 * playback callback runs. stop(), fade() and destructor() detach those listeners. Channel volume
 * is the master volume of the type times the caller's base volume, recomputed whenever either
 * changes.
 */
#include "engine/sound/CSound.h"

#include "engine/sound/CSoundManager.h"
#include "platform/flash/media/Sound.h"
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace corecode::sound {

namespace {
constexpr const char* AUDIO_FOLDER = "external/audio/";
}

CORECODE_METHODS(CSound, CObject, {"stop", method(&CSound::stop)}, {"onFadeComplete", method(&CSound::onFadeComplete)},
                 {"onPlaybackComplete", method(&CSound::onPlaybackComplete)}, {"print", method(&CSound::print)},
                 {"play", method(&CSound::play)})

CSound::CSound(std::string id, std::string path, std::string group)
    : m_szID(std::move(id)), m_szFilePath(std::move(path)), m_szGroup(std::move(group)) {}

void CSound::init() {
    m_szFilePath = getCorrectPath(m_szFilePath);
    m_enSoundType = setSoundType(m_szFilePath);
    auto loaded = m_enSoundType == SoundType::MUSIC ? flash::media::Sound::loadStreamed(m_szFilePath)
                                                    : flash::media::Sound::load(m_szFilePath);
    // A sound that did not load is silent; the platform has traced why.
    if (loaded && loaded->isLoaded()) m_Sound = std::move(loaded);
    // Until it is stopped or finishes, a loaded sound reports isPlaying(), even before its first
    // play, so the manager's eviction passes over it.
    m_bPlaying = m_Sound != nullptr;
    m_nVolume = CSoundManager::masterVolume(m_enSoundType) * m_nBaseVolume;
}

void CSound::stop() {
    m_bPlaying = false;
    // Stopped channels never complete, so their listeners go with them.
    auto channels = std::move(m_aChannels);
    m_aChannels.clear();
    for (auto& p : channels) {
        p.channel->removeEventListener(flash::events::Event::SOUND_COMPLETE, p.listener);
        p.channel->stop();
    }
}

void CSound::onFadeComplete() {
    const auto keep = self<CSound>();
    stop();
    // Copied first: the callback may run destructor(), which clears m_cbFadeComplete while the
    // call is still under way.
    const Callback cb = m_cbFadeComplete;
    if (cb) cb(keep);
}

void CSound::fade(Callback onComplete) {
    // Stored even when there is nothing to fade.
    m_cbFadeComplete = std::move(onComplete);
    if (!m_SoundChannel) return;
    std::vector<platform::tween::Property> volumes;
    for (const auto& p : m_aChannels) {
        platform::tween::Property v;
        // One property per channel, named volume0, volume1 and so on in order.
        v.name = "volume" + std::to_string(volumes.size());
        v.get = [ch = p.channel] { return ch->soundTransform().volume; };
        v.set = [ch = p.channel, this](double volume) { ch->set_soundTransform({volume, m_nPan}); };
        v.end = 0;
        volumes.push_back(std::move(v));
    }
    // The tween holds the sound: a sound faded out of its group has no other owner.
    const auto keep = self<CSound>();
    platform::tween::Tweener::tweenProperties(this, {}, FADE_SECONDS, std::move(volumes))
        ->ease(platform::tween::Easing::linear)
        .onComplete([keep] { keep->onFadeComplete(); });
}

void CSound::onPlaybackComplete() {
    const auto keep = self<CSound>();
    // Cleared before the call: the callback may play the sound again or set a new callback.
    const Callback cb = std::move(m_cbPlaybackComplete);
    // A moved-from std::function is left unspecified, so it is cleared explicitly.
    m_cbPlaybackComplete = nullptr;
    m_bPlaying = false;
    if (cb) cb(keep);
}

void CSound::onChannelComplete(const flash::media::SoundChannel* channel) {
    const auto keep = self<CSound>();
    // Matched by the raw channel pointer captured when play() started it.
    std::erase_if(m_aChannels, [channel](const Playing& p) { return p.channel.get() == channel; });
    // An earlier, overlapping playback ended while a later one plays on: still busy.
    if (!m_aChannels.empty()) return;
    onPlaybackComplete();
}

void CSound::setPlaybackCompleteCB(Callback callback) { m_cbPlaybackComplete = std::move(callback); }

void CSound::print() { flash::utils::trace("ID: " + m_szID + " Playing: " + (m_bPlaying ? "true" : "false")); }

void CSound::play(int loops) {
    if (!m_Sound) return;
    // The platform counts plays, not repetitions.
    const int plays = loops < 0 ? -1 : (loops >= INT_MAX - 1 ? INT_MAX : loops + 1);
    auto channel = m_Sound->play(0, plays, flash::media::SoundTransform(m_nVolume, m_nPan));
    const auto listener =
        channel->addEventListener(flash::events::Event::SOUND_COMPLETE, [weak = std::weak_ptr<CSound>(self<CSound>()),
                                                                         raw = channel.get()](flash::events::Event&) {
            if (const auto s = weak.lock()) s->onChannelComplete(raw);
        });
    m_aChannels.push_back({channel, listener});
    m_SoundChannel = std::move(channel);
    m_bPlaying = true;
    // The manager evicts the finished sound with the oldest time.
    m_nTimeLastPlayed = flash::system::Runtime::instance().now();
}

bool CSound::isPlaying() const { return m_bPlaying; }

void CSound::setSoundTransform(double volume, double pan) {
    // Stored so a later master-volume change can rescale without losing the caller's value.
    m_nBaseVolume = volume;
    m_nVolume = CSoundManager::masterVolume(m_enSoundType) * volume;
    m_nPan = pan;
    applyTransform();
}

void CSound::setPanning(double pan) {
    m_nPan = pan;
    applyTransform();
}

void CSound::setVolume(double volume) { setSoundTransform(volume, m_nPan); }

void CSound::applyMasterVolume(double master) {
    m_nVolume = master * m_nBaseVolume;
    applyTransform();
}

void CSound::applyTransform() {
    for (const auto& p : m_aChannels) p.channel->set_soundTransform({m_nVolume, m_nPan});
}

std::string CSound::getCorrectPath(const std::string& path) const {
    // The prefix is added only when missing: "music/a.mp3" becomes "external/audio/music/a.mp3",
    // and an already prefixed path is kept as is.
    return path.rfind(AUDIO_FOLDER, 0) == 0 ? path : AUDIO_FOLDER + path;
}

void CSound::dropListeners() {
    for (const auto& p : m_aChannels) p.channel->removeEventListener(flash::events::Event::SOUND_COMPLETE, p.listener);
    m_aChannels.clear();
}

void CSound::destructor() {
    // Stopping this object's tweens first means no fade completion can call back into a torn-down
    // sound.
    platform::tween::Tweener::stop(this);
    dropListeners();
    // Channels still playing keep their own share of the samples.
    if (m_Sound) m_Sound->close();
    m_Sound.reset();
    m_SoundChannel.reset();
    m_cbFadeComplete = nullptr;
    m_cbPlaybackComplete = nullptr;
    m_bPlaying = false;
}

SoundType CSound::getSoundType() const { return m_enSoundType; }

SoundType CSound::setSoundType(const std::string& path) const {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Case-insensitive, with "sfx/" tested first: "Music/Theme.mp3" is music, a path holding both
    // is an effect, and one holding neither is an effect.
    if (lower.find("sfx/") != std::string::npos) return SoundType::SFX;
    if (lower.find("music/") != std::string::npos) return SoundType::MUSIC;
    return SoundType::SFX;
}

} // namespace corecode::sound
