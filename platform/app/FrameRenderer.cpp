/*
 * Renders the stage into one bitmap that is kept from frame to frame, then draws any playing video
 * over it before handing it to the presenter. A size whose bitmap could not be made is remembered,
 * so a failing size is not tried again on every frame.
 */
#include "platform/app/FrameRenderer.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/video/VideoPlayer.h"

namespace platform::app {

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

const flash::display::BitmapData* FrameRenderer::render(const flash::display::Stage& stage) {
    const auto size = platform::render::Renderer::frameSize(stage);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // The bitmap is reused while the size holds. A new one starts opaque black.
    if (!m_frame || m_frame->width() != size.width || m_frame->height() != size.height) {
        if (size.width == m_refusedWidth && size.height == m_refusedHeight) return nullptr;
        m_frame = std::make_unique<flash::display::BitmapData>(size.width, size.height, false, 0xFF000000);
        if (!m_frame->valid()) {
            // The bitmap has traced why; once is enough.
            m_frame.reset();
            m_refusedWidth = size.width;
            m_refusedHeight = size.height;
            return nullptr;
        }
        // A success clears the refusal, so a size refused earlier is tried again if the window
        // comes back to it.
        m_refusedWidth = m_refusedHeight = 0;
    }
    const auto target = platform::render::RenderTarget::of(*m_frame);
    platform::render::Renderer::shared().renderStage(stage, target);
    // A playing video covers the game's area, above everything on the stage.
    video::VideoPlayer::current().drawOver(target, size);
    return m_frame.get();
}

} // namespace platform::app
