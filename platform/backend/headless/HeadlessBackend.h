#pragma once
#include "platform/app/Backend.h"

#include <deque>

namespace platform::backend {

// The null twin of the window backend: no window and no devices, a stepped clock that moves one
// frame per paced turn, input pushed by the caller, and frames rendered only when asked for.
// Tests and the game harness drive the real loop through it.
class HeadlessBackend final : public app::Backend {
public:
    // The size full screen takes.
    explicit HeadlessBackend(int screenWidth = 1920, int screenHeight = 1080);
    ~HeadlessBackend() override;

    bool open(const app::AppConfig& config) override;
    void close() override;
    int windowWidth() const override { return m_width; }
    int windowHeight() const override { return m_height; }
    void pollEvents(std::vector<app::InputEvent>& out) override;
    flash::display::StageDisplayState setDisplayState(flash::display::StageDisplayState wanted) override;
    bool presentsEveryFrame() const override { return false; }
    void present(const flash::display::BitmapData&) override {}
    void waitForNextFrame() override;
    // Never shows anything: a headless run has nobody to click a message away.
    bool showErrorMessage(const std::string&, const std::string&) override { return false; }

    // What a user would do to the window; each arrives at the next loop turn.
    void pushInput(const app::InputEvent& e) { m_queue.push_back(e); }
    void resizeWindow(int width, int height);
    void requestClose() { m_queue.push_back(app::InputEvent::of(app::InputEvent::Kind::Quit)); }

    bool isOpen() const { return m_open; }
    double frameMs() const { return m_frameMs; }

private:
    int m_screenWidth, m_screenHeight;
    int m_width = 0, m_height = 0;
    int m_windowedWidth = 0, m_windowedHeight = 0;
    bool m_fullScreen = false;
    double m_frameMs = 1000.0 / 60;
    bool m_open = false;
    std::deque<app::InputEvent> m_queue;
};

} // namespace platform::backend
