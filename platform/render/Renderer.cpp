/*
 * Renderer owns the caches that survive between frames (bitmap surfaces, shape rasters, shared
 * rasters, a layer pool and the graphics painter) and a frame counter, and hands them to a fresh
 * RenderPass for each call. Every public render call goes through Impl::run, which checks the
 * target and matrix, fills the target or leaves the fill to the pass, and wraps the target's
 * pixels as a Surface. It then points the bitmap cache and painter at that target, draws, and
 * restores their previous state so that nested passes work. nextFrame advances the counter that
 * cache purging measures age against.
 */
#include "platform/render/Renderer.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/CachedRaster.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/LayerPool.h"
#include "platform/render/RenderPass.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
// The default total cache budget is 128 MiB, split by rasterShare and copyShare just as
// setCacheBudget splits a budget set later.
constexpr size_t kDefaultBudget = size_t(128) << 20;

// Shape and filter rasters get three quarters of the budget, colour-transformed bitmaps the rest.
size_t rasterShare(size_t budget) { return budget / 4 * 3; }
// Copies take the remainder, so the rounding loss goes to them rather than being lost: for a
// budget of 10, rasters get 10/4*3 = 6 and copies get 4.
size_t copyShare(size_t budget) { return budget - rasterShare(budget); }

// The whole target, narrowed to the integer rectangle covering the optional clipRect.
IntRect clipOf(const RenderTarget& target, const RenderOptions& o) {
    IntRect clip{0, 0, target.width, target.height};
    if (o.clipRect) clip = clip.intersect(IntRect::covering(*o.clipRect));
    return clip;
}

// Each row is found through strideBytes, and only width pixels are written per row, so any padding
// at the end of a row is left untouched.
void fill(const RenderTarget& t, uint32_t argb) {
    const uint32_t p = flash::display::BitmapData::premultiply(argb);
    for (int y = 0; y < t.height; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(t.pixels) + size_t(y) * size_t(t.strideBytes));
        std::fill_n(row, t.width, p);
    }
}
} // namespace

// An invalid bitmap gives a default-constructed target.
RenderTarget RenderTarget::of(flash::display::BitmapData& bitmap) {
    if (!bitmap.valid()) return {};
    return {bitmap.data(), bitmap.width(), bitmap.height(), bitmap.stride()};
}

struct Renderer::Impl {
    RenderStats stats;
    BitmapSurfaces bitmaps{copyShare(kDefaultBudget), stats};
    RasterCache rasters{rasterShare(kDefaultBudget)};
    SharedRasters shared;
    LayerPool layers;
    GraphicsPainter painter{bitmaps, stats};
    // Starts at 1 and is only advanced by nextFrame; the caches compare their entries' last use
    // against it.
    uint64_t frame = 1;

    // Draws with `draw(pass, targetSurface, clip)` onto the target after the common set-up.
    // `deferClear`: the pass fills the target itself, leaving out what its first object covers.
    template <class F>
    void run(const RenderTarget& target, const RenderOptions& o, F&& draw, bool deferClear = false) {
        if (!target.valid()) return;
        if (!o.matrix.isFinite()) {
            flash::utils::trace("renderer: refused a matrix that is not finite");
            return;
        }
        // The fill is deferred only when the caller allows it, a clear colour is set and the
        // painter's direct paths are on; otherwise the whole target is filled here, before any
        // drawing.
        deferClear = deferClear && o.clearColor && painter.directPaths();
        if (o.clearColor && !deferClear) fill(target, *o.clearColor);
        Surface surface = Surface::wrap(target.pixels, target.width, target.height, target.strideBytes);
        if (!surface) return;
        // Content drawn during a pass (text rasterising itself) may start a pass of its own.
        const uint32_t* outerTarget = bitmaps.target();
        // These values are restored once the pass has drawn, so an outer pass resumes with its own
        // target and smoothing.
        const bool outerSmooth = painter.forceSmooth();
        bitmaps.setTarget(target.pixels);
        painter.setFrame(frame);
        painter.setForceSmooth(o.smoothing);
        RenderPass pass({bitmaps, rasters, shared, layers, painter, stats, frame}, o.filterScale, o.smoothing);
        if (deferClear) pass.deferClear(flash::display::BitmapData::premultiply(*o.clearColor));
        draw(pass, surface, clipOf(target, o));
        painter.setForceSmooth(outerSmooth);
        bitmaps.setTarget(outerTarget);
        surface.flush();
    }
};

