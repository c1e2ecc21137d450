#pragma once
#include "platform/video/VideoPlayer.h"

#include <cstdint>
#include <memory>

namespace platform::audio {
class Voice;
}

namespace platform::video {

class VideoAudioSource;

// The real player: the file is opened at play() (so a bad file is known at once), then a worker
// thread decodes ahead into a small queue of pictures, already converted to the size they are
// shown at, and a ring of sound for the mixer. The loop's update() shows the picture the clock has
// reached; the clock is the sound the mixer has played (so picture and sound never drift apart),
// or the frame clock for a video without sound or once its sound has ended.
//
// Under a stepped clock (headless runs) update() waits for the decoder to keep up, so every run
// shows the same pictures at the same game times.
class FfmpegVideoPlayer final : public VideoPlayer {
public:
    // Pictures decoded ahead of the one shown.
    static constexpr std::size_t kQueuePictures = 6;

    FfmpegVideoPlayer();
    ~FfmpegVideoPlayer() override;

    void setHandlers(std::function<void()> onReady, std::function<void()> onCompleted) override;
    void play(const std::string& path) override;
    void stop() override;
    void setVolume(double volume) override;
    bool playing() const override;
    void update(double nowMs) override;
    std::shared_ptr<const VideoPicture> picture() const override;

    // Where the clock of the current play stands (ms on the video's timeline); 0 when none.
    double clockMs() const { return m_clock; }
    // Pictures shown and skipped (late) during the current or last play.
    std::int64_t picturesShown() const { return m_shown; }
    std::int64_t picturesSkipped() const { return m_skipped; }

private:
    struct Session;
    void endSession();
    void complete(const std::string& why);
    void post(bool completion);
    double clock(double nowMs);
    void waitForDecoder(Session& s);
    void updateOutputSize(Session& s) const;

    std::shared_ptr<Session> m_session;
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // queued handlers hold it weakly
    std::function<void()> m_onReady, m_onCompleted;
    std::uint64_t m_generation = 0; // each play and stop starts a new one; older queued handlers are dropped
    double m_volume = 1;
    std::shared_ptr<const VideoPicture> m_picture;
    std::shared_ptr<audio::Voice> m_voice;
    bool m_started = false;
    bool m_playing = false;
    double m_startNow = 0;
    bool m_audioOver = false;
    double m_audioEndClock = 0, m_audioEndNow = 0;
    double m_clock = 0;
    double m_lastEnd = 0;
    std::int64_t m_shown = 0, m_skipped = 0;
};

} // namespace platform::video
