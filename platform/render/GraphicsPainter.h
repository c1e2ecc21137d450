#pragma once
#include "platform/flash/display/Graphics.h"
#include "platform/flash/geom/ColorTransform.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/CoverageMask.h"
#include "platform/render/DirectTarget.h"
#include "platform/render/IntRect.h"
#include "platform/render/Surface.h"
#include "platform/render/TileQueue.h"
#include "platform/render/TileRasterizer.h"

#include <unordered_map>
#include <vector>

namespace platform::render {

// Paints recorded drawings (fills and tile batches) with cairo. Everything is emitted in device
// space: the caller's context maps device coordinates to its surface, and `m` maps the drawing's
// local space to device space. Colour transforms are folded into fill colours and stops where
// possible, so a shape never needs a copy of its pixels to be tinted.
class GraphicsPainter {
public:
    GraphicsPainter(BitmapSurfaces& bitmaps, RenderStats& stats) : m_bitmaps(bitmaps), m_stats(stats) {}

    void setFrame(uint64_t frame) { m_frame = frame; }
    // Bitmap fills and tiles sample bilinearly even when they ask for nearest pixels.
    void setForceSmooth(bool on) { m_forceSmooth = on; }
    bool forceSmooth() const { return m_forceSmooth; }
    // Off: every tile and image is its own cairo paint (the reference direct paths are checked against).
    void setDirectPaths(bool on) { m_directPaths = on; }
    bool directPaths() const { return m_directPaths; }

    // `freshSurface`: cr draws on a surface made for this drawing (a layer or a raster), which cairo
    // fills by rules of its own while nothing is on it yet; translucent fills then go through cairo
    // as they are, so the pixels stay what they always were.
    void paint(cairo_t* cr, const flash::display::GraphicsData& g, const flash::geom::Matrix& m,
               const flash::geom::ColorTransform& ct, bool freshSurface = false);

    // One fill that is an axis-aligned rectangle (drawn directly: cheaper than any cached raster).
    static bool isSingleRectangle(const flash::display::GraphicsData& g);
    static bool hasTiles(const flash::display::GraphicsData& g);
    // A drawing whose first fill is a bitmap that m scales, turns or skews (sampled, not copied).
    static bool resamplesBitmap(const flash::display::GraphicsData& g, const flash::geom::Matrix& m);
    // For a drawing whose bitmap fill m leaves unscaled: m moved by under half a pixel so the bitmap
    // lands on whole pixels and is copied 1:1, as an unscaled Bitmap is (otherwise m).
    static flash::geom::Matrix pixelAligned(const flash::display::GraphicsData& g, const flash::geom::Matrix& m);

    // The device pixels a drawing paints opaque, each with a pixel of its bitmap as it is, when it
    // is one rectangle filled 1:1 with a bitmap that has no alpha (m as drawGraphics places it).
    static bool opaqueCover(const flash::display::GraphicsData& g, const flash::geom::Matrix& m, IntRect& out);

    // Draws an image whose pixel space maps to device space through imageToDevice, over its own
    // rectangle only. Returns false when the matrix cannot be used.
    // `direct`: an image placed on whole pixels may be written to the target's pixels directly.
    static bool paintImage(cairo_t* cr, cairo_surface_t* image, int width, int height,
                           const flash::geom::Matrix& imageToDevice, double alpha, bool smooth, bool direct = true);
    // Fills the image's area (0, 0, width, height) through imageToDevice with one straight ARGB
    // colour under an extra alpha: what a stretched one-pixel image draws, without sampling it.
    // `direct`: an area on whole pixels may be composited onto the target's pixels directly.
    static bool paintSolid(cairo_t* cr, uint32_t argb, int width, int height, const flash::geom::Matrix& imageToDevice,
                           double alpha, bool direct = true);

    // Device coordinates are kept well inside cairo's fixed-point range.
    static constexpr double kCoordLimit = 4194304.0;

private:
    void fill(cairo_t* cr, const flash::display::FillPath& f, const flash::geom::Matrix& m,
              const flash::geom::ColorTransform& ct, bool freshSurface);
    void tiles(cairo_t* cr, const flash::display::TileBatch& t, const flash::geom::Matrix& m,
               const flash::geom::ColorTransform& ct);
    // Fills the current path with a surface pattern (bitmap fills).
    void fillWithBitmap(cairo_t* cr, const flash::display::FillStyle& s, const flash::geom::Matrix& m,
                        const flash::geom::ColorTransform& ct);
    // A bitmap fill whose rectangle and bitmap sit 1:1 on whole pixels, written straight onto the
    // target's pixels; false when it is not one (nothing drawn).
    bool fillBitmapDirect(cairo_t* cr, const flash::display::FillPath& f, const flash::geom::Matrix& m,
                          const flash::geom::ColorTransform& ct);
    void fillWithGradient(cairo_t* cr, const flash::display::FillStyle& s, const flash::geom::Matrix& m,
                          const flash::geom::ColorTransform& ct);

    BitmapSurfaces& m_bitmaps;
    RenderStats& m_stats;
    CoverageMask m_coverage;
    uint64_t m_frame = 0;
    bool m_forceSmooth = false;
    bool m_directPaths = true;
    DirectTarget m_direct;

    // A tile's pixels as TileRasterizer reads them, kept while the sheet's pixels stay as they
    // were (a sheet's bitmap changes version with every write) and the tile is drawn now and then.
    struct TileKey {
        uint64_t version;
        int x0, y0, x1, y1;
        bool opaque;
        bool operator==(const TileKey&) const = default;
    };
    struct TileKeyHash {
        size_t operator()(const TileKey& k) const;
    };
    struct CachedTile {
        TileRasterizer raster;
        uint64_t lastFrame = 0;
    };
    TileRasterizer& tileRaster(const TileKey& key, const uint32_t* pixels, int strideWords);
    std::unordered_map<TileKey, CachedTile, TileKeyHash> m_tileRasters;
    size_t m_tileBytes = 0;
    uint64_t m_tileSweepFrame = 0;
    std::vector<TileRasterizer*> m_batchTiles; // the current batch's tiles by id
    TileQueue m_tileQueue;                     // the current batch's direct draws

public:
    // How many tiles' pixels are kept for drawing (tests).
    size_t cachedTiles() const { return m_tileRasters.size(); }
    // Threads beside the caller for large tile batches (tests compare 0 with more).
    void setTileWorkers(int workers) { m_tileQueue.setWorkers(workers); }
};

} // namespace platform::render
