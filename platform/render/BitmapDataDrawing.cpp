// The drawing members of BitmapData live with the renderer, which owns everything cairo.
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/filters/BitmapFilter.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/FilterProcessor.h"
#include "platform/render/IntRect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

#include <cmath>
#include <cstring>

namespace flash::display {
namespace {
// Builds options for rendering into a bitmap's own pixels. A null matrix, transform or clip leaves
// that RenderOptions default in place. The root transform is turned off and the target is marked
// as a layer.
platform::render::RenderOptions drawOptions(const flash::geom::Matrix* matrix, const flash::geom::ColorTransform* ct,
                                            BlendMode blend, const flash::geom::Rectangle* clipRect, bool smoothing) {
    platform::render::RenderOptions o;
    if (matrix) o.matrix = *matrix;
    if (ct) o.colorTransform = *ct;
    o.blendMode = blend;
    if (clipRect) o.clipRect = *clipRect;
    o.smoothing = smoothing;
    o.applyRootTransform = false;
    o.targetIsLayer = true;
    return o;
}

// An opaque bitmap stays opaque whatever was drawn into it (its pixels are over black).
void forceOpaque(uint32_t* pixels, size_t count) {
    // Setting the top byte forces alpha to 0xFF and leaves the colour bytes as they are; for
    // example 0x80402010 becomes 0xFF402010.
    for (size_t i = 0; i < count; ++i) pixels[i] |= 0xFF000000u;
}
} // namespace

// Renders the display object straight into this bitmap's pixel buffer through the shared renderer.
// Non-transparent bitmaps then get their opacity restored, and the pixels are marked changed.
void BitmapData::draw(const DisplayObject& source, const flash::geom::Matrix* matrix,
                      const flash::geom::ColorTransform* ct, BlendMode blendMode,
                      const flash::geom::Rectangle* clipRect, bool smoothing) {
    // Nothing is drawn into a bitmap that is not valid.
    if (!valid()) return;
    platform::render::Renderer::shared().render(source, platform::render::RenderTarget::of(*this),
                                                drawOptions(matrix, ct, blendMode, clipRect, smoothing));
    if (!m_transparent) forceOpaque(m_pixels.data(), m_pixels.size());
    markChanged();
}

// Works like the display-object form but draws another bitmap through renderBitmap; if either
// bitmap is invalid, nothing happens.
void BitmapData::draw(const BitmapData& source, const flash::geom::Matrix* matrix,
                      const flash::geom::ColorTransform* ct, BlendMode blendMode,
                      const flash::geom::Rectangle* clipRect, bool smoothing) {
    if (!valid() || !source.valid()) return;
    platform::render::Renderer::shared().renderBitmap(source, platform::render::RenderTarget::of(*this),
                                                      drawOptions(matrix, ct, blendMode, clipRect, smoothing));
    if (!m_transparent) forceOpaque(m_pixels.data(), m_pixels.size());
    markChanged();
}

// Copies the source rectangle into a padded scratch surface, filters it there, and writes back
// only the source rectangle's size at the floored destPoint, clipped to this bitmap.
void BitmapData::applyFilter(const BitmapData& source, const flash::geom::Rectangle& sourceRect,
                             const flash::geom::Point& destPoint, const flash::filters::BitmapFilter& filter) {
    if (!valid() || !source.valid()) return;
    if (!std::isfinite(destPoint.x) || !std::isfinite(destPoint.y)) {
        flash::utils::trace("BitmapData.applyFilter: destination point is not finite");
        return;
    }
    // The integer rectangle covering sourceRect is cut to the source bitmap's bounds, so any part
    // outside the source is dropped.
    const platform::render::IntRect src =
        platform::render::IntRect::covering(sourceRect).intersect({0, 0, source.m_width, source.m_height});
    if (src.empty()) return;
    // Work on a copy with room for the filter's spread, so a bitmap can filter itself.
    const platform::render::FilterExtent e = platform::render::FilterProcessor::extent(filter, 1.0);
    // The work surface reaches past src by the filter's extent on each side. src sits at offset
    // (src.x0 - work.x0, src.y0 - work.y0) inside it.
    const platform::render::IntRect work = src.inflate(e.left, e.top, e.right, e.bottom);
    platform::render::Surface s = platform::render::Surface::create(work.width(), work.height());
    if (!s) return;
    // Cairo must be flushed before its pixel memory is written directly and marked dirty
    // afterwards, or it may use stale contents.
    s.flush();
    for (int y = src.y0; y < src.y1; ++y)
        std::memcpy(s.row(y - work.y0) + (src.x0 - work.x0),
                    source.data() + size_t(y) * size_t(source.m_width) + size_t(src.x0), size_t(src.width()) * 4);
    s.markDirty();
    // This is the copied rectangle in work-surface coordinates, which tells the filter where the
    // real pixels lie within the padding.
    platform::render::IntRect content = src.offset(-work.x0, -work.y0);
    platform::render::FilterProcessor::apply(s, filter, 1.0, &content);
    // Flushed again so the filtered pixels can be read directly from memory.
    s.flush();
    // The result covers the source rectangle, placed at destPoint.
    const int dx = platform::render::IntRect::clampCoord(std::floor(destPoint.x)),
              dy = platform::render::IntRect::clampCoord(std::floor(destPoint.y));
    // Only src's size is written back, not the spread. For example, a 10x10 src at destPoint (-3,
    // 0) writes columns 0..6 of this bitmap from src columns 3..9.
    const platform::render::IntRect dst =
        platform::render::IntRect{dx, dy, dx + src.width(), dy + src.height()}.intersect({0, 0, m_width, m_height});
    if (dst.empty()) return;
    for (int y = dst.y0; y < dst.y1; ++y) {
        // dst coordinates map back through (dx, dy) to src, then through src's offset inside the
        // work surface.
        const uint32_t* from = s.row(y - dy + (src.y0 - work.y0)) + (dst.x0 - dx + (src.x0 - work.x0));
        uint32_t* to = m_pixels.data() + size_t(y) * size_t(m_width) + size_t(dst.x0);
        std::memcpy(to, from, size_t(dst.width()) * 4);
        // Only the copied span of each row is forced opaque.
        if (!m_transparent) forceOpaque(to, size_t(dst.width()));
    }
    markChanged();
}

} // namespace flash::display
