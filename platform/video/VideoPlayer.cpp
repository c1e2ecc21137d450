/*
 * Implements the shared part of every VideoPlayer: it maps the viewport from a display object's
 * space into frame pixels and composites the current picture over a rendered frame, with opaque
 * black bars filling the rest of the viewport. It also keeps the process-wide current player. A
 * static slot holds a test's replacement, and while the slot is null, current() falls back to an
 * FfmpegVideoPlayer made on first use. Each Replacement saves the slot's value, installs its
 * player and restores the saved value on destruction, stopping the outgoing player both times, so
 * scopes have to end in reverse order of creation.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/geom/Point.h"
#include "platform/render/Renderer.h"
#include "platform/video/FfmpegVideoPlayer.h"
#include "platform/video/VideoFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::video {
namespace {

// Null until a Replacement installs a player.
VideoPlayer*& slot() {
    static VideoPlayer* player = nullptr;
    return player;
}

FfmpegVideoPlayer& realPlayer() {
    static FfmpegVideoPlayer player;
    return player;
}

} // namespace

// The viewport counts only while the space is alive and both sizes are finite and positive, so
// NaN, zero or negative sizes fall back to the whole stage with the stored sizes zeroed.
void VideoPlayer::setViewport(std::weak_ptr<const flash::display::DisplayObject> space, double width, double height) {
    m_space = std::move(space);
    m_hasViewport = !m_space.expired() && std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    m_viewWidth = m_hasViewport ? width : 0;
    m_viewHeight = m_hasViewport ? height : 0;
}

VideoPlayer::PixelRect VideoPlayer::viewportPixels(const render::FrameSize& size) const {
    // A frame without area gives an empty rectangle, and drawOver then draws nothing.
    if (size.width <= 0 || size.height <= 0) return {};
    if (!m_hasViewport) return {0, 0, size.width, size.height};
    const auto space = m_space.lock();
    // The space was destroyed after setViewport: the whole frame is used.
    if (!space) return {0, 0, size.width, size.height};
    const flash::geom::Point a = space->localToGlobal({0, 0});
    const flash::geom::Point b = space->localToGlobal({m_viewWidth, m_viewHeight});
    // Min/max keeps x0 <= x1 and y0 <= y1 even when the transform flips an axis; scaling turns
    // stage units into frame pixels, e.g. corners (100, 50) and (900, 650) at scale 2 give x
    // 200..1800 and y 100..1300.
    const double x0 = std::min(a.x, b.x) * size.scale, x1 = std::max(a.x, b.x) * size.scale;
    const double y0 = std::min(a.y, b.y) * size.scale, y1 = std::max(a.y, b.y) * size.scale;
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
    // Held to the frame: the area may reach past a window edge.
    const auto held = [](double v, int limit) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, double(limit))));
    };
    // Clamping each edge before subtracting keeps the rectangle inside the frame: x0 = -40 and x1
    // = 500 on a 400-pixel frame give x 0 and width 400, and an area wholly off one side gets
    // width 0 and so is empty.
    PixelRect r;
    r.x = held(x0, size.width);
    r.y = held(y0, size.height);
    r.width = held(x1, size.width) - r.x;
    r.height = held(y1, size.height) - r.y;
    return r;
}

void VideoPlayer::drawOver(const render::RenderTarget& target, const render::FrameSize& size) const {
    const auto pic = picture();
    if (!pic || !target.valid()) return;
    const PixelRect view = viewportPixels(size);
    if (view.empty()) return;
    // Example: a 1276x716 picture in a 1280x720 view fits at 1280x718, only 4 and 2 pixels larger,
    // so it is drawn unscaled at offset (2, 2) instead of being stretched.
    PixelRect fit = fitPicture(view, pic->width, pic->height);
    if (pic->width <= view.width && pic->height <= view.height && fit.width - pic->width < 8 &&
        fit.height - pic->height < 8) {
        // Made for this view (the decoder rounds its size down a little): drawn 1:1, centred.
        fit = {view.x + (view.width - pic->width) / 2, view.y + (view.height - pic->height) / 2, pic->width,
               pic->height};
    }
    // The target may be smaller than the frame size the viewport was computed for, so writes are
    // clipped to it.
    const int right = std::min(view.x + view.width, target.width);
    const int bottom = std::min(view.y + view.height, target.height);
    // Rows are addressed in bytes because the stride can exceed width x 4.
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(target.pixels) +
                                                std::ptrdiff_t(y) * target.strideBytes);
    };
    for (int y = view.y; y < bottom; ++y) {
        std::uint32_t* out = row(y);
        const bool inPicture = y >= fit.y && y < fit.y + fit.height && !fit.empty();
        // 0xFF000000 is opaque black in premultiplied ARGB32, used for rows above and below the
        // picture.
        if (!inPicture) {
            std::fill(out + view.x, out + right, 0xFF000000u);
            continue;
        }
        // Columns left and right of the picture within the clipped row are filled as bars; when
        // the picture starts past the right edge, end <= left and only bars are drawn.
        const int left = std::min(fit.x, right), end = std::min(fit.x + fit.width, right);
        std::fill(out + view.x, out + left, 0xFF000000u);
        std::fill(out + std::max(end, view.x), out + right, 0xFF000000u);
        if (end <= left) continue;
        if (fit.width == pic->width && fit.height == pic->height) {
            // The usual case: the decoder already made the picture at this size.
            const std::uint32_t* in = pic->pixels.get() + std::size_t(y - fit.y) * std::size_t(pic->width);
            std::memcpy(out + left, in + (left - fit.x), std::size_t(end - left) * 4);
        } else {
            // A picture made for the size before a resize: sampled to the new one for a few frames.
            const int sy = std::min(pic->height - 1, int((std::int64_t(y - fit.y) * pic->height) / fit.height));
            const std::uint32_t* in = pic->pixels.get() + std::size_t(sy) * std::size_t(pic->width);
            for (int x = left; x < end; ++x)
                out[x] = in[std::min(pic->width - 1, int((std::int64_t(x - fit.x) * pic->width) / fit.width))];
        }
    }
}

VideoPlayer& VideoPlayer::current() {
    VideoPlayer* p = slot();
    return p ? *p : realPlayer();
}

// Acts on whichever player is current, a test's replacement included.
void VideoPlayer::resetCurrent() {
    VideoPlayer& p = current();
    p.stop();
    p.setHandlers(nullptr, nullptr);
    p.setViewport({}, 0, 0);
    p.setVolume(1);
}

// m_previous is taken before the body swaps the slot; the outgoing player is stopped first so its
// picture and sound do not carry over.
VideoPlayer::Replacement::Replacement(VideoPlayer& player) : m_previous(slot()) {
    current().stop();
    slot() = &player;
}

// Stops the player this scope installed and puts back the saved value; a null value brings back
// the real player.
VideoPlayer::Replacement::~Replacement() {
    slot()->stop();
    slot() = m_previous;
}

} // namespace platform::video
