#include "platform/render/FilterProcessor.h"

#include "platform/flash/filters/Filters.h"
#include "platform/render/PixelTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::render {
namespace {
using flash::filters::BitmapFilter;
using flash::filters::FilterKind;

double saneBlur(double blur, double scale) {
    if (!(blur > 0)) return 0;
    return std::min(blur, FilterProcessor::kMaxBlur) * scale;
}

int saneQuality(int q) { return std::clamp(q, 0, FilterProcessor::kMaxQuality); }

double saneUnit(double v) { return v > 0 ? std::min(v, 1.0) : 0.0; }

// A box of width w: the 2n+1 middle pixels weigh `full`, the two end pixels `edge` (fixed point).
constexpr int kShift = 24;
constexpr uint64_t kHalf = uint64_t(1) << (kShift - 1);
struct BoxKernel {
    int n = 0;
    uint64_t full = 0, edge = 0;
    bool identity = true;
};

BoxKernel makeKernel(double w) {
    BoxKernel k;
    if (!(w > 1)) return k;
    const double half = w / 2;
    k.n = static_cast<int>(std::floor(half - 0.5));
    const double frac = half - (k.n + 0.5);
    const double one = double(uint64_t(1) << kShift);
    k.full = static_cast<uint64_t>(one / w);
    k.edge = static_cast<uint64_t>(frac * one / w);
    k.identity = false;
    return k;
}

// Box passes along one axis: `count` passes of box width `width`.
struct Passes {
    double width = 0;
    int count = 0;
};

// Flash runs `quality` box passes. Beyond three the result is a Gaussian for every eye; three
// passes of a box with the same variance look the same and cost far less. The width is capped
// like Flash's blur values.
Passes passesFor(double width, int quality) {
    if (quality <= 0 || !(width > 1)) return {};
    if (quality <= 3) return {width, quality};
    return {std::min(width * std::sqrt(quality / 3.0), FilterProcessor::kMaxBlur), 3};
}

Passes blurPasses(double blur, int quality, double scale) {
    return passesFor(saneBlur(blur, scale), saneQuality(quality));
}

// Pixels the passes can reach on each side.
int blurPad(const Passes& p) { return p.count > 0 ? static_cast<int>(std::ceil(p.count * p.width / 2)) : 0; }

// One box pass along a line of n pixels of C interleaved byte channels; outside counts as 0.
template <int C>
void blurLine(const uint8_t* in, uint8_t* out, int n, const BoxKernel& k) {
    uint32_t sum[C] = {};
    for (int j = 0; j <= std::min(k.n, n - 1); ++j)
        for (int c = 0; c < C; ++c) sum[c] += in[j * C + c];
    auto near = [&](int i) { // a pixel whose box reaches past an end of the line
        const int l = i - k.n - 1, r = i + k.n + 1;
        for (int c = 0; c < C; ++c) {
            uint32_t e = 0;
            if (l >= 0) e += in[l * C + c];
            if (r < n) e += in[r * C + c];
            out[i * C + c] = static_cast<uint8_t>(
                std::min<uint64_t>(255, (uint64_t(sum[c]) * k.full + uint64_t(e) * k.edge + kHalf) >> kShift));
        }
        const int rem = i - k.n;
        for (int c = 0; c < C; ++c) {
            if (r < n) sum[c] += in[r * C + c];
            if (rem >= 0) sum[c] -= in[rem * C + c];
        }
    };
    // Between the ends every box lies inside the line: the same sums without the checks.
    const int first = std::min(n, k.n + 1), last = std::max(first, n - k.n - 1);
    for (int i = 0; i < first; ++i) near(i);
    for (int i = first; i < last; ++i) {
        const uint8_t *l = in + (i - k.n - 1) * C, *r = in + (i + k.n + 1) * C, *rem = in + (i - k.n) * C;
        for (int c = 0; c < C; ++c) {
            const uint64_t v = (uint64_t(sum[c]) * k.full + uint64_t(l[c] + r[c]) * k.edge + kHalf) >> kShift;
            out[i * C + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
            sum[c] = sum[c] + r[c] - rem[c];
        }
    }
    for (int i = last; i < n; ++i) near(i);
}

// Blurs a plane of w x h elements of C bytes each (rows `stride` elements apart) in place.
// Rows are blurred one at a time; columns are blurred a whole row at a time with running sums
// per column, so both directions walk memory in order.
template <int C>
void blurPlane(uint8_t* data, int w, int h, int stride, const Passes& px, const Passes& py) {
    const BoxKernel kx = makeKernel(px.width), ky = makeKernel(py.width);
    if (w <= 0 || h <= 0) return;
    const size_t rowBytes = size_t(w) * C, strideBytes = size_t(stride) * C;
    std::vector<uint8_t> line(rowBytes);
    for (int pass = 0; pass < px.count && !kx.identity; ++pass)
        for (int y = 0; y < h; ++y) {
            uint8_t* row = data + size_t(y) * strideBytes;
            std::memcpy(line.data(), row, rowBytes);
            blurLine<C>(line.data(), row, w, kx);
        }
    if (ky.identity || py.count <= 0) return;
    std::vector<uint8_t> in(rowBytes * size_t(h)), zeros(rowBytes, 0);
    std::vector<uint32_t> sum(rowBytes);
    for (int pass = 0; pass < py.count; ++pass) {
        for (int y = 0; y < h; ++y) std::memcpy(&in[size_t(y) * rowBytes], data + size_t(y) * strideBytes, rowBytes);
        auto rowAt = [&](int y) { return &in[size_t(y) * rowBytes]; };
        std::fill(sum.begin(), sum.end(), 0u);
        for (int y = 0; y <= std::min(ky.n, h - 1); ++y) {
            const uint8_t* r = rowAt(y);
            for (size_t i = 0; i < rowBytes; ++i) sum[i] += r[i];
        }
        for (int y = 0; y < h; ++y) {
            const int above = y - ky.n - 1, below = y + ky.n + 1;
            const uint8_t* ra = above >= 0 ? rowAt(above) : zeros.data();
            const uint8_t* rb = below < h ? rowAt(below) : zeros.data();
            const int leaving = y - ky.n;
            const uint8_t* rl = leaving >= 0 ? rowAt(leaving) : zeros.data();
            uint8_t* out = data + size_t(y) * strideBytes;
            for (size_t i = 0; i < rowBytes; ++i) {
                const uint64_t v = (uint64_t(sum[i]) * ky.full + uint64_t(ra[i] + rb[i]) * ky.edge + kHalf) >> kShift;
                out[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
                sum[i] = sum[i] + rb[i] - rl[i];
            }
        }
    }
}

inline uint32_t mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Straight colour rgb at alpha a (0..255), premultiplied.
inline uint32_t tinted(uint32_t rgb, uint32_t a) {
    return (a << 24) | (mul255((rgb >> 16) & 0xFF, a) << 16) | (mul255((rgb >> 8) & 0xFF, a) << 8) |
           mul255(rgb & 0xFF, a);
}

inline uint32_t scalePixel(uint32_t p, uint32_t k) {
    return (mul255(p >> 24, k) << 24) | (mul255((p >> 16) & 0xFF, k) << 16) | (mul255((p >> 8) & 0xFF, k) << 8) |
           mul255(p & 0xFF, k);
}

// Channel-wise sum of premultiplied pixels, saturating.
inline uint32_t addPixels(uint32_t p, uint32_t q) {
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) out |= std::min<uint32_t>(255, ((p >> s) & 0xFF) + ((q >> s) & 0xFF)) << s;
    return out;
}

// The pixel with its alpha set to a and its colour channels kept within it (premultiplied).
inline uint32_t withAlpha(uint32_t p, uint32_t a) {
    uint32_t out = a << 24;
    for (int s = 0; s < 24; s += 8) out |= std::min((p >> s) & 0xFF, a) << s;
    return out;
}

// A rectangle of a surface's pixels.
struct View {
    uint32_t* pixels;
    int width, height, stride; // stride in pixels
    uint32_t* row(int y) const { return pixels + size_t(y) * size_t(stride); }
};

struct ShadowParams {
    uint32_t color;
    double alpha;
    Passes blurX, blurY;
    double strength;
    bool inner, knockout, hideObject;
    int dx, dy;
};

void applyShadow(const View& s, const ShadowParams& p) {
    const int w = s.width, h = s.height;
    const uint8_t outside = p.inner ? 255 : 0; // the inverted alpha beyond the edges, for inner effects
    // Inner effects see beyond the surface as "outside the object", so their blur needs a margin
    // of that value; for outer effects the blur's own zero edges are right.
    const int mx = p.inner ? blurPad(p.blurX) + std::abs(p.dx) : 0;
    const int my = p.inner ? blurPad(p.blurY) + std::abs(p.dy) : 0;
    const int pw = w + 2 * mx, ph = h + 2 * my;
    std::vector<uint8_t> plane(size_t(pw) * size_t(ph), outside);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = s.row(y);
        uint8_t* out = &plane[size_t(y + my) * size_t(pw) + size_t(mx)];
        for (int x = 0; x < w; ++x) {
            const uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            out[x] = p.inner ? 255 - a : a;
        }
    }
    blurPlane<1>(plane.data(), pw, ph, pw, p.blurX, p.blurY);

    const double strength = p.strength > 0 ? std::min(p.strength, 255.0) : 0.0;
    const double alpha = saneUnit(p.alpha);
    const uint32_t rgb = p.color & 0xFFFFFF;
    // The glow's strength and colour depend on the blurred alpha alone: worked out once per value.
    uint32_t level[256], glowOf[256];
    for (uint32_t b = 0; b < 256; ++b) {
        level[b] = static_cast<uint32_t>(std::min(255.0, b * strength) * alpha + 0.5);
        glowOf[b] = tinted(rgb, level[b]);
    }
    for (int y = 0; y < h; ++y) {
        uint32_t* row = s.row(y);
        const int sy = y - p.dy + my;
        for (int x = 0; x < w; ++x) {
            const int sx = x - p.dx + mx;
            const uint8_t blurred =
                (sx >= 0 && sy >= 0 && sx < pw && sy < ph) ? plane[size_t(sy) * size_t(pw) + size_t(sx)] : outside;
            const uint32_t g = level[blurred];
            const uint32_t src = row[x];
            const uint32_t sa = src >> 24;
            if (!p.inner) {
                const uint32_t glow = glowOf[blurred];
                if (!p.hideObject && !p.knockout) {
                    // The common outer glow: nothing to add where the glow is empty or the object
                    // opaque, and the glow alone where there is nothing.
                    if (glow == 0 || sa == 255) continue;
                    row[x] = src == 0 ? glow : addPixels(src, scalePixel(glow, 255 - sa));
                } else if (p.hideObject)
                    row[x] = p.knockout ? scalePixel(glow, 255 - sa) : glow;
                else
                    row[x] = scalePixel(glow, 255 - sa);
            } else {
                // The inner glow sits on top of the source, only where the source is.
                const uint32_t masked = tinted(rgb, mul255(g, sa));
                if (p.knockout || p.hideObject)
                    row[x] = masked;
                else
                    row[x] = withAlpha(addPixels(masked, scalePixel(src, 255 - g)), sa);
            }
        }
    }
}

void applyColorMatrix(const View& s, const std::array<double, 20>& m) {
    using S = PixelTransform::Straight;
    PixelTransform::map(s.pixels, s.stride, s.pixels, s.stride, s.width, s.height, false, [&m](const S& c) {
        return S{m[0] * c.r + m[1] * c.g + m[2] * c.b + m[3] * c.a + m[4],
                 m[5] * c.r + m[6] * c.g + m[7] * c.b + m[8] * c.a + m[9],
                 m[10] * c.r + m[11] * c.g + m[12] * c.b + m[13] * c.a + m[14],
                 m[15] * c.r + m[16] * c.g + m[17] * c.b + m[18] * c.a + m[19]};
    });
}

void shadowOffset(const flash::filters::DropShadowFilter& f, double scale, int& dx, int& dy) {
    const double dist = std::isfinite(f.distance) ? std::clamp(f.distance * scale, -FilterProcessor::kMaxDistance,
                                                               FilterProcessor::kMaxDistance)
                                                  : 0.0;
    const double rad = std::isfinite(f.angle) ? f.angle * M_PI / 180.0 : 0.0;
    dx = static_cast<int>(std::lround(std::cos(rad) * dist));
    dy = static_cast<int>(std::lround(std::sin(rad) * dist));
}
} // namespace

