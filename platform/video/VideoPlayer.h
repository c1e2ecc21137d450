#pragma once
#include "platform/video/VideoPicture.h"

#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class DisplayObject;
}
namespace platform::render {
struct FrameSize;
struct RenderTarget;
} // namespace platform::render

namespace platform::video {

// A full-screen video player: plays one MP4 at a time above the stage, its sound through the mixer.
// Every call is made on the main thread. The two handlers are called there too, between frames,
// from the loop's queued work, never inside play() or stop():
//   - ready: the first picture and sound are decoded and the video starts;
//   - completed: the video has ended, once per play. A file that is missing, truncated or cannot be
//     decoded is traced and completes at once, so the game never waits on a black screen.
// stop() removes the picture at once and reports nothing, also not a completion already queued.
//
// The process has one current player (the real decoder unless a test replaced it); the loop
// updates it once per turn and the frame renderer draws its picture over the stage.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual void setHandlers(std::function<void()> onReady, std::function<void()> onCompleted) = 0;
    // Stops what plays and starts the file (a path relative to the working directory).
    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
    // The sound's volume, 0 to 1 (the game passes its music volume).
    virtual void setVolume(double volume) = 0;
    // A play that has neither completed nor been stopped.
    virtual bool playing() const = 0;

    // Once per loop turn, after the mixer pump and before the queued work runs.
    virtual void update(double nowMs) = 0;
    // The picture to show now; null when nothing is shown.
    virtual std::shared_ptr<const VideoPicture> picture() const = 0;

    // Where the picture goes: the rectangle (0, 0, width, height) of `space` (the game's logical
    // area), mapped to the stage. Without one, the whole stage.
    void setViewport(std::weak_ptr<const flash::display::DisplayObject> space, double width, double height);
    // That rectangle in the pixels of a frame rendered at `size`, rounded to whole pixels; empty
    // when it cannot be placed.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };
    PixelRect viewportPixels(const render::FrameSize& size) const;
    // Draws the current picture into a rendered frame of that size: scaled to fit the viewport,
    // centred, the rest of the viewport black. Nothing when there is no picture.
    void drawOver(const render::RenderTarget& target, const render::FrameSize& size) const;

    // The current player, made on first use.
    static VideoPlayer& current();
    // Stops the current player, drops its handlers and viewport; for a fresh game.
    static void resetCurrent();

    // Puts another player in place for its lifetime (a test's fake), then puts back the one it
    // replaced. Scopes nest; the player must outlive the scope.
    class Replacement {
    public:
        explicit Replacement(VideoPlayer& player);
        ~Replacement();
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        VideoPlayer* m_previous;
    };

private:
    std::weak_ptr<const flash::display::DisplayObject> m_space;
    bool m_hasViewport = false;
    double m_viewWidth = 0, m_viewHeight = 0;
};

} // namespace platform::video
