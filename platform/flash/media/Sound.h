#pragma once
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/media/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {
struct PcmData;
}

namespace flash::media {

// An Ogg Vorbis sound. Effects are decoded whole once and every channel shares the samples;
// music is streamed from its file by each channel. A file that is missing or cannot be decoded
// gives a trace and a silent sound (isLoaded() false) whose channels complete at once.
class Sound {
public:
    // Decoded whole now: for short effects that play often.
    static std::shared_ptr<Sound> load(const std::string& path);
    // Only checked now, then streamed while it plays: for music.
    static std::shared_ptr<Sound> loadStreamed(const std::string& path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays from startTime (ms). `loops` is the number of plays, as in Flash: 0 and 1 play once,
    // a negative count plays until stopped. Every call returns a new channel.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform& transform = SoundTransform());
    // Duration in milliseconds (0 for a silent sound).
    double length() const;
    // Lets go of the samples or the file; channels already playing carry on to their end.
    void close();

    bool isLoaded() const { return m_loaded; }
    bool isStreamed() const { return m_streamed; }
    const std::string& url() const { return m_path; }

private:
    Sound(std::string path, bool streamed);

    std::string m_path;
    bool m_streamed;
    bool m_loaded = false;
    std::shared_ptr<const platform::audio::PcmData> m_data; // effects
    int m_rate = 0;
    std::int64_t m_frames = 0;
};

} // namespace flash::media
