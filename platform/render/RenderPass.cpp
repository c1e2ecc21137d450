/*
 * Draws a display-object tree onto a cairo target, choosing for each object between direct cairo
 * drawing, cached rasters, temporary layers and row-by-row composition. run and runImage set up a
 * Layer clipped to the target. drawObject folds in each object's colour transform and matrix, and
 * drawResolved chooses filters, a layer or direct drawing from the blend mode. Shapes go through
 * drawCachedShape, which keeps one raster per object in m_res.rasters, and a filtered object is
 * rendered once into a cached layer. The background fill in m_pendingClear is deferred until the
 * first drawing, so it can skip an area that an opaque first piece covers.
 */
#include "platform/render/RenderPass.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/BlendCompositor.h"
#include "platform/render/ContentSignature.h"
#include "platform/render/DirectTarget.h"
#include "platform/render/FilterProcessor.h"
#include "platform/render/NodeContent.h"
#include "platform/render/PixelTransform.h"
#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
using flash::display::BlendMode;
using flash::display::DisplayKind;

flash::geom::Matrix translation(double x, double y) { return flash::geom::Matrix(1, 0, 0, 1, x, y); }

// Compares only the 2x2 part, exactly. The translations may differ.
bool sameLinear(const flash::geom::Matrix& a, const flash::geom::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

// A raster made at `made` still looks right at `now` when they differ by a small scale or turn.
bool closeLinear(const flash::geom::Matrix& made, const flash::geom::Matrix& now) {
    flash::geom::Matrix linear(made.a, made.b, made.c, made.d, 0, 0);
    bool ok = false;
    // r maps the raster's linear space onto the current one and must stay within 1/16 of the
    // identity. A raster made at scale 1 and now drawn at 1.05 gives r.a = 1.05 and is accepted;
    // at 1.1 it is refused. A singular raster matrix is refused.
    const flash::geom::Matrix inv = linear.inverted(&ok);
    if (!ok) return false;
    const flash::geom::Matrix r = flash::geom::Matrix(now.a, now.b, now.c, now.d, 0, 0) * inv;
    constexpr double tol = 1.0 / 16;
    return std::abs(r.a - 1) < tol && std::abs(r.d - 1) < tol && std::abs(r.b) < tol && std::abs(r.c) < tol;
}

// Rounds to the nearest whole pixel, then keeps it inside IntRect's coordinate range.
int roundCoord(double v) { return IntRect::clampCoord(std::round(v)); }

bool hasAnyFilter(const flash::filters::FilterList& list) {
    for (const auto& f : list)
        if (f) return true;
    return false;
}

// Flash snaps an unscaled, unrotated bitmap to whole pixels (AUTO), or any bitmap's position (ALWAYS).
flash::geom::Matrix snapped(const flash::geom::Matrix& m, flash::display::PixelSnapping snapping) {
    if (snapping == flash::display::PixelSnapping::NEVER) return m;
    flash::geom::Matrix r = m;
    if (snapping == flash::display::PixelSnapping::AUTO) {
        constexpr double eps = 1e-3;
        // AUTO snaps only when there is no skew and both scales are within 0.001 of 1, and it then
        // makes them exactly 1. For example, a = 1.0004 with tx = 10.6 becomes a = 1 with tx = 11.
        if (m.b != 0 || m.c != 0 || std::abs(m.a - 1) > eps || std::abs(m.d - 1) > eps) return m;
        r.a = r.d = 1;
    }
    // ALWAYS reaches here with its scale kept and only the translation rounded.
    r.tx = std::round(r.tx);
    r.ty = std::round(r.ty);
    return r;
}

// A layer's own cairo context, mapping device coordinates onto the layer surface.
struct LayerContext {
    Surface surface;
    Context cr;
    LayerContext(Surface s, int originX, int originY) : surface(std::move(s)), cr(surface) {
        // Device pixel (originX, originY) lands on the layer surface's pixel (0, 0), so callers
        // keep drawing in device coordinates.
        cairo_translate(cr, -originX, -originY);
    }
};
} // namespace

// Draws into a pooled surface that covers the bounds plus a one-pixel margin for antialiased
// edges, limited to the parent clip. It then applies ct to that surface and composites the surface
// with the blend mode. An alpha-only ct becomes the compositing alpha instead of a pass over the
// pixels.
template <class Draw>
void RenderPass::drawLayer(const flash::geom::Rectangle& bounds, const flash::geom::ColorTransform& ct, BlendMode blend,
                           Layer& layer, Draw&& draw) {
    // The layer is not an opaque cover, so the pending background is filled in full before
    // anything is composited over it.
    settleClear(layer, {});
    const IntRect region = IntRect::covering(bounds).inflate(1, 1, 1, 1).intersect(layer.clip);
    if (region.empty()) return;
    LayerPool::Lease lease = m_res.layers.acquire(region.width(), region.height());
    LayerContext lc(std::move(lease.surface), region.x0, region.y0);
    // If no surface could be had, nothing is drawn.
    if (!lc.surface) return;
    Layer sub{&lc.surface, lc.cr, region.x0, region.y0, region, true, true};
    draw(sub);
    double alpha = 1;
    if (PixelTransform::alphaOnly(ct))
        alpha = PixelTransform::clampedAlpha(ct);
    else
        PixelTransform::applyInPlace(lc.surface, ct);
    ++m_res.stats.layerRenders;
    composite(layer, lc.surface, region.x0, region.y0, alpha, blend);
}

