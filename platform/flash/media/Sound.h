#pragma once
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/media/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flash::media {

// An Ogg Vorbis sound. Short effects are decoded whole within the budget for decoded audio and
// every channel shares the samples (until they are decoded, or after the budget unloaded them, a
// channel plays from the file); long sounds and music are streamed from their file by each
// channel. A file that is missing or cannot be decoded gives a trace and a silent sound
// (isLoaded() false) whose channels complete at once.
class Sound {
public:
    // For effects: decoded when short (spread over the next frames), streamed when long.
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
    int m_rate = 0;
    std::int64_t m_frames = 0;
};

} // namespace flash::media
