#pragma once
#include "platform/flash/geom/Rectangle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace platform::render {

// A pixel rectangle [x0, x1) x [y0, y1) in device coordinates.
struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(width()) * height(); }

    IntRect intersect(const IntRect& o) const {
        IntRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? IntRect{} : r;
    }
    IntRect inflate(int l, int t, int r, int b) const {
        return {sat(int64_t(x0) - l), sat(int64_t(y0) - t), sat(int64_t(x1) + r), sat(int64_t(y1) + b)};
    }
    IntRect offset(int dx, int dy) const {
        return {sat(int64_t(x0) + dx), sat(int64_t(y0) + dy), sat(int64_t(x1) + dx), sat(int64_t(y1) + dy)};
    }
    // The smallest rectangle holding both (an empty one adds nothing).
    IntRect united(const IntRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool contains(const IntRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }

    // The smallest pixel rectangle covering r; NaN or empty rectangles give an empty one, and
    // coordinates far outside any surface are clamped.
    static IntRect covering(const flash::geom::Rectangle& r) {
        if (!(r.width > 0) || !(r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
            !std::isfinite(r.width) || !std::isfinite(r.height))
            return {};
        return {clampCoord(std::floor(r.x)), clampCoord(std::floor(r.y)), clampCoord(std::ceil(r.x + r.width)),
                clampCoord(std::ceil(r.y + r.height))};
    }

    static constexpr int kLimit = 1 << 28;
    static int clampCoord(double v) {
        if (std::isnan(v)) return 0;
        return static_cast<int>(std::clamp(v, double(-kLimit), double(kLimit)));
    }
    static int sat(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kLimit, kLimit)); }
};

} // namespace platform::render
