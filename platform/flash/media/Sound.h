#pragma once
#include "platform/flash/media/SoundChannel.h"
#include "platform/flash/media/SoundTransform.h"

#include <memory>
#include <string>

namespace flash::media {

// An Ogg Vorbis sound. Its file's header is read off the main thread when it loads, so loading a
// scene's sounds never holds up a frame; until then the sound counts as loaded, and a play call
// gives a channel that starts, from its start, once the header is known. On a stepped clock (tests,
// headless runs) isLoaded() and play() wait for the header instead, as game time does not pass. Short effects are then
// decoded whole within the budget for decoded audio and every channel shares the samples (until
// they are decoded, or after the budget unloaded them, a channel plays from the file, and moves to
// the samples, at the frame it has reached, once they are resident); long sounds
// and music are streamed from their file by each channel. A file that is missing or cannot be
// decoded gives a trace and a silent sound (isLoaded() false) whose channels complete at once.
// Main thread only.
class Sound {
public:
    // For effects: decoded when short (spread over the next frames), streamed when long.
    static std::shared_ptr<Sound> load(const std::string& path);
    // Streamed while it plays: for music.
    static std::shared_ptr<Sound> loadStreamed(const std::string& path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays from startTime (ms). `loops` is the number of plays, as in Flash: 0 and 1 play once,
    // a negative count plays until stopped. Every call returns a new channel.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform& transform = SoundTransform());
    // Duration in milliseconds (0 for a silent sound). Asked before the header is read, it waits
    // for the loader (the frame loop never asks).
    double length() const;
    // Lets go of the samples or the file; channels already playing carry on to their end.
    void close();

    // False once the file is known to be missing or unplayable, and after close(); true while the
    // header is being read.
    bool isLoaded() const;
    // Whether channels play from the file; like length(), it waits for the header.
    bool isStreamed() const;
    // The header has been read (and the sound's kind settled).
    bool isReady() const;
    const std::string& url() const { return m_path; }

private:
    struct State;
    Sound(std::string path, bool music, std::shared_ptr<State> state);
    static std::shared_ptr<Sound> start(const std::string& path, bool music);
    // Waits for the loader's work and takes what it finished, so the header is known.
    void settleNow() const;
    // The same on a stepped clock only; on the real clock the main thread never waits.
    void settleOnSteppedClock() const;

    std::string m_path;
    std::shared_ptr<State> m_state; // null when the file is missing
    bool m_music;
    bool m_closed = false;
};

} // namespace flash::media
