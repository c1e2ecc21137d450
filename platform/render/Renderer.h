#pragma once
#include "platform/flash/display/BlendMode.h"
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"
#include "platform/flash/geom/Rectangle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace flash::display {
class BitmapData;
class DisplayObject;
class Stage;
} // namespace flash::display

namespace platform::render {

// Pixels to render into: premultiplied ARGB32 in native byte order, rows strideBytes apart.
struct RenderTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int strideBytes = 0;

    static RenderTarget of(flash::display::BitmapData& bitmap);
    bool valid() const { return pixels && width > 0 && height > 0 && strideBytes >= width * 4; }
};

// The surface a stage is drawn into for a window, and the render scale used for it.
struct FrameSize {
    int width = 0, height = 0;
    double scale = 1;
};

struct RenderOptions {
    // Maps the root's space to target pixels.
    flash::geom::Matrix matrix;
    // Applied on top of every colour transform in the tree.
    flash::geom::ColorTransform colorTransform;
    // How the whole rendering is put onto the target.
    flash::display::BlendMode blendMode = flash::display::BlendMode::NORMAL;
    // Target pixels outside this rectangle are left alone.
    std::optional<flash::geom::Rectangle> clipRect;
    // Bitmaps are sampled bilinearly even when they ask for nearest pixels.
    bool smoothing = false;
    // False draws the root as if untransformed (its matrix, colour transform, blend mode,
    // filters and visibility are ignored), as BitmapData.draw does.
    bool applyRootTransform = true;
    // Filter sizes and distances are multiplied by this (the render scale).
    double filterScale = 1;
    // Straight ARGB the target is filled with first; none keeps what it holds.
    std::optional<uint32_t> clearColor;
    // The target is a bitmap of its own (BitmapData.draw), so ALPHA and ERASE cut into its pixels;
    // on a window frame they draw nothing outside a layer.
    bool targetIsLayer = false;
};

// What the caches did, for tests and measurements.
struct RenderStats {
    uint64_t shapeRasterizations = 0; // vector shapes rasterised into the cache
    uint64_t shapeRasterShares = 0;   // shapes given the raster another object made of the same content
    uint64_t shapeCacheMisses = 0;    // cacheable shapes with no raster to use (drawn from paths or rasterised)
    uint64_t shapeCacheHits = 0;      // cached shape rasters drawn as they are, moved only
    uint64_t shapeResampledHits = 0;  // cached shape rasters drawn at a nearby scale or angle
    uint64_t directShapeDraws = 0;    // shapes drawn straight from their paths
    uint64_t filterRenders = 0;       // filtered objects rendered and filtered anew
    uint64_t filterCacheHits = 0;     // filtered output reused
    uint64_t layerRenders = 0;        // objects composited as a layer for their blend mode
    uint64_t colorCopies = 0;         // colour-transformed bitmap copies made
    uint64_t colorCopyHits = 0;       // colour-transformed bitmap copies reused
    uint64_t bitmapWraps = 0;         // bitmaps wrapped as surfaces anew (first use or changed buffer)
    uint64_t directTiles = 0;         // tiles written straight into the target's pixels
    uint64_t compositedTiles = 0;     // tiles drawn each with a compositor call of their own
    uint64_t directAdds = 0;          // ADD objects added piece by piece instead of through a layer
    uint64_t rowComposedAdds = 0;     // ADD groups composed row by row instead of through a layer
};

// Software renderer of the display list into premultiplied ARGB32 pixels, with caches of vector
// rasters, filter output and colour-transformed bitmaps. Not thread-safe: use it from the thread
// that owns the display list.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer BitmapData.draw uses; backends should use it too so the caches are shared.
    static Renderer& shared();

    // A window taller than the design height is drawn at scale designHeight / windowHeight into a
    // surface designHeight rows high, which the presenter scales up; otherwise at scale 1.
    static FrameSize frameSize(int windowWidth, int windowHeight, int designHeight);
    static FrameSize frameSize(const flash::display::Stage& stage);

    // One frame of the stage, cleared to the stage colour, drawn at the stage's render scale. The
    // target should be frameSize(stage) big; a different size is drawn into and clipped.
    void renderStage(const flash::display::Stage& stage, const RenderTarget& target);
    void render(const flash::display::DisplayObject& root, const RenderTarget& target,
                const RenderOptions& options = {});
    void renderBitmap(const flash::display::BitmapData& source, const RenderTarget& target,
                      const RenderOptions& options = {});

    // Advances the cache clock (renderStage does it): entries unused for kMaxUnusedFrames go.
    void nextFrame();
    static constexpr uint64_t kMaxUnusedFrames = 120;

    void setCacheBudget(size_t bytes);
    size_t cacheBytes() const;
    // Drops every cached raster and copy (the hook for a full collection).
    void clearCaches();

    const RenderStats& stats() const;

    // Off: every tile and image is drawn with a cairo call of its own and every ADD object through
    // a layer: the slow general paths the direct ones are checked against.
    void setDirectPaths(bool on);
    // Threads beside the caller that draw large tile batches in bands of rows (0: none; the pixels
    // are the same either way).
    void setTileWorkers(int workers);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform::render
