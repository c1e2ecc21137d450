/*
 * Records vector drawing as a list of items, each a filled path of move, line and quadratic-curve
 * commands or a batch of tiles, and answers bounds and point hit tests from that list. Graphics is
 * a copy-on-write handle: each change goes through edit(), which clones the data when it is
 * shared, stamps a new process-wide revision and drops the cached bounds. Path commands are
 * recorded only while a fill is open, from a begin*Fill until endFill, clear or drawTiles; outside
 * a fill they only move the pen. Non-finite coordinates are dropped, and fill parameters are
 * clamped to their ranges.
 */
#include "platform/flash/display/Graphics.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Tilesheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace flash::display {
namespace {
// Atomic, so every edit on any thread takes a distinct revision.
std::atomic<uint64_t> g_nextRevision{1};

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

struct BoundsAcc {
    // Starts inverted so the first point sets all four sides; with no points l > r and rect() is
    // empty.
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    void add(const geom::Point& p) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    geom::Rectangle rect() const { return l > r ? geom::Rectangle() : geom::Rectangle(l, t, r - l, b - t); }
};

// Adds the end point and, for a curve, its extreme points, all transformed by m. Because an affine
// map of a quadratic is a quadratic, the extrema of the transformed curve are found on the
// transformed control points.
void addSegment(BoundsAcc& acc, const geom::Matrix& m, const geom::Point& from, const PathCommand& c) {
    // Only the end point; the caller adds the segment's start.
    const geom::Point p2 = m.transformPoint({c.x, c.y});
    acc.add(p2);
    if (c.op != PathCommand::CurveTo) return;
    const geom::Point p0 = m.transformPoint(from), p1 = m.transformPoint({c.cx, c.cy});
    // The axis derivative of a quadratic is zero at t = (a0-a1)/(a0-2a1+a2). A zero denominator
    // means the curve is monotonic on that axis. Only interior t counts, since the ends are added
    // elsewhere. For 0, 10, 0 this gives t = 0.5 and an extreme of 5.
    auto extreme = [&](double a0, double a1, double a2, double& tOut) {
        const double den = a0 - 2 * a1 + a2;
        if (den == 0) return false;
        tOut = (a0 - a1) / den;
        return tOut > 0 && tOut < 1;
    };
    double t;
    for (int axis = 0; axis < 2; ++axis) {
        const bool found = axis == 0 ? extreme(p0.x, p1.x, p2.x, t) : extreme(p0.y, p1.y, p2.y, t);
        if (!found) continue;
        const double u = 1 - t;
        acc.add({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
}

void addTiles(BoundsAcc& acc, const geom::Matrix& m, const TileBatch& tb) {
    if (!tb.sheet) return;
    const int stride = Tilesheet::stride(tb.flags);
    // Records are flat runs of `stride` doubles (x, y, tile id, then scale and rotation when their
    // flags are set, in that order); a trailing partial record is dropped by the division.
    const size_t n = tb.data.size() / static_cast<size_t>(stride);
    for (size_t i = 0; i < n; ++i) {
        const double* d = &tb.data[i * static_cast<size_t>(stride)];
        const int id = static_cast<int>(d[2]);
        // Ids outside the sheet are skipped, not clamped.
        if (id < 0 || id >= tb.sheet->tileCount()) continue;
        int k = 3;
        double scale = 1, rot = 0;
        if (tb.flags & Tilesheet::TILE_SCALE) scale = d[k++];
        if (tb.flags & Tilesheet::TILE_ROTATION) rot = d[k++];
        const geom::Rectangle& r = tb.sheet->tileRect(id);
        const geom::Point& c = tb.sheet->tileCentre(id);
        geom::Matrix tm;
        // Steps in order: the tile centre goes to the origin, then scale, rotate, move to (x, y),
        // and finally the caller's m.
        tm.translate(-c.x, -c.y);
        tm.scale(scale, scale);
        tm.rotate(rot);
        tm.translate(d[0], d[1]);
        tm.concat(m);
        const geom::Rectangle tr = tm.transformRect({0, 0, r.width, r.height});
        acc.add({tr.x, tr.y});
        acc.add({tr.right(), tr.bottom()});
    }
}

// Even-odd crossing count of a horizontal ray to the right of (x, y) against segment a-b.
int crossings(double x, double y, const geom::Point& a, const geom::Point& b) {
    // Half-open test: horizontal segments never count, and a vertex shared by two segments counts
    // once.
    if ((a.y > y) == (b.y > y)) return 0;
    const double xi = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    // Strictly to the right, so a point exactly on an edge adds no crossing from that edge.
    return xi > x ? 1 : 0;
}
} // namespace

geom::Rectangle GraphicsData::bounds() const {
    // Cached until edit() resets it.
    if (!boundsCache) boundsCache = boundsIn(geom::Matrix());
    return *boundsCache;
}

geom::Rectangle GraphicsData::boundsIn(const geom::Matrix& m) const {
    BoundsAcc acc;
    for (const auto& item : items) {
        if (const auto* fp = std::get_if<FillPath>(&item)) {
            // Each path's pen starts at the origin, but startFill always records a MoveTo first.
            geom::Point pen{0, 0};
            for (const auto& c : fp->commands) {
                if (c.op == PathCommand::MoveTo) {
                    pen = {c.x, c.y};
                    // A move alone draws nothing, but a subpath of moves and lines does; the
                    // following segment adds its start through `from` only for curves, so add it here.
                    continue;
                }
                acc.add(m.transformPoint(pen));
                addSegment(acc, m, pen, c);
                pen = {c.x, c.y};
            }
        } else {
            // The variant holds either a FillPath or a TileBatch, so anything that is not a path
            // is a tile batch.
            addTiles(acc, m, std::get<TileBatch>(item));
        }
    }
    return acc.rect();
}

bool GraphicsData::hitTest(double x, double y) const {
    if (!finite(x, y)) return false;
    const geom::Rectangle b = bounds();
    // The point is in local coordinates; the cached bounds give a quick reject.
    if (b.isEmpty() || x < b.x || y < b.y || x > b.right() || y > b.bottom()) return false;
    for (const auto& item : items) {
        if (const auto* tb = std::get_if<TileBatch>(&item)) {
            BoundsAcc acc;
            addTiles(acc, geom::Matrix(), *tb);
            // A batch is hit anywhere inside one box around all of its tiles, including gaps
            // between them.
            if (acc.rect().contains(x, y)) return true;
            continue;
        }
        const auto& fp = std::get<FillPath>(item);
        int count = 0;
        geom::Point start{0, 0}, pen{0, 0};
        bool open = false;
        for (const auto& c : fp.commands) {
            if (c.op == PathCommand::MoveTo) {
                // A new MoveTo closes the previous subpath with an implicit edge back to its
                // start, since fills are closed shapes.
                if (open) count += crossings(x, y, pen, start);
                start = pen = {c.x, c.y};
                open = true;
                continue;
            }
            open = true;
            const geom::Point end{c.x, c.y};
            if (c.op == PathCommand::LineTo) {
                count += crossings(x, y, pen, end);
            } else {
                // Flattened finely enough for a pointer test at game scale.
                constexpr int kSteps = 16;
                geom::Point prev = pen;
                for (int i = 1; i <= kSteps; ++i) {
                    // The curve is tested as 16 chords, so a point just inside a strongly bent
                    // curve may miss.
                    const double t = double(i) / kSteps, u = 1 - t;
                    const geom::Point q{u * u * pen.x + 2 * u * t * c.cx + t * t * end.x,
                                        u * u * pen.y + 2 * u * t * c.cy + t * t * end.y};
                    count += crossings(x, y, prev, q);
                    prev = q;
                }
            }
            pen = end;
        }
        // Closes the last subpath. For drawRect(0,0,10,10), (5,5) crosses only the edge at x=10:
        // count 1, odd, so a hit. At (15,5) that crossing lies left of the point, so it misses.
        if (open) count += crossings(x, y, pen, start);
        // Even-odd within one path; across paths any single hit is enough.
        if (count & 1) return true;
    }
    return false;
}

Graphics::Graphics() : m_data(std::make_shared<GraphicsData>()) { m_data->revision = g_nextRevision++; }

GraphicsData& Graphics::edit() {
    // Shared after copyFrom or by any other holder of the data, so the clone leaves that holder
    // seeing the old drawing.
    if (m_data.use_count() > 1) m_data = std::make_shared<GraphicsData>(*m_data);
    m_data->revision = g_nextRevision++;
    // A new revision is stamped and the bounds cache dropped even when the caller ends up changing
    // nothing.
    m_data->boundsCache.reset();
    return *m_data;
}

FillPath* Graphics::openFill() {
    // Only the last item can be the open fill: startFill appends it, and drawTiles ends the fill
    // before appending.
    if (!m_fillOpen || m_data->items.empty()) return nullptr;
    // Through edit(), so the caller's append clones the data if needed and bumps the revision.
    return std::get_if<FillPath>(&edit().items.back());
}

void Graphics::clear() {
    edit().items.clear();
    m_fillOpen = false;
    m_penX = m_penY = 0;
}

void Graphics::startFill(FillStyle style) {
    // A new begin*Fill closes the previous one.
    endFill();
    FillPath fp;
    fp.style = std::move(style);
    // A new fill starts where the pen is.
    fp.commands.push_back({PathCommand::MoveTo, m_penX, m_penY, 0, 0});
    edit().items.emplace_back(std::move(fp));
    m_fillOpen = true;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    FillStyle s;
    s.type = FillStyle::Type::Solid;
    // The top byte is discarded: beginFill(0xFF336699, 1.5) stores rgb 0x336699 and alpha 1. A NaN
    // alpha also becomes 1.
    s.rgb = color & 0xFFFFFF;
    s.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    startFill(std::move(s));
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const geom::Matrix* matrix, bool repeat,
                               bool smooth) {
    FillStyle s;
    s.type = FillStyle::Type::Bitmap;
    s.bitmap = std::move(bitmap);
    // A non-finite matrix is ignored and the style keeps its default matrix.
    if (matrix && matrix->isFinite()) s.matrix = *matrix;
    s.repeat = repeat;
    s.smooth = smooth;
    startFill(std::move(s));
}

void Graphics::beginGradientFill(GradientType type, const std::vector<uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const geom::Matrix* matrix, SpreadMethod spread, double focalPointRatio) {
    FillStyle s;
    s.type = FillStyle::Type::Gradient;
    s.gradientType = type;
    s.spread = spread;
    // A non-finite focal ratio becomes 0, and finite ones are clamped to -1..1.
    s.focalPointRatio = std::isfinite(focalPointRatio) ? std::clamp(focalPointRatio, -1.0, 1.0) : 0;
    if (matrix && matrix->isFinite()) s.matrix = *matrix;
    // The stop count is that of the shortest of the three arrays; extra entries are dropped.
    const size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (size_t i = 0; i < n; ++i) {
        const double a = std::isfinite(alphas[i]) ? std::clamp(alphas[i], 0.0, 1.0) : 1.0;
        const double r = std::isfinite(ratios[i]) ? std::clamp(ratios[i], 0.0, 255.0) : 0.0;
        s.stops.push_back({colors[i] & 0xFFFFFF, a, r});
    }
    startFill(std::move(s));
}

void Graphics::endFill() { m_fillOpen = false; }

void Graphics::moveTo(double x, double y) {
    // Non-finite input is ignored completely, so the pen does not move.
    if (!finite(x, y)) return;
    m_penX = x;
    m_penY = y;
    if (FillPath* fp = openFill()) fp->commands.push_back({PathCommand::MoveTo, x, y, 0, 0});
}

void Graphics::lineTo(double x, double y) {
    if (!finite(x, y)) return;
    // Outside a fill only the pen moves.
    if (FillPath* fp = openFill()) fp->commands.push_back({PathCommand::LineTo, x, y, 0, 0});
    m_penX = x;
    m_penY = y;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    if (!finite(x, y) || !finite(cx, cy)) return;
    if (FillPath* fp = openFill()) fp->commands.push_back({PathCommand::CurveTo, x, y, cx, cy});
    m_penX = x;
    m_penY = y;
}

// Without an open fill this only leaves the pen at (x, y). Negative sizes draw the rectangle
// toward the other side.
void Graphics::drawRect(double x, double y, double w, double h) {
    if (!finite(x, y) || !finite(w, h)) return;
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (!finite(x, y) || !finite(w, h)) return;
    // Eight quadratic arcs, the usual approximation of a circle.
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // About 1.0824: placing the control point at the mid-angle at this distance puts it where the
    // arc's end tangents meet.
    const double cr = 1 / std::cos(M_PI / 8); // control points sit outside the arc
    // The pen ends where the ellipse started, at (cx + rx, cy).
    moveTo(cx + rx, cy);
    for (int i = 1; i <= 8; ++i) {
        const double a = i * M_PI / 4, mid = a - M_PI / 8;
        curveTo(cx + rx * cr * std::cos(mid), cy + ry * cr * std::sin(mid), cx + rx * std::cos(a),
                cy + ry * std::sin(a));
    }
}

void Graphics::drawCircle(double x, double y, double radius) {
    // The radius is not checked; a negative one passes through as a negative width.
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawTiles(std::shared_ptr<Tilesheet> sheet, const std::vector<double>& data, bool smooth, int flags) {
    if (!sheet) return;
    // Ends any open fill, so a later lineTo cannot extend the path drawn before the tiles.
    endFill();
    TileBatch tb;
    tb.sheet = std::move(sheet);
    tb.data = data;
    tb.smooth = smooth;
    tb.flags = flags;
    edit().items.emplace_back(std::move(tb));
}

void Graphics::copyFrom(const Graphics& other) {
    // Shares the data without copying; whichever Graphics edits next clones it in edit().
    m_data = other.m_data;
    // The open fill is not carried over, so lines drawn here only move the pen until a new
    // begin*Fill.
    m_fillOpen = false;
    m_penX = other.m_penX;
    m_penY = other.m_penY;
}

} // namespace flash::display
