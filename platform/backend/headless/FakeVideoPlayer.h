#pragma once
#include "platform/video/VideoPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::backend {

// A video player for headless tests: decodes nothing, records what the game asked for, and lets the
// test say when the video is ready or has ended. Those calls reach the game the way the real
// player's do: queued, on the main thread, at the next loop turn, and dropped by a stop() or play()
// made before they arrive. Installed for its own lifetime (it replaces the current player and puts
// it back when it goes).
class FakeVideoPlayer final : public video::VideoPlayer {
public:
    FakeVideoPlayer();
    ~FakeVideoPlayer() override;
    FakeVideoPlayer(const FakeVideoPlayer&) = delete;
    FakeVideoPlayer& operator=(const FakeVideoPlayer&) = delete;

    void setHandlers(std::function<void()> onReady, std::function<void()> onCompleted) override;
    void play(const std::string& path) override;
    void stop() override;
    void setVolume(double volume) override { m_volume = volume; }
    bool playing() const override { return m_playing; }
    void update(double) override {}
    std::shared_ptr<const video::VideoPicture> picture() const override;

    // Queues the end of the current video (the completion handler runs at the next turn).
    void fireCompletion();
    void fireReady();

    // What the game asked for, in order: "play <path>" and "stop".
    const std::vector<std::string>& calls() const { return m_calls; }
    std::vector<std::string> plays() const;
    int stops() const;
    double volume() const { return m_volume; }
    bool hasHandlers() const { return static_cast<bool>(m_onCompleted); }

private:
    void post(bool completion);

    std::unique_ptr<video::VideoPlayer::Replacement> m_replacement;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    std::function<void()> m_onReady, m_onCompleted;
    std::vector<std::string> m_calls;
    std::uint64_t m_generation = 0;
    double m_volume = 1;
    bool m_playing = false;
};

} // namespace platform::backend
