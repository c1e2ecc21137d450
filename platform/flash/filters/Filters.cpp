/*
 * Value operations on filters: deep-copying and comparing lists, equality per kind, and the margin
 * each filter adds around its input. Blur margins come from spread, which treats a negative blur
 * as 0 and a quality below 1 as 1, then rounds up. Inner effects and the colour matrix add no
 * margin.
 */
#include "platform/flash/filters/Filters.h"

#include <algorithm>
#include <cmath>

namespace flash::filters {
namespace {
// A box blur of width w run q times spreads at most q*w/2 pixels to each side.
double spread(double blur, int quality) { return std::ceil(std::max(0.0, blur) * std::max(1, quality) * 0.5); }
} // namespace

// Null entries are dropped, so the copy can be shorter than the input.
FilterList cloneFilters(const FilterList& list) {
    FilterList out;
    out.reserve(list.size());
    for (const auto& f : list)
        if (f) out.push_back(f->clone());
    return out;
}

bool sameFilters(const FilterList& a, const FilterList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i] || !b[i] || !a[i]->equals(*b[i])) return false;
    return true;
}

// blurX 4 with quality 2 gives ceil(4 * 2 * 0.5) = 4 pixels on the left and right.
void BlurFilter::extent(double& l, double& t, double& r, double& b) const {
    l = r = spread(blurX, quality);
    t = b = spread(blurY, quality);
}

bool BlurFilter::equals(const BitmapFilter& o) const {
    if (o.kind() != kind()) return false;
    // kind() is checked first, so the cast only ever sees a BlurFilter.
    const auto& f = static_cast<const BlurFilter&>(o);
    return blurX == f.blurX && blurY == f.blurY && quality == f.quality;
}

void GlowFilter::extent(double& l, double& t, double& r, double& b) const {
    // An inner glow adds no margin on any side.
    if (inner) {
        l = t = r = b = 0;
        return;
    }
    l = r = spread(blurX, quality);
    t = b = spread(blurY, quality);
}

bool GlowFilter::equals(const BitmapFilter& o) const {
    if (o.kind() != kind()) return false;
    const auto& f = static_cast<const GlowFilter&>(o);
    return color == f.color && alpha == f.alpha && blurX == f.blurX && blurY == f.blurY && strength == f.strength &&
           quality == f.quality && inner == f.inner && knockout == f.knockout;
}

void DropShadowFilter::extent(double& l, double& t, double& r, double& b) const {
    if (inner) {
        l = t = r = b = 0;
        return;
    }
    // The offset is distance along angle in degrees. At distance 4 and 45 degrees, dx = dy ≈ 2.83;
    // with blur 4 at quality 1 (spread 2), right and bottom become ceil(4.83) = 5 and left and top
    // stay 2.
    const double rad = angle * M_PI / 180.0;
    const double dx = std::cos(rad) * distance, dy = std::sin(rad) * distance;
    const double sx = spread(blurX, quality), sy = spread(blurY, quality);
    l = sx + std::max(0.0, -dx);
    r = sx + std::max(0.0, dx);
    t = sy + std::max(0.0, -dy);
    b = sy + std::max(0.0, dy);
    // The spread part is already whole, so the rounding only affects the offset part.
    l = std::ceil(l);
    r = std::ceil(r);
    t = std::ceil(t);
    b = std::ceil(b);
}

bool DropShadowFilter::equals(const BitmapFilter& o) const {
    if (o.kind() != kind()) return false;
    const auto& f = static_cast<const DropShadowFilter&>(o);
    return distance == f.distance && angle == f.angle && color == f.color && alpha == f.alpha && blurX == f.blurX &&
           blurY == f.blurY && strength == f.strength && quality == f.quality && inner == f.inner &&
           knockout == f.knockout && hideObject == f.hideObject;
}

// Identity matrix: 1 at indexes 0, 6, 12 and 18 and zero offsets, so the default leaves colours
// unchanged.
ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

bool ColorMatrixFilter::equals(const BitmapFilter& o) const {
    // All 20 values are compared exactly.
    return o.kind() == kind() && static_cast<const ColorMatrixFilter&>(o).matrix == matrix;
}

} // namespace flash::filters