FilterExtent FilterProcessor::extent(const BitmapFilter& filter, double scale) {
    FilterExtent e;
    auto blurred = [&](double bx, double by, int q) {
        e.left = e.right = blurPad(blurPasses(bx, q, scale));
        e.top = e.bottom = blurPad(blurPasses(by, q, scale));
    };
    switch (filter.kind()) {
        case FilterKind::Blur: {
            const auto& f = static_cast<const flash::filters::BlurFilter&>(filter);
            blurred(f.blurX, f.blurY, f.quality);
            break;
        }
        case FilterKind::Glow: {
            const auto& f = static_cast<const flash::filters::GlowFilter&>(filter);
            if (!f.inner) blurred(f.blurX, f.blurY, f.quality);
            break;
        }
        case FilterKind::DropShadow: {
            const auto& f = static_cast<const flash::filters::DropShadowFilter&>(filter);
            if (f.inner) break;
            blurred(f.blurX, f.blurY, f.quality);
            int dx, dy;
            shadowOffset(f, scale, dx, dy);
            e.left += std::max(0, -dx);
            e.right += std::max(0, dx);
            e.top += std::max(0, -dy);
            e.bottom += std::max(0, dy);
            break;
        }
        case FilterKind::ColorMatrix: break;
    }
    return e;
}

