#pragma once
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Graphics.h"
#include "platform/render/BitmapSurfaces.h"
#include "platform/render/CachedRaster.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/IntRect.h"
#include "platform/render/LayerPool.h"
#include "platform/render/Renderer.h"
#include "platform/render/RowCompositor.h"
#include "platform/render/Surface.h"

#include <optional>
#include <vector>

namespace platform::render {

struct DirectTarget;

// One walk of a display tree onto a target surface. Objects with filters or a blend mode that
// needs their pixels on their own are rendered into a layer first; everything else is drawn
// straight onto the current layer. Colour transforms run down the tree and are applied by the
// leaves (alpha through cairo's alpha, general ones through fill colours or cached copies).
class RenderPass {
public:
    struct Resources {
        BitmapSurfaces& bitmaps;
        RasterCache& rasters;
        SharedRasters& shared;
        LayerPool& layers;
        GraphicsPainter& painter;
        RenderStats& stats;
        uint64_t frame;
    };

    RenderPass(const Resources& resources, double filterScale, bool smoothing)
        : m_res(resources), m_filterScale(filterScale > 0 && filterScale <= 64 ? filterScale : 1),
          m_smoothing(smoothing) {}

    // Draws root onto target, touching only the pixels inside clip.
    // `targetIsLayer`: the target is a bitmap of its own, which ALPHA and ERASE may cut into.
    void run(const flash::display::DisplayObject& root, const Surface& target, const flash::geom::Matrix& base,
             const flash::geom::ColorTransform& ct, flash::display::BlendMode blend, const IntRect& clip,
             bool applyRootTransform, bool targetIsLayer);
    // Draws one image (pixels -> target through m) the same way.
    void runImage(const Surface& image, const Surface& target, const flash::geom::Matrix& m,
                  const flash::geom::ColorTransform& ct, flash::display::BlendMode blend, const IntRect& clip,
                  bool targetIsLayer);

    // The target is to be filled with this premultiplied colour before anything is drawn on it.
    // The fill waits for the first object drawn: where that is an image without alpha placed 1:1
    // (a scene's backdrop), it would only be painted over, so it is left out there.
    void deferClear(uint32_t premultiplied) { m_pendingClear = premultiplied; }

    // Largest layer or cached raster, in pixels; beyond it only the visible part is rendered.
    static constexpr int64_t kMaxCachedArea = int64_t(2048) * 2048;
    static constexpr int64_t kMaxLayerArea = int64_t(8192) * 8192;

private:
    struct Layer {
        const Surface* surface;
        cairo_t* cr;
        int originX, originY; // device position of the surface's pixel (0, 0)
        IntRect clip;         // device pixels that may change
        bool isGroup;         // a layer of its own (not the target)
        bool fresh;           // a surface made for this layer (see GraphicsPainter::paint)
    };

