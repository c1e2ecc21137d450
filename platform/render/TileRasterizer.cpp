#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
// A pixel is held as four 16-bit lanes (b, r, g, a from the low end), so one 64-bit multiply
// scales all four channels and sums of two weighted channels never carry into the next lane.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kHalf = 0x0080008000800080ull;
constexpr uint64_t kCarry = 0x0100010001000100ull;

inline uint64_t spread(uint32_t p) { return (p & 0x00FF00FFu) | (uint64_t(p & 0xFF00FF00u) << 24); }
inline uint32_t pack(uint64_t e) { return uint32_t((e & 0x00FF00FFu) | ((e >> 24) & 0xFF00FF00u)); }

// Lanes holding products of two bytes (plus kHalf), divided by 255 with the compositor's rounding.
inline uint64_t div255(uint64_t t) { return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes; }

// Lanes of up to 510 clamped to 255.
inline uint64_t saturate(uint64_t s) {
    const uint64_t over = s & kCarry;
    return (s | (over - (over >> 8))) & kLanes;
}

inline uint64_t scaleUniform(uint64_t v, uint32_t k) { return div255(v * k + kHalf); }

inline uint64_t scaleChannels(uint64_t v, const TileRasterizer::Factors& k) {
    const uint64_t t = (v & 0xFF) * k.b | (((v >> 16) & 0xFF) * k.r) << 16 | (((v >> 32) & 0xFF) * k.g) << 32 |
                       (((v >> 48) & 0xFF) * k.a) << 48;
    return div255(t + kHalf);
}

// Blends two rows of taps by an 8-bit weight (0..256), rounded back to bytes.
inline uint64_t lerp(uint64_t a, uint64_t b, uint32_t w) { return ((a * (256 - w) + b * w + kHalf) >> 8) & kLanes; }

// The x span [x0, x1) of a row where lo <= f0 + df * x < hi may hold (a pixel wider on each side;
// the caller checks every pixel).
void narrow(double f0, double df, double lo, double hi, double& x0, double& x1) {
    if (std::abs(df) < 1e-12) {
        if (!(f0 >= lo - 1e-6 && f0 < hi + 1e-6)) x1 = x0;
        return;
    }
    double a = (lo - f0) / df, b = (hi - f0) / df;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, std::floor(a) - 1);
    x1 = std::min(x1, std::ceil(b) + 1);
}
} // namespace

uint32_t TileRasterizer::factorOf(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return uint32_t(v * 65535.0 + 0.5) >> 8;
}

void TileRasterizer::setTile(const uint32_t* pixels, int strideWords, int w, int h, bool opaque) {
    m_w = m_h = 0;
    if (!pixels || w <= 0 || h <= 0) return;
    const size_t pw = size_t(w) + 2;
    m_texels.assign(pw * (size_t(h) + 2), 0);
    const uint32_t forced = opaque ? 0xFF000000u : 0u;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = pixels + std::ptrdiff_t(y) * strideWords;
        uint64_t* d = &m_texels[(size_t(y) + 1) * pw + 1];
        for (int x = 0; x < w; ++x) d[x] = spread(s[x] | forced);
    }
    m_w = w;
    m_h = h;
}

void TileRasterizer::draw(const Target& target, const flash::geom::Matrix& tileToTarget, const Factors& k, bool smooth,
                          bool add) const {
    if (!hasTile() || !target.pixels || k.none() || !tileToTarget.isFinite()) return;
    bool ok = false;
    const flash::geom::Matrix inverse = tileToTarget.inverted(&ok);
    if (!ok || !inverse.isFinite()) return;
    const IntRect rows = IntRect::covering(tileToTarget.transformRect({0, 0, double(m_w), double(m_h)}))
                             .inflate(1, 1, 1, 1)
                             .intersect(target.clip);
    if (rows.empty()) return;
    const bool uniform = k.uniform();
    if (smooth) {
        if (add)
            uniform ? drawRows<true, true, true>(target, inverse, rows, k)
                    : drawRows<true, true, false>(target, inverse, rows, k);
        else
            uniform ? drawRows<true, false, true>(target, inverse, rows, k)
                    : drawRows<true, false, false>(target, inverse, rows, k);
    } else {
        if (add)
            uniform ? drawRows<false, true, true>(target, inverse, rows, k)
                    : drawRows<false, true, false>(target, inverse, rows, k);
        else
            uniform ? drawRows<false, false, true>(target, inverse, rows, k)
                    : drawRows<false, false, false>(target, inverse, rows, k);
    }
}