// With applyRootTransform, the root's own matrix, colour transform, blend mode and filters apply
// through drawObject. Otherwise base is the root's whole matrix, and the root's filters are
// dropped. m_target is recorded so the deferred background fill knows which surface to fill.
void RenderPass::run(const flash::display::DisplayObject& root, const Surface& target, const flash::geom::Matrix& base,
                     const flash::geom::ColorTransform& ct, BlendMode blend, const IntRect& clip,
                     bool applyRootTransform, bool targetIsLayer) {
    const IntRect area = clip.intersect({0, 0, target.width(), target.height()});
    if (area.empty()) return;
    Context cr(target);
    cairo_rectangle(cr, area.x0, area.y0, area.width(), area.height());
    cairo_clip(cr);
    Layer layer{&target, cr, 0, 0, area, targetIsLayer, false};
    m_target = &target;
    if (applyRootTransform) {
        drawObject(root, base, ct, layer);
    } else {
        // The root as if untransformed; the caller's blend mode and colour transform stand in for its own.
        static const flash::filters::FilterList none;
        if (!PixelTransform::invisible(ct)) drawResolved(root, base, ct, blend, none, layer);
    }
    if (m_pendingClear) fillTargetExcept({}); // nothing was drawn
    // A cairo error is only reported through trace; the caller is not told.
    if (!cr.ok())
        flash::utils::trace(std::string("renderer: drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
}

namespace {
// An identity linear part with integral offsets inside IntRect::kLimit, so the int casts in
// opaqueCover stay in range.
bool unitTranslation(const flash::geom::Matrix& d) {
    return d.a == 1 && d.d == 1 && d.b == 0 && d.c == 0 && d.tx == std::floor(d.tx) && d.ty == std::floor(d.ty) &&
           std::abs(d.tx) < IntRect::kLimit && std::abs(d.ty) < IntRect::kLimit;
}

// The colour transform leaves pixels unchanged: only the alpha multiplier is set, and it clamps to
// 1.
bool drawnAsItIs(const flash::geom::ColorTransform& ct) {
    return PixelTransform::alphaOnly(ct) && PixelTransform::clampedAlpha(ct) >= 1;
}
} // namespace

// The device rectangle that a bitmap fills with opaque pixels, or an empty one when that cannot be
// promised. It requires an unchanged colour transform, a non-transparent bitmap and a 1:1
// placement on whole pixels. A bitmap whose data is the one being drawn into is left out.
IntRect RenderPass::opaqueCover(const flash::display::Bitmap& b, const flash::geom::Matrix& m,
                                const flash::geom::ColorTransform& ct) const {
    // As drawBitmap places it; a one-pixel bitmap is filled as a colour instead.
    const auto& data = b.bitmapData();
    const flash::geom::Matrix d = snapped(m, b.pixelSnapping());
    if (!drawnAsItIs(ct) || !data || !data->valid() || data->transparent() || data->width() * data->height() <= 1 ||
        data->data() == m_res.bitmaps.target() || !unitTranslation(d))
        return {};
    return {int(d.tx), int(d.ty), int(d.tx) + data->width(), int(d.ty) + data->height()};
}

// A rectangle counts only when it is a single untiled fill that is not resampled, placed as
// GraphicsPainter::pixelAligned places it. GraphicsPainter::opaqueCover decides whether that
// placement covers its pixels opaquely.
IntRect RenderPass::opaqueCover(const flash::display::GraphicsData& g, const flash::geom::Matrix& m,
                                const flash::geom::ColorTransform& ct) const {
    // As drawGraphics paints a rectangle directly.
    IntRect covered;
    if (!drawnAsItIs(ct) || GraphicsPainter::hasTiles(g) || !GraphicsPainter::isSingleRectangle(g) ||
        GraphicsPainter::resamplesBitmap(g, m) ||
        !GraphicsPainter::opaqueCover(g, GraphicsPainter::pixelAligned(g, m), covered))
        return {};
    const auto& fill = std::get<flash::display::FillPath>(g.items[0]);
    return fill.style.bitmap->data() == m_res.bitmaps.target() ? IntRect{} : covered;
}

// Callers that cannot promise opaque cover pass an empty rectangle. Inside a group layer nothing
// is left out, because the covering piece lands in the layer rather than on the target.
void RenderPass::settleClear(const Layer& layer, const IntRect& covered) {
    if (m_pendingClear) fillTargetExcept(layer.isGroup ? IntRect{} : covered.intersect(layer.clip));
}

// Fills the pending background colour over the whole target except the covered rectangle. The
// pending value is cleared first, so the fill happens at most once per pass. Rows outside covered
// are filled whole. Rows inside it are filled left and right of it: at width 100 with covered x
// from 10 to 90, columns 0 to 9 and 90 to 99 are filled.
void RenderPass::fillTargetExcept(const IntRect& covered) {
    if (!m_pendingClear || !m_target) return;
    const uint32_t colour = *m_pendingClear;
    m_pendingClear.reset();
    const Surface& t = *m_target;
    // Raw pixels are written, so cairo is flushed before and told afterwards through markDirty.
    t.flush();
    for (int y = 0; y < t.height(); ++y) {
        uint32_t* row = t.row(y);
        if (y < covered.y0 || y >= covered.y1) {
            std::fill_n(row, t.width(), colour);
        } else {
            std::fill_n(row, std::max(0, covered.x0), colour);
            if (covered.x1 < t.width())
                std::fill_n(row + std::max(0, covered.x1), t.width() - std::max(0, covered.x1), colour);
        }
    }
    t.markDirty();
}

// Draws one surface through m. A blend that needs a layer backdrop draws nothing unless the target
// is a layer. A blend needing pixel code goes through drawLayer: the image is painted unchanged,
// and drawLayer applies ct and the blend. Any other blend paints directly with its cairo operator.
void RenderPass::runImage(const Surface& image, const Surface& target, const flash::geom::Matrix& m,
                          const flash::geom::ColorTransform& ct, BlendMode blend, const IntRect& clip,
                          bool targetIsLayer) {
    const IntRect area = clip.intersect({0, 0, target.width(), target.height()});
    if (area.empty() || !image || !m.isFinite() || m.determinant() == 0 || PixelTransform::invisible(ct)) return;
    if (BlendCompositor::needsLayerBackdrop(blend) && !targetIsLayer) return;
    Context cr(target);
    cairo_rectangle(cr, area.x0, area.y0, area.width(), area.height());
    cairo_clip(cr);
    Layer layer{&target, cr, 0, 0, area, targetIsLayer, false};
    const flash::geom::Rectangle bounds = m.transformRect({0, 0, double(image.width()), double(image.height())});
    auto paint = [&](Layer& into, const flash::geom::ColorTransform& withCt, cairo_operator_t op) {
        if (PixelTransform::alphaOnly(withCt)) {
            paintOnto(into, image, m, PixelTransform::clampedAlpha(withCt), m_smoothing, op);
        } else if (const Surface tinted = PixelTransform::copy(image, withCt)) {
            paintOnto(into, tinted, m, 1.0, m_smoothing, op);
        }
    };
    if (BlendCompositor::needsPixelCode(blend))
        drawLayer(bounds, ct, blend, layer,
                  [&](Layer& sub) { paint(sub, flash::geom::ColorTransform(), CAIRO_OPERATOR_OVER); });
    else
        paint(layer, ct, BlendCompositor::cairoOperator(blend));
}

// The parent's colour transform is concatenated with the child's, and the child matrix is applied
// before the parent's. An invisible result prunes the whole subtree.
void RenderPass::drawObject(const flash::display::DisplayObject& o, const flash::geom::Matrix& parent,
                            const flash::geom::ColorTransform& parentCt, Layer& layer) {
    if (!o.visible()) return;
    flash::geom::ColorTransform ct = parentCt;
    ct.concat(o.colorTransform());
    if (PixelTransform::invisible(ct)) return; // nothing below can show
    drawResolved(o, o.matrix() * parent, ct, o.blendMode(), o.filtersView(), layer);
}

// Filters take precedence over every blend path. After them the cheapest fitting path is chosen:
// plain drawing, a cairo operator for a bitmap, adding without a layer, adding by rows, and last a
// temporary layer.
void RenderPass::drawResolved(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                              const flash::geom::ColorTransform& ct, BlendMode blend,
                              const flash::filters::FilterList& filters, Layer& layer) {
    // A collapsed or broken matrix has no area to draw into.
    if (!m.isFinite() || m.determinant() == 0) return;
    if (hasAnyFilter(filters)) {
        if (BlendCompositor::needsLayerBackdrop(blend) && !layer.isGroup) return;
        drawFiltered(o, m, ct, blend, filters, layer);
        return;
    }
    const bool image = o.kind() == DisplayKind::Bitmap;
    // A bitmap is a single paint, so LAYER draws it exactly as NORMAL does.
    if (blend == BlendMode::NORMAL || (blend == BlendMode::LAYER && image)) {
        drawContent(o, m, ct, layer, CAIRO_OPERATOR_OVER);
    } else if (image && !BlendCompositor::needsPixelCode(blend)) {
        // One image needs no layer: cairo blends it directly.
        drawContent(o, m, ct, layer, BlendCompositor::cairoOperator(blend));
    } else if (blend == BlendMode::ADD && m_res.painter.directPaths() && addsWithoutLayer(o, m, ct)) {
        // Pieces that never overlap add up to what their layer would add.
        cairo_save(layer.cr);
        cairo_set_operator(layer.cr, CAIRO_OPERATOR_ADD);
        drawContent(o, m, ct, layer, CAIRO_OPERATOR_ADD);
        cairo_restore(layer.cr);
        ++m_res.stats.directAdds;
    } else if (blend == BlendMode::ADD && m_res.painter.directPaths() && addsByRows(o, m, ct, layer)) {
        // Composed row by row.
    } else {
        // ALPHA and ERASE only cut into an enclosing layer; at the top they draw nothing.
        if (BlendCompositor::needsLayerBackdrop(blend) && !layer.isGroup) return;
        // The content draws with an identity transform because drawLayer applies ct to the whole
        // layer.
        drawLayer(o.boundsIn(m), ct, blend, layer,
                  [&](Layer& sub) { drawContent(o, m, flash::geom::ColorTransform(), sub, CAIRO_OPERATOR_OVER); });
    }
}

namespace {
// The device rectangles an object's subtree paints into, one per piece that paints each of its
// pixels once (a bitmap, or one fill of a drawing), as drawContent walks it. False when the subtree
// holds anything else (tiles, several fills, text, filters, blend modes) or too many pieces.
bool collectPieces(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                   const flash::geom::ColorTransform& ct, std::vector<IntRect>& pieces, int depth) {
    // The 64-piece and 16-level limits bound the walk and the pairwise overlap test in
    // addsWithoutLayer, which makes at most 64 * 63 / 2 = 2016 comparisons.
    constexpr size_t kMaxPieces = 64;
    if (depth > 16) return false;
    if (o.kind() == DisplayKind::Bitmap) {
        // A bitmap ends the descent. Its rectangle grows by one pixel so antialiased edges count
        // as overlap.
        pieces.push_back(IntRect::covering(o.boundsIn(m)).inflate(1, 1, 1, 1));
        return pieces.size() <= kMaxPieces;
    }
    // Any other kind of object refuses.
    if (o.kind() != DisplayKind::Shape && o.kind() != DisplayKind::Container) return false;
    if (const flash::display::Graphics* g = NodeContent::graphicsOf(o); g && !g->data()->empty()) {
        const auto& items = g->data()->items;
        // A drawing with more than one item might paint some pixels twice, so it refuses.
        if (items.size() != 1 || GraphicsPainter::hasTiles(*g->data())) return false;
        pieces.push_back(IntRect::covering(g->data()->boundsIn(m)).inflate(1, 1, 1, 1));
        if (pieces.size() > kMaxPieces) return false;
    }
    if (const flash::display::DisplayObjectContainer* c = NodeContent::containerOf(o)) {
        for (const auto& child : c->children()) {
            if (!child || !child->visible()) continue;
            flash::geom::ColorTransform childCt = ct;
            childCt.concat(child->colorTransform());
            if (PixelTransform::invisible(childCt)) continue;
            // Only NORMAL and LAYER children are accepted. Hidden, invisible and collapsed
            // children paint nothing and are skipped.
            if (child->blendMode() != BlendMode::NORMAL && child->blendMode() != BlendMode::LAYER) return false;
            if (hasAnyFilter(child->filtersView())) return false;
            const flash::geom::Matrix cm = child->matrix() * m;
            if (!cm.isFinite() || cm.determinant() == 0) continue;
            if (!collectPieces(*child, cm, childCt, pieces, depth + 1)) return false;
        }
    }
    return true;
}
} // namespace

// True when every piece of the subtree lands on pixels that no other piece touches. Adding each
// piece straight onto the target then equals adding their layer. m_pieces is reused across calls.
bool RenderPass::addsWithoutLayer(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                                  const flash::geom::ColorTransform& ct) {
    // Offsets would tint the layer's empty pixels too; multipliers act on each piece alike.
    if (ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0 || ct.alphaOffset != 0) return false;
    std::vector<IntRect>& pieces = m_pieces;
    pieces.clear();
    if (!collectPieces(o, m, ct, pieces, 0)) return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (!pieces[i].intersect(pieces[j]).empty()) return false;
    return true;
}

// Gathers pieces for RowCompositor: bitmaps and cached shape rasters that drawContent would place
// 1:1 on whole pixels. m_rowGroupStart marks where the current group's pieces begin, so the
// 64-piece cap applies to each group.
bool RenderPass::collectRowPieces(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                                  const flash::geom::ColorTransform& ct, int depth) {
    // The same walk as drawContent, taking only what it would place 1:1 on whole pixels.
    constexpr size_t kMaxPieces = 64;
    if (depth > 16 || m_rowPieces.size() - m_rowGroupStart >= kMaxPieces) return false;
    auto place = [&](const std::shared_ptr<const Surface>& pixels, int x, int y) {
        // Alpha comes from this level's ct and is converted by TileRasterizer::factorOf. An RGB24
        // surface is marked opaque.
        const double alpha = PixelTransform::clampedAlpha(ct);
        RowCompositor::Piece piece;
        piece.pixels = pixels->pixels();
        piece.strideWords = pixels->strideWords();
        piece.rect = {x, y, IntRect::sat(int64_t(x) + pixels->width()), IntRect::sat(int64_t(y) + pixels->height())};
        piece.alpha = TileRasterizer::factorOf(alpha);
        piece.opaque = cairo_image_surface_get_format(pixels->get()) == CAIRO_FORMAT_RGB24;
        m_rowPieces.push_back(piece);
        // Keeps the surface alive until composeRowGroups has read the raw pixels of the piece.
        m_rowSurfaces.push_back(pixels);
    };
    auto onWholePixels = [](const flash::geom::Matrix& d) {
        return d.a == 1 && d.b == 0 && d.c == 0 && d.d == 1 && d.tx == std::floor(d.tx) && d.ty == std::floor(d.ty) &&
               std::abs(d.tx) < IntRect::kLimit && std::abs(d.ty) < IntRect::kLimit;
    };
    if (!PixelTransform::alphaOnly(ct)) return false;
    if (o.kind() == DisplayKind::Bitmap) {
        const auto& b = static_cast<const flash::display::Bitmap&>(o);
        const auto& data = b.bitmapData();
        // An invalid bitmap draws nothing, so it is accepted without a piece.
        if (!data || !data->valid()) return true;
        if (data->width() == 1 && data->height() == 1) return false; // drawn as a solid fill
        const flash::geom::Matrix d = snapped(m, b.pixelSnapping());
        if (!onWholePixels(d)) return false;
        auto surface = m_res.bitmaps.wrap(data, m_res.frame);
        // Only an image surface gives a pixel pointer to read.
        if (!surface || !*surface || cairo_surface_get_type(surface->get()) != CAIRO_SURFACE_TYPE_IMAGE) return false;
        surface->flush();
        place(surface, int(d.tx), int(d.ty));
        return true;
    }
    if (o.kind() != DisplayKind::Shape && o.kind() != DisplayKind::Container) return false;
    if (const flash::display::Graphics* g = NodeContent::graphicsOf(o); g && !g->data()->empty()) {
        const flash::display::GraphicsData& data = *g->data();
        // Only a shape drawCachedShape would place as its raster stands.
        if (GraphicsPainter::hasTiles(data) ||
            (GraphicsPainter::isSingleRectangle(data) && !GraphicsPainter::resamplesBitmap(data, m)))
            return false;
        // This must match the signature drawCachedShape uses, including m_smoothing, or the raster
        // is not the one it would place.
        const uint64_t content = ContentSignature::mix(ContentSignature::ofGraphics(data), uint64_t(m_smoothing));
        auto entry = m_res.rasters.find({o.serial(), RasterPurpose::Shape}, m_res.frame);
        // Only an existing raster of this content with exactly this linear part is taken, which is
        // the case drawCachedShape places whole.
        if (!entry || !entry->has() || entry->content != content || !sameLinear(m, entry->device) ||
            entry->surface->get() == nullptr ||
            cairo_image_surface_get_format(entry->surface->get()) != CAIRO_FORMAT_ARGB32)
            return false;
        // Recorded so composeRowGroups can note the cache use as drawCachedShape would.
        m_rowShapes.push_back({entry.get(), content, m});
        // The same placing as drawCachedShape's Place. With originX 100, device.tx 10.2 and m.tx
        // 15.7, x = 100 + round(5.5) = 106.
        const int x = IntRect::sat(int64_t(entry->originX) + int64_t(std::round(m.tx - entry->device.tx)));
        const int y = IntRect::sat(int64_t(entry->originY) + int64_t(std::round(m.ty - entry->device.ty)));
        entry->surface->flush();
        // The aliasing pointer keeps the cache entry alive while pointing at its surface.
        place(std::shared_ptr<const Surface>(entry, entry->surface.get()), x, y);
    }
    // Content that drawRasterized would draw for a non-shape object cannot be placed row by row,
    // so the group refuses.
    if (o.kind() != DisplayKind::Shape) {
        flash::geom::Matrix placement;
        if (o.rasterizedContent(std::hypot(m.a, m.b), std::hypot(m.c, m.d), placement)) return false;
    }
    if (const flash::display::DisplayObjectContainer* c = NodeContent::containerOf(o)) {
        for (const auto& child : c->children()) {
            if (!child || !child->visible()) continue;
            flash::geom::ColorTransform childCt = ct;
            childCt.concat(child->colorTransform());
            if (PixelTransform::invisible(childCt)) continue;
            // Unlike collectPieces, LAYER children are refused here too.
            if (child->blendMode() != BlendMode::NORMAL || hasAnyFilter(child->filtersView())) return false;
            const flash::geom::Matrix cm = child->matrix() * m;
            if (!cm.isFinite() || cm.determinant() == 0) continue;
            if (!collectRowPieces(*child, cm, childCt, depth + 1)) return false;
        }
    }
    return true;
}

void RenderPass::clearRowGroups() {
    m_rowPieces.clear();
    m_rowShapes.clear();
    m_rowSurfaces.clear();
    m_rowGroups.clear();
    m_rowGroupStart = 0;
}

// Collects one ADD group. Its pieces are gathered with an identity transform, because the group's
// own alpha goes to the group. If the group is refused, the three vectors are cut back to their
// sizes on entry, so groups collected earlier stay intact.
bool RenderPass::collectRowGroup(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                                 const flash::geom::ColorTransform& ct) {
    if (!PixelTransform::alphaOnly(ct)) return false;
    const size_t pieces = m_rowPieces.size(), shapes = m_rowShapes.size(), surfaces = m_rowSurfaces.size();
    m_rowGroupStart = pieces;
    if (!collectRowPieces(o, m, flash::geom::ColorTransform(), 0)) {
        m_rowPieces.resize(pieces);
        m_rowShapes.resize(shapes);
        m_rowSurfaces.resize(surfaces);
        return false;
    }
    // What the layer would cover: its pixels outside stay clear and add nothing.
    m_rowGroups.push_back({pieces, m_rowPieces.size() - pieces,
                           TileRasterizer::factorOf(PixelTransform::clampedAlpha(ct)),
                           IntRect::covering(o.boundsIn(m)).inflate(1, 1, 1, 1)});
    return true;
}

// Before composing, it records each cache use and moves pieces and group areas from layer device
// coordinates into the target's pixel space by target.dx and target.dy. addGroups then runs once
// for each clip rectangle, between begin and end. Everything collected is cleared at the end, so
// the next collection starts empty.
void RenderPass::composeRowGroups(DirectTarget& target) {
    // The cache learns of each use as drawCachedShape's placing tells it.
    for (const PlacedShape& s : m_rowShapes) {
        s.entry->used = true;
        s.entry->lastContent = s.content;
        s.entry->lastDevice = s.m;
        ++m_res.stats.shapeCacheHits;
    }
    for (RowCompositor::Piece& p : m_rowPieces) p.rect = p.rect.offset(target.dx, target.dy);
    for (RowCompositor::Group& g : m_rowGroups) g.area = g.area.offset(target.dx, target.dy);
    m_res.stats.rowComposedAdds += m_rowGroups.size();
    target.begin();
    for (const IntRect& clip : target.clips)
        m_rows.addGroups(target.pixels, target.strideWords, clip, m_rowPieces, m_rowGroups);
    target.end();
    clearRowGroups();
}

// Draws one ADD group straight into the target's pixels. It refuses if the colour transform is not
// alpha-only, if attach fails, if target.add is set, or if the group cannot be collected.
bool RenderPass::addsByRows(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                            const flash::geom::ColorTransform& ct, Layer& layer) {
    if (!PixelTransform::alphaOnly(ct)) return false;
    // The rows add onto the target's pixels, so its background must be there first.
    settleClear(layer, {});
    DirectTarget target;
    if (!target.attach(layer.cr) || target.add) return false;
    clearRowGroups();
    // A refused group leaves nothing collected; a composed one clears what it used.
    if (!collectRowGroup(o, m, ct)) return false;
    composeRowGroups(target);
    return true;
}

// Composes a run of consecutive sibling ADD groups in one pass and returns how many children it
// consumed from `from`. A return of 0 means the caller draws children[from] itself. Children that
// draw nothing count as consumed. With [fogA (ADD), hidden, fogB (ADD), sprite] and from = 0, it
// returns 3.
size_t RenderPass::addSiblingsByRows(const std::vector<flash::display::DisplayObjectPtr>& children, size_t from,
                                     const flash::geom::Matrix& parent, const flash::geom::ColorTransform& parentCt,
                                     Layer& layer) {
    // An ADD group as drawResolved would hand to addsByRows, as far as can be told without its pieces.
    auto addedGroup = [](const flash::display::DisplayObject& c) {
        return c.blendMode() == BlendMode::ADD && c.kind() != DisplayKind::Bitmap && !hasAnyFilter(c.filtersView());
    };
    if (!m_res.painter.directPaths() || !addedGroup(*children[from])) return 0;
    // Settled even when nothing is then composed; the fill has to happen before any later drawing
    // anyway.
    settleClear(layer, {});
    DirectTarget target;
    if (!target.attach(layer.cr) || target.add) return 0;
    clearRowGroups();
    size_t i = from;
    for (; i < children.size(); ++i) {
        const flash::display::DisplayObject* c = children[i].get();
        if (!c || !c->visible()) continue; // draws nothing
        flash::geom::ColorTransform ct = parentCt;
        ct.concat(c->colorTransform());
        if (PixelTransform::invisible(ct)) continue;
        if (!addedGroup(*c)) break;
        const flash::geom::Matrix m = c->matrix() * parent;
        if (!m.isFinite() || m.determinant() == 0) continue;
        // Whatever drawResolved would draw another way is left to it.
        if (addsWithoutLayer(*c, m, ct) || !collectRowGroup(*c, m, ct)) break;
    }
    // Nothing was collected, for example when the first group was refused, so the caller draws the
    // child normally.
    if (m_rowGroups.empty()) {
        clearRowGroups();
        return 0;
    }
    composeRowGroups(target);
    return i - from;
}

// Draws in painter's order: a bitmap alone; otherwise the graphics, then any rasterized content of
// a non-shape, then the children in order. op reaches only bitmaps, and other content draws with
// the context's current operator.
void RenderPass::drawContent(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                             const flash::geom::ColorTransform& ct, Layer& layer, cairo_operator_t op) {
    if (o.kind() == DisplayKind::Bitmap) {
        drawBitmap(static_cast<const flash::display::Bitmap&>(o), m, ct, layer, op);
        return;
    }
    if (const flash::display::Graphics* g = NodeContent::graphicsOf(o)) drawGraphics(o, *g->data(), m, ct, layer);
    if (o.kind() != DisplayKind::Shape) drawRasterized(o, m, ct, layer);
    if (const flash::display::DisplayObjectContainer* c = NodeContent::containerOf(o)) {
        const auto& children = c->children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (!children[i]) continue;
            // Sibling ADD groups (a scene's fogs) are added in one pass down the rows.
            if (const size_t taken = addSiblingsByRows(children, i, m, ct, layer)) {
                // Together with the loop's ++i, this skips every child that addSiblingsByRows
                // consumed.
                i += taken - 1;
                continue;
            }
            drawObject(*children[i], m, ct, layer);
        }
    }
}

void RenderPass::drawImage(Layer& layer, const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                           const flash::geom::Matrix& imageToDevice, const flash::geom::ColorTransform& ct, bool smooth,
                           cairo_operator_t op) {
    // An invalid bitmap, one outside the clip, or one with zero alpha draws nothing.
    if (!bitmap || !bitmap->valid()) return;
    const IntRect where = IntRect::covering(imageToDevice.transformRect(bitmap->rect()));
    if (where.intersect(layer.clip).empty()) return;
    const bool alphaOnly = PixelTransform::alphaOnly(ct);
    const double alpha = alphaOnly ? PixelTransform::clampedAlpha(ct) : 1.0;
    if (!(alpha > 0)) return;
    // An alpha-only transform draws the wrapped bitmap under an alpha. Any other transform draws a
    // transformed copy from the bitmap cache.
    auto surface =
        alphaOnly ? m_res.bitmaps.wrap(bitmap, m_res.frame) : m_res.bitmaps.transformed(bitmap, ct, m_res.frame);
    if (!surface) return;
    // Smoothing applies when either the bitmap asks for it or the pass sets m_smoothing.
    paintOnto(layer, *surface, imageToDevice, alpha, smooth || m_smoothing, op);
}

void RenderPass::paintOnto(Layer& layer, const Surface& image, const flash::geom::Matrix& imageToDevice, double alpha,
                           bool smooth, cairo_operator_t op) {
    // The operator is changed inside save and restore only when it is not OVER, so the context's
    // operator is the same afterwards.
    if (op != CAIRO_OPERATOR_OVER) {
        cairo_save(layer.cr);
        cairo_set_operator(layer.cr, op);
    }
    GraphicsPainter::paintImage(layer.cr, image.get(), image.width(), image.height(), imageToDevice, alpha, smooth,
                                m_res.painter.directPaths());
    if (op != CAIRO_OPERATOR_OVER) cairo_restore(layer.cr);
}

void RenderPass::drawBitmap(const flash::display::Bitmap& b, const flash::geom::Matrix& m,
                            const flash::geom::ColorTransform& ct, Layer& layer, cairo_operator_t op) {
    // Only an OVER paint can count as covering the background.
    if (m_pendingClear) settleClear(layer, op == CAIRO_OPERATOR_OVER ? opaqueCover(b, m, ct) : IntRect{});
    const auto& data = b.bitmapData();
    // A one-pixel bitmap stretched over an area (a blocker, a dimmed background) is one colour:
    // filled as such it costs a plain fill, and a transparent one costs nothing, instead of
    // sampling the pixel across the whole area.
    if (data && data->width() == 1 && data->height() == 1 && op == CAIRO_OPERATOR_OVER &&
        PixelTransform::alphaOnly(ct)) {
        const flash::geom::Matrix toDevice = snapped(m, b.pixelSnapping());
        const uint32_t argb = data->getPixel32(0, 0);
        // A transparent pixel, or an area outside the clip, draws nothing.
        if ((argb >> 24) == 0 || IntRect::covering(toDevice.transformRect(data->rect())).intersect(layer.clip).empty())
            return;
        // A 1x1 colour mapped through toDevice covers the same stretched area that the bitmap
        // would.
        GraphicsPainter::paintSolid(layer.cr, argb, 1, 1, toDevice, PixelTransform::clampedAlpha(ct),
                                    m_res.painter.directPaths());
        return;
    }
    drawImage(layer, data, snapped(m, b.pixelSnapping()), ct, b.smoothing(), op);
}

// The rasterized content is requested at the scales of m's columns, hypot(a, b) and hypot(c, d).
// placement maps the raster into object space before m.
void RenderPass::drawRasterized(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                                const flash::geom::ColorTransform& ct, Layer& layer) {
    flash::geom::Matrix placement;
    const auto bitmap = o.rasterizedContent(std::hypot(m.a, m.b), std::hypot(m.c, m.d), placement);
    if (!bitmap) return;
    // The raster is not known to be opaque, so the background is filled in full first.
    settleClear(layer, {});
    // Content made at device scale lands on whole pixels, 1:1; anything else is resampled smoothly.
    drawImage(layer, bitmap, snapped(placement * m, flash::display::PixelSnapping::AUTO), ct, true,
              CAIRO_OPERATOR_OVER);
}

void RenderPass::drawGraphics(const flash::display::DisplayObject& o, const flash::display::GraphicsData& g,
                              const flash::geom::Matrix& m, const flash::geom::ColorTransform& ct, Layer& layer) {
    if (g.empty()) return;
    if (m_pendingClear)
        settleClear(layer, cairo_get_operator(layer.cr) == CAIRO_OPERATOR_OVER ? opaqueCover(g, m, ct) : IntRect{});
    // Tiles change nearly every frame and a rectangle is cheaper to fill than to cache, unless
    // its bitmap is scaled or turned: resampling it every frame costs far more than placing a
    // raster made at device scale.
    if (!GraphicsPainter::hasTiles(g) &&
        (!GraphicsPainter::isSingleRectangle(g) || GraphicsPainter::resamplesBitmap(g, m))) {
        drawCachedShape(o, g, m, ct, layer);
        return;
    }
    // A container placed on part of a pixel (the game's, centred in the window) would otherwise
    // have every painted rectangle inside it resampled bilinearly each frame.
    const flash::geom::Matrix placed = GraphicsPainter::pixelAligned(g, m);
    if (IntRect::covering(g.boundsIn(placed)).intersect(layer.clip).empty()) return;
    m_res.painter.paint(layer.cr, g, placed, ct, layer.fresh);
    ++m_res.stats.directShapeDraws;
}

// Chooses among four ways to draw, with stable meaning the same content and linear part as at the
// last use, and current meaning a raster of this content exists. Place moves the raster by whole
// pixels when its linear part matches exactly. Resample reuses a current raster while the
// transform is still changing but close. Rasterize makes a new raster once content and transform
// hold still. Direct paints from the paths. A new shape is drawn Direct on its first frame and, if
// unchanged, rasterized and placed on the next.
void RenderPass::drawCachedShape(const flash::display::DisplayObject& o, const flash::display::GraphicsData& g,
                                 const flash::geom::Matrix& m, const flash::geom::ColorTransform& ct, Layer& layer) {
    const RasterKey key{o.serial(), RasterPurpose::Shape};
    const uint64_t content = ContentSignature::mix(ContentSignature::ofGraphics(g), uint64_t(m_smoothing));
    auto entry = m_res.rasters.find(key, m_res.frame);
    if (!entry) {
        entry = std::make_shared<CachedRaster>();
        // Entered with size 0, then resized once pixels are attached.
        m_res.rasters.put(key, entry, 0, m_res.frame);
    }
    const bool stable = entry->used && entry->lastContent == content && sameLinear(m, entry->lastDevice);
    const bool current = entry->has() && entry->content == content;
    entry->used = true;
    entry->lastContent = content;
    entry->lastDevice = m;

    enum { Place, Resample, Rasterize, Direct } how = Direct;
    if (current && sameLinear(m, entry->device))
        how = Place;
    else if (current && !stable && closeLinear(entry->device, m))
        how = Resample;
    else if (stable)
        how = Rasterize;

    if (how == Rasterize || how == Direct) ++m_res.stats.shapeCacheMisses;
    bool fresh = false;
    if (how == Rasterize) {
        // A cache keyed by content and matrix can share one raster among objects. find also
        // returns the raster's origin.
        const SharedRasterKey sharedKey = SharedRasterKey::of(content, m);
        int originX = 0, originY = 0;
        std::shared_ptr<Surface> pixels = m_res.shared.find(sharedKey, m, originX, originY);
        if (pixels) {
            ++m_res.stats.shapeRasterShares;
        } else {
            const IntRect area = IntRect::covering(g.boundsIn(m)).inflate(1, 1, 1, 1);
            // An area above kMaxCachedArea gets no surface and falls back to Direct.
            Surface s = area.area() <= kMaxCachedArea ? Surface::create(area.width(), area.height()) : Surface();
            if (s) {
                {
                    Context cr(s);
                    cairo_translate(cr, -area.x0, -area.y0);
                    // Painted with an identity colour transform; colour is applied later through
                    // entry->colored.
                    m_res.painter.paint(cr, g, m, flash::geom::ColorTransform(), true);
                }
                pixels = std::make_shared<Surface>(std::move(s));
                originX = area.x0;
                originY = area.y0;
                m_res.shared.put(sharedKey, pixels, m, originX, originY);
                ++m_res.stats.shapeRasterizations;
            }
        }
        if (!pixels) {
            how = Direct; // too big to keep: drawn from its paths every frame
        } else {
            entry->surface = std::move(pixels);
            // Any tinted copy was made from the old raster, so it is dropped.
            entry->tinted.reset();
            entry->content = content;
            entry->device = m;
            entry->originX = originX;
            entry->originY = originY;
            m_res.rasters.resize(key, entry->bytes());
            fresh = true;
            how = Place;
        }
    }
    if (how == Direct) {
        if (IntRect::covering(g.boundsIn(m)).intersect(layer.clip).empty()) return;
        m_res.painter.paint(layer.cr, g, m, ct, layer.fresh);
        ++m_res.stats.directShapeDraws;
        return;
    }

    flash::geom::Matrix toDevice;
    if (how == Place) {
        // Only the position changed: the raster moves by whole pixels.
        toDevice = translation(double(entry->originX) + std::round(m.tx - entry->device.tx),
                               double(entry->originY) + std::round(m.ty - entry->device.ty));
        if (!fresh) ++m_res.stats.shapeCacheHits;
    } else {
        bool ok = false;
        const flash::geom::Matrix inv = entry->device.inverted(&ok);
        if (!ok) return;
        // A raster pixel is shifted by its origin, taken back through the inverse of the matrix it
        // was made at, and carried forward through m into device space.
        toDevice = translation(entry->originX, entry->originY) * inv * m;
        ++m_res.stats.shapeResampledHits;
    }
    const Surface& base = *entry->surface;
    if (IntRect::covering(toDevice.transformRect({0, 0, double(base.width()), double(base.height())}))
            .intersect(layer.clip)
            .empty())
        return;
    const size_t before = entry->bytes();
    // colored may build and keep a tinted copy, which grows the entry, so its new size is reported
    // to the cache.
    const Surface& pixels = entry->colored(ct);
    if (entry->bytes() != before) m_res.rasters.resize(key, entry->bytes());
    const double alpha = PixelTransform::alphaOnly(ct) ? PixelTransform::clampedAlpha(ct) : 1.0;
    // Smoothing is used only when resampling; Place is 1:1.
    GraphicsPainter::paintImage(layer.cr, pixels.get(), pixels.width(), pixels.height(), toDevice, alpha,
                                how == Resample, m_res.painter.directPaths());
}

// Renders the object and its filters into a layer, keeps the layer in the raster cache under the
// Group purpose, and composites it with the blend mode. The content signature covers the subtree,
// ms, the filter scale and smoothing. The layer is drawn with an identity colour transform, and ct
// is applied only when the layer is composited.
void RenderPass::drawFiltered(const flash::display::DisplayObject& o, const flash::geom::Matrix& m,
                              const flash::geom::ColorTransform& ct, BlendMode blend,
                              const flash::filters::FilterList& filters, Layer& layer) {
    settleClear(layer, {});
    const FilterExtent ext = FilterProcessor::extent(filters, m_filterScale);
    // Filtered objects sit on whole pixels (as cached bitmaps do), so a move reuses the output.
    flash::geom::Matrix ms = m;
    ms.tx = roundCoord(m.tx);
    ms.ty = roundCoord(m.ty);

    const RasterKey key{o.serial(), RasterPurpose::Group};
    uint64_t content = ContentSignature::ofLinear(ContentSignature::ofSubtree(o), ms);
    content = ContentSignature::mix(ContentSignature::mix(content, m_filterScale), uint64_t(m_smoothing));
    auto entry = m_res.rasters.find(key, m_res.frame);
    const bool reusable = entry && entry->has() && entry->content == content &&
                          (!entry->positionDependent || (ms.tx == entry->device.tx && ms.ty == entry->device.ty));
    if (reusable) {
        ++m_res.stats.filterCacheHits;
    } else {
        const IntRect full = IntRect::covering(o.boundsIn(ms)).inflate(ext.left, ext.top, ext.right, ext.bottom);
        IntRect region = full;
        bool positionDependent = false;
        if (full.area() > kMaxCachedArea) {
            // Only what can reach the visible area (through the filters' spread) is rendered.
            const int h = ext.left + ext.right, v = ext.top + ext.bottom;
            // The clip grows by the total spread on each side: with 4 pixels left and 4 right, it
            // grows by 8 on both sides.
            region = full.intersect(layer.clip.inflate(h, v, h, v));
            positionDependent = true;
        }
        if (region.empty()) return;
        // Even the limited region is refused above kMaxLayerArea. It is reported, and nothing is
        // drawn.
        if (region.area() > kMaxLayerArea) {
            flash::utils::trace("renderer: filtered object too large to render (" + std::to_string(region.width()) +
                                " x " + std::to_string(region.height()) + ")");
            return;
        }
        LayerContext lc(Surface::create(region.width(), region.height()), region.x0, region.y0);
        if (!lc.surface) return;
        Layer sub{&lc.surface, lc.cr, region.x0, region.y0, region, true, true};
        drawContent(o, ms, flash::geom::ColorTransform(), sub, CAIRO_OPERATOR_OVER);
        // The painted area, in layer coordinates, tells the filters where content can be.
        IntRect painted = IntRect::covering(o.boundsIn(ms)).inflate(1, 1, 1, 1).offset(-region.x0, -region.y0);
        for (const auto& f : filters)
            if (f) FilterProcessor::apply(lc.surface, *f, m_filterScale, &painted);
        if (!entry) entry = std::make_shared<CachedRaster>();
        entry->content = content;
        entry->device = ms;
        entry->originX = region.x0;
        entry->originY = region.y0;
        entry->positionDependent = positionDependent;
        entry->surface = std::make_shared<Surface>(std::move(lc.surface));
        entry->tinted.reset();
        m_res.rasters.put(key, entry, entry->bytes(), m_res.frame);
        ++m_res.stats.filterRenders;
    }
    // ms has whole-pixel offsets, so the shift is integral. With originX 2, device.tx 10 and ms.tx
    // 13, x = 5.
    const int x = IntRect::sat(int64_t(entry->originX) + int64_t(ms.tx - entry->device.tx));
    const int y = IntRect::sat(int64_t(entry->originY) + int64_t(ms.ty - entry->device.ty));
    const size_t before = entry->bytes();
    const Surface& pixels = entry->colored(ct);
    if (entry->bytes() != before) m_res.rasters.resize(key, entry->bytes());
    composite(layer, pixels, x, y, PixelTransform::alphaOnly(ct) ? PixelTransform::clampedAlpha(ct) : 1.0, blend);
}

// Zero, negative or NaN alpha, or an empty image, draws nothing. Blends needing pixel code are
// done by BlendCompositor on the layer surface in the layer's own coordinates, shifted by its
// origin. Any other blend is painted by cairo with its operator, placed by a whole-pixel
// translation without smoothing.
void RenderPass::composite(Layer& layer, const Surface& image, int x, int y, double alpha, BlendMode blend) {
    if (!(alpha > 0) || !image) return;
    if (BlendCompositor::needsPixelCode(blend)) {
        const IntRect clip = layer.clip.offset(-layer.originX, -layer.originY);
        BlendCompositor::composite(*layer.surface, image, x - layer.originX, y - layer.originY, clip, alpha, blend);
        return;
    }
    paintOnto(layer, image, translation(x, y), alpha, false, BlendCompositor::cairoOperator(blend));
}

} // namespace platform::render