FilterExtent FilterProcessor::extent(const flash::filters::FilterList& list, double scale) {
    FilterExtent total;
    for (const auto& f : list) {
        if (!f) continue;
        const FilterExtent e = extent(*f, scale);
        total.left += e.left;
        total.top += e.top;
        total.right += e.right;
        total.bottom += e.bottom;
    }
    return total;
}

void FilterProcessor::apply(const Surface& s, const BitmapFilter& filter, double scale, IntRect* content) {
    if (!s || !(scale > 0)) return;
    const IntRect whole{0, 0, s.width(), s.height()};
    IntRect area = whole;
    if (content) {
        // Outside the content everything is transparent, so only the content and what the filter
        // spreads it into needs work; a colour matrix that adds alpha colours everything.
        const FilterExtent e = extent(filter, scale);
        area = content->intersect(whole).inflate(e.left, e.top, e.right, e.bottom).intersect(whole);
        if (filter.kind() == FilterKind::ColorMatrix &&
            static_cast<const flash::filters::ColorMatrixFilter&>(filter).matrix[19] > 0)
            area = whole;
        *content = area;
    }
    if (area.empty()) return;
    s.flush();
    const View v{s.row(area.y0) + area.x0, area.width(), area.height(), s.strideWords()};
    switch (filter.kind()) {
        case FilterKind::Blur: {
            const auto& f = static_cast<const flash::filters::BlurFilter&>(filter);
            blurPlane<4>(reinterpret_cast<uint8_t*>(v.pixels), v.width, v.height, v.stride,
                         blurPasses(f.blurX, f.quality, scale), blurPasses(f.blurY, f.quality, scale));
            break;
        }
        case FilterKind::Glow: {
            const auto& f = static_cast<const flash::filters::GlowFilter&>(filter);
            applyShadow(v, {f.color, f.alpha, blurPasses(f.blurX, f.quality, scale),
                            blurPasses(f.blurY, f.quality, scale), f.strength, f.inner, f.knockout, false, 0, 0});
            break;
        }
        case FilterKind::DropShadow: {
            const auto& f = static_cast<const flash::filters::DropShadowFilter&>(filter);
            int dx, dy;
            shadowOffset(f, scale, dx, dy);
            applyShadow(v,
                        {f.color, f.alpha, blurPasses(f.blurX, f.quality, scale), blurPasses(f.blurY, f.quality, scale),
                         f.strength, f.inner, f.knockout, f.hideObject, dx, dy});
            break;
        }
        case FilterKind::ColorMatrix:
            applyColorMatrix(v, static_cast<const flash::filters::ColorMatrixFilter&>(filter).matrix);
            break;
    }
    s.markDirty();
}

} // namespace platform::render
