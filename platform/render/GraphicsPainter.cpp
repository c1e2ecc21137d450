#include "platform/render/GraphicsPainter.h"

#include "platform/flash/display/Tilesheet.h"
#include "platform/render/DirectTarget.h"
#include "platform/render/PixelTransform.h"
#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace platform::render {
namespace {
using flash::display::FillPath;
using flash::display::FillStyle;
using flash::display::PathCommand;

constexpr double kGradientHalf = 819.2; // the gradient box is -819.2..819.2 before its matrix

cairo_matrix_t toCairo(const flash::geom::Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// The inverse of m when it is finite and invertible.
bool invertible(const flash::geom::Matrix& m, flash::geom::Matrix& inverse) {
    if (!m.isFinite() || m.determinant() == 0) return false;
    bool ok = false;
    inverse = m.inverted(&ok);
    return ok && inverse.isFinite();
}

double clampCoord(double v) { return std::clamp(v, -GraphicsPainter::kCoordLimit, GraphicsPainter::kCoordLimit); }

flash::geom::Point devicePoint(const flash::geom::Matrix& m, double x, double y) {
    const flash::geom::Point p = m.transformPoint({x, y});
    return {clampCoord(p.x), clampCoord(p.y)};
}

// Walks the commands as device-space subpaths: sink.moveTo(p), sink.lineTo(p) and
// sink.curveTo(cur, q, p) for a quadratic from cur through control point q. Returns false when no
// segment was drawn.
template <class Sink>
bool walkPath(const std::vector<PathCommand>& cmds, const flash::geom::Matrix& m, Sink& sink) {
    bool open = false, any = false;
    flash::geom::Point cur{m.tx, m.ty}; // the pen starts at the local origin
    cur = {clampCoord(cur.x), clampCoord(cur.y)};
    for (const PathCommand& c : cmds) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
        const flash::geom::Point p = devicePoint(m, c.x, c.y);
        if (c.op == PathCommand::MoveTo) {
            sink.moveTo(p);
            open = true;
            cur = p;
            continue;
        }
        if (!open) {
            sink.moveTo(cur);
            open = true;
        }
        if (c.op == PathCommand::CurveTo && std::isfinite(c.cx) && std::isfinite(c.cy))
            sink.curveTo(cur, devicePoint(m, c.cx, c.cy), p);
        else
            sink.lineTo(p);
        any = true;
        cur = p;
    }
    return any;
}

struct CairoPathSink {
    cairo_t* cr;
    void moveTo(const flash::geom::Point& p) { cairo_move_to(cr, p.x, p.y); }
    void lineTo(const flash::geom::Point& p) { cairo_line_to(cr, p.x, p.y); }
    void curveTo(const flash::geom::Point& cur, const flash::geom::Point& q, const flash::geom::Point& p) {
        // A quadratic is the cubic whose control points lie 2/3 of the way to its control point.
        cairo_curve_to(cr, cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y),
                       p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y), p.x, p.y);
    }
};