Renderer::Renderer() : m_impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::shared() {
    static Renderer renderer;
    return renderer;
}

// A window with no area gives 0x0 at scale 1. At any other scale the height becomes designHeight
// and the width is scaled to match: for r = 0.5 and a 1920-wide window, the width is lround(960) =
// 960, and it never drops below 1.
FrameSize Renderer::frameSize(int windowWidth, int windowHeight, int designHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, 1};
    const double r = flash::display::Stage::renderScaleFor(windowHeight, designHeight);
    if (r == 1) return {windowWidth, windowHeight, 1};
    return {std::max(1, static_cast<int>(std::lround(windowWidth * r))), designHeight, r};
}

FrameSize Renderer::frameSize(const flash::display::Stage& stage) {
    return frameSize(stage.stageWidth(), stage.stageHeight(), stage.designHeight());
}

// The frame advances before drawing, and the stage colour is given an opaque alpha whatever its
// top byte held.
void Renderer::renderStage(const flash::display::Stage& stage, const RenderTarget& target) {
    nextFrame();
    const FrameSize size = frameSize(stage);
    RenderOptions o;
    o.matrix = flash::geom::Matrix(size.scale, 0, 0, size.scale, 0, 0);
    o.filterScale = size.scale;
    o.clearColor = 0xFF000000u | (stage.color & 0xFFFFFF);
    render(stage, target, o);
}

void Renderer::render(const flash::display::DisplayObject& root, const RenderTarget& target, const RenderOptions& o) {
    m_impl->run(
        target, o,
        [&](RenderPass& pass, const Surface& surface, const IntRect& clip) {
            pass.run(root, surface, o.matrix, o.colorTransform, o.blendMode, clip, o.applyRootTransform,
                     o.targetIsLayer);
        },
        true);
}

void Renderer::renderBitmap(const flash::display::BitmapData& source, const RenderTarget& target,
                            const RenderOptions& o) {
    if (!source.valid()) return;
    // No deferral here, so a clear colour fills the whole target even when wrapTransient yields
    // nothing to draw.
    m_impl->run(target, o, [&](RenderPass& pass, const Surface& surface, const IntRect& clip) {
        auto image = m_impl->bitmaps.wrapTransient(source);
        if (image) pass.runImage(*image, surface, o.matrix, o.colorTransform, o.blendMode, clip, o.targetIsLayer);
    });
}

// Entries unused for more than kMaxUnusedFrames frames, counted from the new frame number, are
// purged.
void Renderer::nextFrame() {
    ++m_impl->frame;
    m_impl->rasters.purge(m_impl->frame, kMaxUnusedFrames);
    m_impl->shared.purge();
    m_impl->bitmaps.purge(m_impl->frame, kMaxUnusedFrames);
}

void Renderer::setCacheBudget(size_t bytes) {
    m_impl->rasters.setBudget(rasterShare(bytes));
    m_impl->bitmaps.setBudget(copyShare(bytes));
}

size_t Renderer::cacheBytes() const { return m_impl->rasters.bytes() + m_impl->bitmaps.bytes(); }

// Unlike nextFrame, this also empties the layer pool.
void Renderer::clearCaches() {
    m_impl->rasters.clear();
    m_impl->shared.clear();
    m_impl->layers.clear();
    m_impl->bitmaps.clear();
}

const RenderStats& Renderer::stats() const { return m_impl->stats; }

void Renderer::setDirectPaths(bool on) { m_impl->painter.setDirectPaths(on); }

void Renderer::setTileWorkers(int workers) { m_impl->painter.setTileWorkers(workers); }

} // namespace platform::render
