#pragma once
#include "platform/app/Backend.h"

#include <cstdint>
#include <memory>
#include <string>

// Declared here so that only the backend's own sources need SDL's headers.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::backend {

class SdlInput;

// The real window: SDL2 video with an accelerated renderer (software when there is none), frames
// shown through a streaming texture that SDL scales to the window, input from SDL's event queue,
// the clock from its performance counter, and pacing by vsync or by sleeping to the frame deadline.
class SdlBackend final : public app::Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Without a display, writes why to standard error and returns false.
    bool open(const app::AppConfig& config) override;
    void close() override;
    void letGoOfDisplay() override;
    int windowWidth() const override;
    int windowHeight() const override;
    void pollEvents(std::vector<app::InputEvent>& out) override;
    flash::display::StageDisplayState setDisplayState(flash::display::StageDisplayState wanted) override;
    bool presentsEveryFrame() const override { return true; }
    void present(const flash::display::BitmapData& frame) override;
    void waitForNextFrame() override;
    // SDL's simple message box over the window; skipped (false) without a display the player can
    // see: SDL's dummy or offscreen driver, or no X11 or Wayland display at all.
    bool showErrorMessage(const std::string& title, const std::string& message) override;

    SDL_Window* window() const { return m_window; }
    // "accelerated" or "software"; empty before open().
    const std::string& rendererKind() const { return m_rendererKind; }

private:
    bool fail(const std::string& what);
    bool createRenderer();
    void updateVsyncPacing();
    void clearToBackground();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0, m_textureHeight = 0;
    bool m_textureFailed = false;
    std::string m_rendererKind;
    std::string m_title;
    std::uint32_t m_background = 0;
    bool m_initialised = false;
    bool m_audioAttached = false;
    // The window and the connection it lives on are gone: SDL's video is not shut down (that would
    // talk to the display).
    bool m_displayLost = false;
    std::unique_ptr<SdlInput> m_input;
    // The window's own size and place while it fills the screen, put back on leaving full screen
    // (without a window manager, X keeps the full-screen size and place).
    int m_windowedWidth = 0, m_windowedHeight = 0;
    int m_windowedX = 0, m_windowedY = 0;

    // Pacing, in performance-counter ticks.
    std::uint64_t m_frameTicks = 0;
    std::uint64_t m_nextTurn = 0;
    std::uint64_t m_lastWake = 0;
    bool m_hasVsync = false;
    bool m_vsyncPaces = false;
};

} // namespace platform::backend
