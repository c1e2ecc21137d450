#pragma once
#include <memory>

namespace flash::display {
class BitmapData;
class Stage;
} // namespace flash::display

namespace platform::app {

// Keeps the frame buffer the stage is rendered into for the presenter: premultiplied ARGB32 at the
// stage's render scale (a window taller than the design height is drawn at the design height and
// scaled up when presented, so the cost of a frame does not grow with the window).
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Renders the stage at its current size. Null when there is nothing to draw into (a minimised
    // window, or a size no bitmap can have).
    const flash::display::BitmapData* render(const flash::display::Stage& stage);

private:
    std::unique_ptr<flash::display::BitmapData> m_frame;
    // A size the frame buffer could not have; not tried again until the size changes.
    int m_refusedWidth = 0, m_refusedHeight = 0;
};

} // namespace platform::app