// The box around every point a path passes through or is pulled towards (a curve stays inside
// the triangle of its ends and control point).
struct BoundsSink {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(const flash::geom::Point& p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void moveTo(const flash::geom::Point& p) { add(p); }
    void lineTo(const flash::geom::Point& p) { add(p); }
    void curveTo(const flash::geom::Point&, const flash::geom::Point& q, const flash::geom::Point& p) {
        add(q);
        add(p);
    }
};

// Emits the commands as device-space subpaths (cairo closes each subpath when filling).
// Returns false when nothing was emitted.
bool emitPath(cairo_t* cr, const std::vector<PathCommand>& cmds, const flash::geom::Matrix& m) {
    cairo_new_path(cr);
    CairoPathSink sink{cr};
    const bool any = walkPath(cmds, m, sink);
    if (!any) cairo_new_path(cr);
    return any;
}

// Cairo takes a colour with less than this alpha (in its 16-bit units) as translucent: filled row
// by row with a composite each, where an opaque colour is written directly.
constexpr double kOpaqueAlphaShort = 0xff00;
bool translucent(double alpha) { return alpha * 65535.0 + 0.5 < kOpaqueAlphaShort - 1; }

struct Rgba {
    double r, g, b, a;
};

// A straight colour through a colour transform, clamped, as cairo wants it (0..1).
Rgba transformColor(uint32_t rgb, double alpha, const flash::geom::ColorTransform& ct) {
    auto ch = [](double v, double mul, double off) {
        const double r = v * mul + off;
        if (!(r > 0)) return 0.0;
        return r >= 255 ? 1.0 : r / 255;
    };
    const double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) * 255 : 0.0;
    return {ch((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset),
            ch((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset), ch(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset),
            ch(a, ct.alphaMultiplier, ct.alphaOffset)};
}

cairo_extend_t extendOf(flash::display::SpreadMethod s) {
    switch (s) {
        case flash::display::SpreadMethod::REFLECT: return CAIRO_EXTEND_REFLECT;
        case flash::display::SpreadMethod::REPEAT: return CAIRO_EXTEND_REPEAT;
        default: return CAIRO_EXTEND_PAD;
    }
}

// Fills the current path with the source already set, under an extra alpha.
void fillWithAlpha(cairo_t* cr, double alpha) {
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

// Unscaled and unturned but for rounding noise (a scale by r and then by 1 / r).
bool unitLinear(const flash::geom::Matrix& m) {
    constexpr double eps = 1e-9;
    return std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps;
}

bool nearIntegerTranslation(const flash::geom::Matrix& m) {
    constexpr double eps = 1e-9;
    return unitLinear(m) && std::abs(m.tx - std::round(m.tx)) < eps && std::abs(m.ty - std::round(m.ty)) < eps;
}

bool isIntegerTranslation(const flash::geom::Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

// The path of an image's area (0, 0, width, height) through m: a rectangle unless m turns or skews it.
void imageAreaPath(cairo_t* cr, const flash::geom::Matrix& m, int width, int height) {
    cairo_new_path(cr);
    if (m.b == 0 && m.c == 0) {
        const flash::geom::Point a = devicePoint(m, 0, 0), b = devicePoint(m, width, height);
        cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    } else {
        const flash::geom::Point c0 = devicePoint(m, 0, 0), c1 = devicePoint(m, width, 0),
                                 c2 = devicePoint(m, width, height), c3 = devicePoint(m, 0, height);
        cairo_move_to(cr, c0.x, c0.y);
        cairo_line_to(cr, c1.x, c1.y);
        cairo_line_to(cr, c2.x, c2.y);
        cairo_line_to(cr, c3.x, c3.y);
        cairo_close_path(cr);
    }
}

// A device rectangle split by pixels: `inner` is what it covers whole, `outer` every pixel it
// touches. Coordinates closer to a pixel edge than cairo's 1/256-pixel grid can tell count as on it.
struct PixelSpan {
    IntRect inner, outer;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the rectangle itself
    bool aligned() const {
        return inner.x0 == outer.x0 && inner.y0 == outer.y0 && inner.x1 == outer.x1 && inner.y1 == outer.y1;
    }
};

PixelSpan pixelSpan(double x0, double y0, double x1, double y1) {
    constexpr double kOnEdge = 1.0 / 1024;
    const auto lower = [](double v, bool inside) {
        const double r = std::round(v);
        return IntRect::clampCoord(std::abs(v - r) < kOnEdge ? r : inside ? std::ceil(v) : std::floor(v));
    };
    const auto upper = [](double v, bool inside) {
        const double r = std::round(v);
        return IntRect::clampCoord(std::abs(v - r) < kOnEdge ? r : inside ? std::floor(v) : std::ceil(v));
    };
    return {{lower(x0, true), lower(y0, true), upper(x1, true), upper(y1, true)},
            {lower(x0, false), lower(y0, false), upper(x1, false), upper(y1, false)},
            x0,
            y0,
            x1,
            y1};
}

// The span of the area (0, 0, width, height) through m, when m does not turn or skew it.
bool areaSpan(const flash::geom::Matrix& m, double width, double height, PixelSpan& out) {
    if (m.b != 0 || m.c != 0) return false;
    const flash::geom::Point p = devicePoint(m, 0, 0), q = devicePoint(m, width, height);
    out = pixelSpan(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
    return true;
}

// A straight colour with its alpha as cairo hands it to the compositor: each channel premultiplied
// and rounded to 16 bits, then cut to 8.
uint32_t compositorColor(uint32_t rgb, double alpha) {
    const auto toShort = [](double v) { return static_cast<uint32_t>(static_cast<uint16_t>(v * 65535.0 + 0.5)); };
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    return (toShort(alpha) >> 8) << 24 | (toShort(r * alpha) >> 8) << 16 | (toShort(g * alpha) >> 8) << 8 |
           toShort(b * alpha) >> 8;
}

// Composites a colour (straight rgb, alpha 0..1) over a device rectangle onto cr's pixels without
// cairo's path and span machinery; false when cr or the processor needs cairo.
bool paintSolidDirect(cairo_t* cr, uint32_t rgb, double alpha, const IntRect& area) {
    DirectTarget target;
    if (!target.attach(cr) || target.add) return false;
    target.begin();
    const bool drawn = target.fillSolid(area, compositorColor(rgb, alpha));
    target.end();
    return drawn;
}
// The first of the four corners when a fill's path is one axis-aligned rectangle; null otherwise.
const PathCommand* rectangleCorners(const FillPath& f) {
    // Moves that draw nothing (the pen position a fill starts at, a final move) do not count.
    size_t first = 0, end = f.commands.size();
    const auto& all = f.commands;
    while (first + 1 < end && all[first + 1].op == PathCommand::MoveTo) ++first;
    while (end > first && all[end - 1].op == PathCommand::MoveTo) --end;
    // A move plus four (closing) or three line segments along the axes.
    const size_t n = end - first;
    if (n != 4 && n != 5) return nullptr;
    const PathCommand* c = &all[first];
    if (c[0].op != PathCommand::MoveTo) return nullptr;
    for (size_t i = 1; i < n; ++i) {
        if (c[i].op != PathCommand::LineTo) return nullptr;
        const bool horizontal = c[i].y == c[i - 1].y, vertical = c[i].x == c[i - 1].x;
        if (horizontal == vertical) return nullptr;                            // diagonal or zero-length
        if (i > 1 && (c[i - 1].y == c[i - 2].y) == horizontal) return nullptr; // sides must alternate
    }
    if (n == 5 && (c[4].x != c[0].x || c[4].y != c[0].y)) return nullptr;
    return c;
}

} // namespace

bool GraphicsPainter::paintImage(cairo_t* cr, cairo_surface_t* image, int width, int height,
                                 const flash::geom::Matrix& imageToDevice, double alpha, bool smooth, bool direct) {
    if (!image || width <= 0 || height <= 0 || !(alpha > 0)) return false;
    if (direct && isIntegerTranslation(imageToDevice) && cairo_surface_get_type(image) == CAIRO_SURFACE_TYPE_IMAGE &&
        std::abs(imageToDevice.tx) < IntRect::kLimit && std::abs(imageToDevice.ty) < IntRect::kLimit) {
        // Placed 1:1 on whole pixels: one compositor call, without a path or a clip of its own.
        DirectTarget target;
        if (target.attach(cr)) {
            target.begin();
            const bool drawn = target.blit(image, int(imageToDevice.tx), int(imageToDevice.ty), alpha);
            target.end();
            if (drawn) return true;
        }
    }
    flash::geom::Matrix inverse;
    if (!invertible(imageToDevice, inverse)) return false;
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
    const cairo_matrix_t cm = toCairo(inverse);
    cairo_pattern_set_matrix(p, &cm);
    cairo_pattern_set_filter(p, smooth && !isIntegerTranslation(imageToDevice) ? CAIRO_FILTER_BILINEAR
                                                                               : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    imageAreaPath(cr, imageToDevice, width, height);
    fillWithAlpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

bool GraphicsPainter::paintSolid(cairo_t* cr, uint32_t argb, int width, int height,
                                 const flash::geom::Matrix& imageToDevice, double alpha, bool direct) {
    const double a = ((argb >> 24) & 0xFF) / 255.0 * std::min(alpha, 1.0);
    if (width <= 0 || height <= 0 || !(a > 0)) return false;
    flash::geom::Matrix inverse;
    if (!invertible(imageToDevice, inverse)) return false;
    PixelSpan span;
    const bool inner = direct && areaSpan(imageToDevice, width, height, span) && !span.inner.empty() &&
                       paintSolidDirect(cr, argb, a, span.inner);
    if (inner && span.aligned()) return true;
    cairo_save(cr);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, a);
    if (inner) {
        // Only the partly covered pixels around the inner part are left to cairo: strips whose
        // outer edges are the area's own, so each pixel gets the coverage the whole area gives it.
        const IntRect& i = span.inner;
        const IntRect& o = span.outer;
        const double x0 = span.x0, y0 = span.y0, x1 = span.x1, y1 = span.y1;
        cairo_new_path(cr);
        if (i.y0 > o.y0) cairo_rectangle(cr, x0, y0, x1 - x0, i.y0 - y0);
        if (o.y1 > i.y1) cairo_rectangle(cr, x0, i.y1, x1 - x0, y1 - i.y1);
        if (i.x0 > o.x0) cairo_rectangle(cr, x0, i.y0, i.x0 - x0, i.height());
        if (o.x1 > i.x1) cairo_rectangle(cr, i.x1, i.y0, x1 - i.x1, i.height());
    } else {
        imageAreaPath(cr, imageToDevice, width, height);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

bool GraphicsPainter::isSingleRectangle(const flash::display::GraphicsData& g) {
    if (g.items.size() != 1) return false;
    const auto* f = std::get_if<FillPath>(&g.items[0]);
    return f && rectangleCorners(*f);
}

bool GraphicsPainter::hasTiles(const flash::display::GraphicsData& g) {
    return std::any_of(g.items.begin(), g.items.end(),
                       [](const auto& i) { return std::holds_alternative<flash::display::TileBatch>(i); });
}

bool GraphicsPainter::resamplesBitmap(const flash::display::GraphicsData& g, const flash::geom::Matrix& m) {
    const auto* f = g.items.empty() ? nullptr : std::get_if<FillPath>(&g.items[0]);
    if (!f || f->style.type != FillStyle::Type::Bitmap) return false;
    return !unitLinear(f->style.matrix * m);
}

flash::geom::Matrix GraphicsPainter::pixelAligned(const flash::display::GraphicsData& g, const flash::geom::Matrix& m) {
    const auto* f = g.items.empty() ? nullptr : std::get_if<FillPath>(&g.items[0]);
    if (!f || f->style.type != FillStyle::Type::Bitmap) return m;
    const flash::geom::Matrix d = f->style.matrix * m;
    if (!unitLinear(d) || !std::isfinite(d.tx) || !std::isfinite(d.ty)) return m;
    flash::geom::Matrix r = m;
    r.tx += std::round(d.tx) - d.tx;
    r.ty += std::round(d.ty) - d.ty;
    return r;
}

void GraphicsPainter::paint(cairo_t* cr, const flash::display::GraphicsData& g, const flash::geom::Matrix& m,
                            const flash::geom::ColorTransform& ct, bool freshSurface) {
    if (!m.isFinite()) return;
    for (const auto& item : g.items) {
        if (const auto* f = std::get_if<FillPath>(&item))
            fill(cr, *f, m, ct, freshSurface);
        else
            tiles(cr, std::get<flash::display::TileBatch>(item), m, ct);
    }
}

void GraphicsPainter::fill(cairo_t* cr, const FillPath& f, const flash::geom::Matrix& m,
                           const flash::geom::ColorTransform& ct, bool freshSurface) {
    if (f.style.type == FillStyle::Type::Solid) {
        const Rgba c = transformColor(f.style.rgb, f.style.alpha, ct);
        if (c.a <= 0) return;
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        if (!freshSurface && translucent(c.a)) {
            BoundsSink bounds;
            if (!walkPath(f.commands, m, bounds)) return;
            if (m_coverage.fill(cr, bounds.x0, bounds.y0, bounds.x1, bounds.y1, [&](cairo_t* scratch) {
                    CairoPathSink sink{scratch};
                    walkPath(f.commands, m, sink);
                }))
                return;
        }
        if (!emitPath(cr, f.commands, m)) return;
        cairo_fill(cr);
        return;
    }
    if (f.style.type == FillStyle::Type::Bitmap && m_directPaths && fillBitmapDirect(cr, f, m, ct)) return;
    if (!emitPath(cr, f.commands, m)) return;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    switch (f.style.type) {
        case FillStyle::Type::Solid: break;
        case FillStyle::Type::Bitmap: fillWithBitmap(cr, f.style, m, ct); break;
        case FillStyle::Type::Gradient: fillWithGradient(cr, f.style, m, ct); break;
    }
    cairo_new_path(cr);
}

void GraphicsPainter::fillWithBitmap(cairo_t* cr, const FillStyle& s, const flash::geom::Matrix& m,
                                     const flash::geom::ColorTransform& ct) {
    flash::geom::Matrix inverse;
    if (!s.bitmap || !s.bitmap->valid() || !invertible(s.matrix * m, inverse)) return;
    const bool alphaOnly = PixelTransform::alphaOnly(ct);
    const double alpha = alphaOnly ? PixelTransform::clampedAlpha(ct) : 1.0;
    if (!(alpha > 0)) return;
    auto surface = alphaOnly ? m_bitmaps.wrap(s.bitmap, m_frame) : m_bitmaps.transformed(s.bitmap, ct, m_frame);
    if (!surface) return;
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface->get());
    const cairo_matrix_t cm = toCairo(inverse);
    cairo_pattern_set_matrix(p, &cm);
    // Without repeat the edge pixels extend outward.
    cairo_pattern_set_extend(p, s.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, (s.smooth || m_forceSmooth) && !nearIntegerTranslation(s.matrix * m)
                                    ? CAIRO_FILTER_BILINEAR
                                    : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    fillWithAlpha(cr, alpha);
    cairo_restore(cr);
}

namespace {
// Where a bitmap fill lands 1:1: the device rectangle it fills and the bitmap's part shown there.
bool bitmapFillPlacement(const FillPath& f, const flash::geom::Matrix& m, IntRect& area, IntRect& from) {
    const FillStyle& s = f.style;
    const PathCommand* c = rectangleCorners(f);
    if (!c || s.type != FillStyle::Type::Bitmap || !s.bitmap || !s.bitmap->valid()) return false;
    const flash::geom::Matrix d = s.matrix * m;
    if (!nearIntegerTranslation(d) || std::abs(d.tx) > IntRect::kLimit || std::abs(d.ty) > IntRect::kLimit)
        return false;
    BoundsSink bounds;
    for (int i = 0; i < 4; ++i) bounds.add(devicePoint(m, c[i].x, c[i].y));
    const PixelSpan span = pixelSpan(bounds.x0, bounds.y0, bounds.x1, bounds.y1);
    area = span.inner;
    from = area.offset(-int(std::round(d.tx)), -int(std::round(d.ty)));
    return span.aligned() && !area.empty() && IntRect{0, 0, s.bitmap->width(), s.bitmap->height()}.contains(from);
}
} // namespace

bool GraphicsPainter::opaqueCover(const flash::display::GraphicsData& g, const flash::geom::Matrix& m, IntRect& out) {
    if (g.items.size() != 1) return false;
    const auto* f = std::get_if<FillPath>(&g.items[0]);
    IntRect from;
    return f && f->style.type == FillStyle::Type::Bitmap && f->style.bitmap && !f->style.bitmap->transparent() &&
           bitmapFillPlacement(*f, m, out, from);
}

bool GraphicsPainter::fillBitmapDirect(cairo_t* cr, const FillPath& f, const flash::geom::Matrix& m,
                                       const flash::geom::ColorTransform& ct) {
    // A rectangle on whole pixels inside the bitmap: its pixels copied 1:1, as cairo samples them.
    const FillStyle& s = f.style;
    IntRect area, from;
    if (!bitmapFillPlacement(f, m, area, from)) return false;
    const bool alphaOnly = PixelTransform::alphaOnly(ct);
    const double alpha = alphaOnly ? PixelTransform::clampedAlpha(ct) : 1.0;
    if (!(alpha > 0)) return true;
    auto surface = alphaOnly ? m_bitmaps.wrap(s.bitmap, m_frame) : m_bitmaps.transformed(s.bitmap, ct, m_frame);
    if (!surface) return false;
    DirectTarget target;
    if (!target.attach(cr)) return false;
    target.begin();
    const bool drawn = target.blit(surface->get(), from, area.x0, area.y0, alpha);
    target.end();
    return drawn;
}

void GraphicsPainter::fillWithGradient(cairo_t* cr, const FillStyle& s, const flash::geom::Matrix& m,
                                       const flash::geom::ColorTransform& ct) {
    if (s.stops.empty()) return;
    std::vector<flash::display::GradientStop> stops = s.stops;
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
    flash::geom::Matrix inverse;
    if (stops.size() == 1 || !invertible(s.matrix * m, inverse)) {
        // A gradient squeezed to nothing shows its end colour.
        const Rgba c = transformColor(stops.back().rgb, stops.back().alpha, ct);
        if (c.a <= 0) return;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_fill(cr);
        return;
    }
    cairo_pattern_t* p;
    if (s.gradientType == flash::display::GradientType::RADIAL) {
        const double focal = std::isfinite(s.focalPointRatio) ? std::clamp(s.focalPointRatio, -0.99, 0.99) : 0.0;
        p = cairo_pattern_create_radial(focal * kGradientHalf, 0, 0, 0, 0, kGradientHalf);
    } else {
        p = cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0);
    }
    for (const auto& st : stops) {
        const Rgba c = transformColor(st.rgb, st.alpha, ct);
        const double offset = std::isfinite(st.ratio) ? std::clamp(st.ratio / 255.0, 0.0, 1.0) : 0.0;
        cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
    }
    const cairo_matrix_t cm = toCairo(inverse);
    cairo_pattern_set_matrix(p, &cm);
    cairo_pattern_set_extend(p, extendOf(s.spread));
    cairo_save(cr);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// The per-channel factors of a colour transform made only of multipliers of at most 1 (a tile's
// tint and alpha under an alpha or tint from above); false for anything else.
bool factorsOf(const flash::geom::ColorTransform& ct, TileRasterizer::Factors& k) {
    if (ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0 || ct.alphaOffset != 0) return false;
    // A colour multiplier below zero takes its channel to zero as zero does, and one over 1 by a
    // rounding error leaves it as 1 does (a colour fade ends 1e-14 past its last colour).
    const double a = ct.alphaMultiplier;
    auto colour = [](double v) { return v < 0 ? 0.0 : v > 1 && v < 1 + 1e-9 ? 1.0 : v; };
    const double r = colour(ct.redMultiplier), g = colour(ct.greenMultiplier), b = colour(ct.blueMultiplier);
    for (double v : {r, g, b, a})
        if (!(v >= 0 && v <= 1)) return false;
    k.a = TileRasterizer::factorOf(a);
    k.r = TileRasterizer::factorOf(r * a);
    k.g = TileRasterizer::factorOf(g * a);
    k.b = TileRasterizer::factorOf(b * a);
    return true;
}
} // namespace

size_t GraphicsPainter::TileKeyHash::operator()(const TileKey& k) const {
    uint64_t h = k.version * 0x9E3779B97F4A7C15ull;
    for (int v : {k.x0, k.y0, k.x1, k.y1, int(k.opaque)}) h = (h ^ uint64_t(uint32_t(v))) * 0x100000001B3ull;
    return size_t(h ^ (h >> 29));
}

TileRasterizer& GraphicsPainter::tileRaster(const TileKey& key, const uint32_t* pixels, int strideWords) {
    // Tiles not drawn for a while, or all of them past the budget, are let go once a frame.
    constexpr uint64_t kUnusedFrames = 120;
    constexpr size_t kBudget = size_t(32) << 20;
    if (m_tileSweepFrame != m_frame) {
        m_tileSweepFrame = m_frame;
        for (auto it = m_tileRasters.begin(); it != m_tileRasters.end();) {
            if (it->second.lastFrame + kUnusedFrames < m_frame || m_tileBytes > kBudget) {
                m_tileBytes -= it->second.raster.bytes();
                it = m_tileRasters.erase(it);
            } else {
                ++it;
            }
        }
    }
    CachedTile& c = m_tileRasters[key];
    c.lastFrame = m_frame;
    if (!c.raster.hasTile()) {
        c.raster.setTile(pixels, strideWords, key.x1 - key.x0, key.y1 - key.y0, key.opaque);
        m_tileBytes += c.raster.bytes();
    }
    return c.raster;
}

void GraphicsPainter::tiles(cairo_t* cr, const flash::display::TileBatch& t, const flash::geom::Matrix& m,
                            const flash::geom::ColorTransform& ct) {
    using flash::display::Tilesheet;
    if (!t.sheet) return;
    const std::shared_ptr<const flash::display::BitmapData> image = t.sheet->image();
    if (!image || !image->valid()) return;
    auto sheet = m_bitmaps.wrap(image, m_frame);
    if (!sheet) return;
    const int stride = Tilesheet::stride(t.flags);
    const size_t count = t.data.size() / size_t(stride);
    const bool smooth = t.smooth || m_forceSmooth;
    const bool add = (t.flags & Tilesheet::TILE_BLEND_ADD) != 0;
    const IntRect imageRect{0, 0, image->width(), image->height()};
    const bool opaqueSheet = cairo_image_surface_get_format(sheet->get()) == CAIRO_FORMAT_RGB24;

    // Tiles set their own operator, so the context must hold the default one.
    DirectTarget& direct = m_direct;
    const bool canDirect = m_directPaths && direct.attach(cr) && !direct.add;
    if (canDirect) {
        if (direct.clips.empty()) return; // nothing of the target may change
        direct.begin();
        m_batchTiles.assign(size_t(t.sheet->tileCount()), nullptr);
    }
    bool wroteDirect = false;

    cairo_save(cr);
    if (add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (size_t i = 0; i < count; ++i) {
        const double* d = &t.data[i * size_t(stride)];
        if (!std::isfinite(d[2]) || d[2] < 0 || d[2] >= t.sheet->tileCount()) continue;
        const int id = static_cast<int>(d[2]);
        int k = 3;
        double scale = 1, rotation = 0, alpha = 1;
        flash::geom::ColorTransform tint;
        if (t.flags & Tilesheet::TILE_SCALE) scale = d[k++];
        if (t.flags & Tilesheet::TILE_ROTATION) rotation = d[k++];
        if (t.flags & Tilesheet::TILE_RGB) {
            tint.redMultiplier = d[k];
            tint.greenMultiplier = d[k + 1];
            tint.blueMultiplier = d[k + 2];
            k += 3;
        }
        if (t.flags & Tilesheet::TILE_ALPHA) alpha = d[k++];

        const IntRect rect = IntRect::covering(t.sheet->tileRect(id)).intersect(imageRect);
        if (rect.empty()) continue;
        // Scaled and turned about the tile's centre, which lands on (x, y).
        const flash::geom::Point& centre = t.sheet->tileCentre(id);
        flash::geom::Matrix placed;
        placed.createBox(scale, scale, rotation, d[0], d[1]);
        const flash::geom::Matrix toDevice = flash::geom::Matrix(1, 0, 0, 1, -centre.x, -centre.y) * placed * m;
        if (!toDevice.isFinite()) continue;

        flash::geom::ColorTransform total = ct;
        total.concat(tint); // the tile's own colour first, then the shape's
        total.alphaMultiplier *= std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
        if (PixelTransform::invisible(total)) continue;

        TileRasterizer::Factors factors;
        if (canDirect && factorsOf(total, factors)) {
            if (factors.none()) continue; // fades to nothing at 8-bit precision
            TileRasterizer*& slot = m_batchTiles[size_t(id)];
            if (!slot)
                slot = &tileRaster({image->version(), rect.x0, rect.y0, rect.x1, rect.y1, opaqueSheet},
                                   sheet->row(rect.y0) + rect.x0, sheet->strideWords());
            const TileRasterizer& raster = *slot;
            const flash::geom::Matrix toTarget = toDevice * flash::geom::Matrix(1, 0, 0, 1, direct.dx, direct.dy);
            m_tileQueue.add(raster, toTarget, factors, smooth, add);
            wroteDirect = true;
            ++m_stats.directTiles;
            continue;
        }
        if (wroteDirect) {
            // Cairo reads the pixels written above.
            m_tileQueue.flush(direct.pixels, direct.strideWords, direct.clips);
            direct.end();
            wroteDirect = false;
        }
        ++m_stats.compositedTiles;
        if (PixelTransform::alphaOnly(total)) {
            // A sub-surface keeps bilinear sampling from bleeding in the neighbouring tiles.
            cairo_surface_t* sub =
                cairo_surface_create_for_rectangle(sheet->get(), rect.x0, rect.y0, rect.width(), rect.height());
            paintImage(cr, sub, rect.width(), rect.height(), toDevice, PixelTransform::clampedAlpha(total), smooth,
                       m_directPaths);
            cairo_surface_destroy(sub);
        } else {
            const auto tinted = m_bitmaps.transformed(image, total, m_frame, rect);
            if (!tinted) continue;
            paintImage(cr, tinted->get(), rect.width(), rect.height(), toDevice, 1.0, smooth, m_directPaths);
        }
    }
    cairo_restore(cr);
    if (wroteDirect) {
        m_tileQueue.flush(direct.pixels, direct.strideWords, direct.clips);
        direct.end();
    }
}

} // namespace platform::render