    void drawObject(const flash::display::DisplayObject& o, const flash::geom::Matrix& parent,
                    const flash::geom::ColorTransform& parentCt, Layer& layer);
    void drawResolved(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                      const flash::geom::ColorTransform& ct, flash::display::BlendMode blend,
                      const flash::filters::FilterList& filters, Layer& layer);
    // An ADD object whose pieces never overlap can be added piece by piece, with no layer.
    bool addsWithoutLayer(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                          const flash::geom::ColorTransform& ct);
    // An ADD group made only of pixels placed on whole pixels (cached shape rasters, bitmaps) under
    // alpha-only transforms is composed row by row, without a layer. False (nothing drawn, no cache
    // touched) for anything else.
    bool addsByRows(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                    const flash::geom::ColorTransform& ct, Layer& layer);
    // Consecutive sibling ADD groups from children[from] that the rows can take, composed in one
    // pass; returns how many children it drew (0: none, children[from] is drawn as usual).
    size_t addSiblingsByRows(const std::vector<flash::display::DisplayObjectPtr>& children, size_t from,
                             const flash::geom::Matrix& parent, const flash::geom::ColorTransform& parentCt,
                             Layer& layer);
    // Adds o's pieces as one more group of the row pass (nothing when the rows cannot take it).
    bool collectRowGroup(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                         const flash::geom::ColorTransform& ct);
    bool collectRowPieces(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                          const flash::geom::ColorTransform& ct, int depth);
    void composeRowGroups(DirectTarget& target);
    void clearRowGroups();
    void drawContent(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                     const flash::geom::ColorTransform& ct, Layer& layer, cairo_operator_t op);
    void drawBitmap(const flash::display::Bitmap& b, const flash::geom::Matrix& m,
                    const flash::geom::ColorTransform& ct, Layer& layer, cairo_operator_t op);
    void drawGraphics(const flash::display::DisplayObject& o, const flash::display::GraphicsData& g,
                      const flash::geom::Matrix& m, const flash::geom::ColorTransform& ct, Layer& layer);
    void drawRasterized(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                        const flash::geom::ColorTransform& ct, Layer& layer);
    void drawFiltered(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                      const flash::geom::ColorTransform& ct, flash::display::BlendMode blend,
                      const flash::filters::FilterList& filters, Layer& layer);
    // Renders `draw(sublayer)` into a layer covering `bounds` and composites it through ct and blend.
    template <class Draw>
    void drawLayer(const flash::geom::Rectangle& bounds, const flash::geom::ColorTransform& ct,
                   flash::display::BlendMode blend, Layer& layer, Draw&& draw);

    void paintOnto(Layer& layer, const Surface& image, const flash::geom::Matrix& imageToDevice, double alpha,
                   bool smooth, cairo_operator_t op);
    // Draws an image with its pixel (0, 0) at device (x, y), under alpha, with a blend mode.
    void composite(Layer& layer, const Surface& image, int x, int y, double alpha, flash::display::BlendMode blend);
    // Draws a bitmap-like image through ct (alpha-only: cairo alpha; general: a transformed copy).
    void drawImage(Layer& layer, const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                   const flash::geom::Matrix& imageToDevice, const flash::geom::ColorTransform& ct, bool smooth,
                   cairo_operator_t op);
    void drawCachedShape(const flash::display::DisplayObject& o, const flash::display::GraphicsData& g,
                         const flash::geom::Matrix& m, const flash::geom::ColorTransform& ct, Layer& layer);

    // Settles a deferred fill before anything is drawn: the pixels `covered` (which the drawing
    // about to happen paints opaque) are left out.
    void settleClear(const Layer& layer, const IntRect& covered);
    // What a bitmap or a drawing paints opaque, each pixel from its bitmap as it is; empty if not so.
    IntRect opaqueCover(const flash::display::Bitmap& b, const flash::geom::Matrix& m,
                        const flash::geom::ColorTransform& ct) const;
    IntRect opaqueCover(const flash::display::GraphicsData& g, const flash::geom::Matrix& m,
                        const flash::geom::ColorTransform& ct) const;
    void fillTargetExcept(const IntRect& covered);

    Resources m_res;
    std::optional<uint32_t> m_pendingClear;
    const Surface* m_target = nullptr;
    std::vector<IntRect> m_pieces; // scratch of addsWithoutLayer
    // Scratch of addsByRows: the pieces, and the cached shapes they come from with their matrix.
    struct PlacedShape {
        CachedRaster* entry;
        uint64_t content;
        flash::geom::Matrix m;
    };
    std::vector<RowCompositor::Piece> m_rowPieces;
    std::vector<RowCompositor::Group> m_rowGroups;
    size_t m_rowGroupStart = 0; // the first piece of the group being collected
    std::vector<PlacedShape> m_rowShapes;
    std::vector<std::shared_ptr<const Surface>> m_rowSurfaces; // held while the pieces are read
    RowCompositor m_rows;
    double m_filterScale;
    bool m_smoothing;
};

} // namespace platform::render