template <bool Smooth, bool Add, bool Uniform>
void TileRasterizer::drawRows(const Target& target, const flash::geom::Matrix& inv, const IntRect& rows,
                              const Factors& k) const {
    // Sample positions: bilinear taps are centred on tile pixels (half a pixel off), the nearest
    // pixel is the one under the target pixel's centre.
    const double off = Smooth ? 0.5 : 0.0;
    const double lo = Smooth ? -1.0 : 0.0;
    const size_t pw = size_t(m_w) + 2;
    const uint64_t* texels = m_texels.data();
    const int64_t du = std::llround(inv.a * 65536.0), dv = std::llround(inv.b * 65536.0);
    for (int y = rows.y0; y < rows.y1; ++y) {
        const double yc = y + 0.5;
        // At target x: u = inv.a * (x + 0.5) + inv.c * yc + inv.tx (and likewise v).
        const double u0 = inv.a * 0.5 + inv.c * yc + inv.tx - off;
        const double v0 = inv.b * 0.5 + inv.d * yc + inv.ty - off;
        double x0 = rows.x0, x1 = rows.x1;
        narrow(u0, inv.a, lo, m_w, x0, x1);
        narrow(v0, inv.b, lo, m_h, x0, x1);
        if (x1 <= x0) continue;
        const int xs = int(x0), xe = int(x1);
        int64_t u = std::llround((u0 + inv.a * xs) * 65536.0), v = std::llround((v0 + inv.b * xs) * 65536.0);
        if (!Smooth) {
            // As the compositor does, a centre exactly on a pixel edge takes the pixel before it.
            u -= 1;
            v -= 1;
        }
        uint32_t* row = target.pixels + std::ptrdiff_t(y) * target.strideWords;
        for (int x = xs; x < xe; ++x, u += du, v += dv) {
            const int64_t iu = u >> 16, iv = v >> 16;
            uint64_t s;
            if (Smooth) {
                // Taps at iu, iu + 1 (and rows iv, iv + 1) lie inside the bordered tile.
                if (uint64_t(iu + 1) > uint64_t(m_w) || uint64_t(iv + 1) > uint64_t(m_h)) continue;
                const uint64_t* t = texels + size_t(iv + 1) * pw + size_t(iu + 1);
                const uint64_t t00 = t[0], t01 = t[1], t10 = t[pw], t11 = t[pw + 1];
                if ((t00 | t01 | t10 | t11) == 0) continue;
                // Weights in the compositor's 7-bit steps.
                const uint32_t fx = uint32_t((u >> 9) & 0x7F) << 1, fy = uint32_t((v >> 9) & 0x7F) << 1;
                s = lerp(lerp(t00, t01, fx), lerp(t10, t11, fx), fy);
            } else {
                if (uint64_t(iu) >= uint64_t(m_w) || uint64_t(iv) >= uint64_t(m_h)) continue;
                s = texels[size_t(iv + 1) * pw + size_t(iu + 1)];
            }
            if (s == 0) continue;
            if (Uniform) {
                if (k.a != 255) s = scaleUniform(s, k.a);
            } else {
                s = scaleChannels(s, k);
            }
            const uint64_t d = spread(row[x]);
            if (Add) {
                row[x] = pack(saturate(d + s));
            } else {
                const uint32_t keep = 255 - uint32_t(s >> 48);
                row[x] = pack(saturate(scaleUniform(d, keep) + s));
            }
        }
    }
}

} // namespace platform::render
