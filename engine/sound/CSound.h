#pragma once
#include "engine/reflect/CObject.h"
#include "platform/flash/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flash::media {
class Sound;
class SoundChannel;
} // namespace flash::media

namespace corecode::sound {

enum class SoundType { SFX = 0, MUSIC = 1 };

// One loaded sound file under its id. Effects are decoded once, music is streamed. Every
// channel the sound starts is tracked until it ends, so stop() silences all of them (a loop
// started twice can still be stopped) and the sound counts as busy while any of them plays.
// Made with corecode::create<CSound>(...): init() loads the file.
class CSound : public CObject {
    CORECODE_REFLECT
public:
    using Callback = std::function<void(const std::shared_ptr<CSound>& sound)>;

    static constexpr const char* DEFAULT_GROUP = "current_scene";
    static constexpr double FADE_SECONDS = 3.0;

    CSound(std::string id, std::string path, std::string group = DEFAULT_GROUP);
    void init() override;

    // Silences every channel; no completion follows.
    virtual void stop();
    virtual void onFadeComplete();
    // Fades every playing channel to 0 over 3 seconds, the pan kept, then stops and calls
    // `onComplete`. A sound that never played does nothing (and never calls back).
    virtual void fade(Callback onComplete);
    // The last playing channel has ended: the one-shot callback runs, then is gone.
    virtual void onPlaybackComplete();
    virtual void setPlaybackCompleteCB(Callback callback);
    virtual void print();
    // `loops` extra repetitions; a negative count loops until stopped.
    virtual void play(int loops = 0);
    virtual bool isPlaying() const;
    // The sound's own volume under the master volume of its type, and its pan; applied to
    // every playing channel.
    virtual void setSoundTransform(double volume, double pan);
    virtual void setPanning(double pan);
    virtual void setVolume(double volume);
    virtual std::string getCorrectPath(const std::string& path) const;
    // Lets go of the file and the channels' listeners; channels already playing play on.
    void destructor() override;
    virtual SoundType getSoundType() const;
    virtual SoundType setSoundType(const std::string& path) const;

    // The master volume of the sound's type changed: the sound keeps its own volume under it.
    void applyMasterVolume(double master);
    // Channels that are still playing.
    std::size_t playingChannels() const { return m_aChannels.size(); }

    std::string m_szID;
    std::string m_szFilePath;
    std::string m_szGroup;
    double m_nTimeLastPlayed = 0;
    std::shared_ptr<flash::media::Sound> m_Sound;
    // The channel of the most recent play.
    std::shared_ptr<flash::media::SoundChannel> m_SoundChannel;
    // What the channels play at: master volume x m_nBaseVolume.
    double m_nVolume = 1;
    double m_nPan = 0;
    Callback m_cbFadeComplete;
    Callback m_cbPlaybackComplete;
    bool m_bPlaying = true;
    SoundType m_enSoundType = SoundType::SFX;
    // The volume last given by the caller.
    double m_nBaseVolume = 1;

private:
    struct Playing {
        std::shared_ptr<flash::media::SoundChannel> channel;
        flash::events::ListenerId listener;
    };
    void onChannelComplete(const flash::media::SoundChannel* channel);
    void applyTransform();
    void dropListeners();

    std::vector<Playing> m_aChannels;
};

} // namespace corecode::sound
