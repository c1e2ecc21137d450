#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render {
namespace {
// A pixel is held as four 16-bit lanes (b, g, r, a from the low end, the order of its bytes), so
// one 64-bit multiply scales all four channels and sums of two weighted channels never carry into
// the next lane; SSE2 reads the same layout two pixels to a register.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kHalf = 0x0080008000800080ull;
constexpr uint64_t kCarry = 0x0100010001000100ull;

inline uint64_t spread(uint32_t p) {
    return (p & 0xFFu) | (uint64_t(p & 0xFF00u) << 8) | (uint64_t(p & 0xFF0000u) << 16) |
           (uint64_t(p & 0xFF000000u) << 24);
}
inline uint32_t pack(uint64_t e) {
    return uint32_t((e & 0xFFu) | ((e >> 8) & 0xFF00u) | ((e >> 16) & 0xFF0000u) | ((e >> 24) & 0xFF000000u));
}

// Lanes holding products of two bytes (plus kHalf), divided by 255 with the compositor's rounding.
inline uint64_t div255(uint64_t t) { return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes; }

// Lanes of up to 510 clamped to 255.
inline uint64_t saturate(uint64_t s) {
    const uint64_t over = s & kCarry;
    return (s | (over - (over >> 8))) & kLanes;
}

inline uint64_t scaleUniform(uint64_t v, uint32_t k) { return div255(v * k + kHalf); }

inline uint64_t scaleChannels(uint64_t v, const TileRasterizer::Factors& k) {
    const uint64_t t = (v & 0xFF) * k.b | (((v >> 16) & 0xFF) * k.g) << 16 | (((v >> 32) & 0xFF) * k.r) << 32 |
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
    // Whole tile pixels a sample may start at: bilinear taps at i and i + 1 must lie in the
    // bordered tile, a nearest pixel in the tile itself.
    const int64_t first = Smooth ? -1 : 0, lastU = m_w - 1, lastV = m_h - 1;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(0xFF);
    const __m128i factors = _mm_set_epi16(0, 0, 0, 0, short(k.a), short(k.r), short(k.g), short(k.b));
#endif
    for (int y = rows.y0; y < rows.y1; ++y) {
        const double yc = y + 0.5;
        // At target x: u = inv.a * (x + 0.5) + inv.c * yc + inv.tx (and likewise v).
        const double u0 = inv.a * 0.5 + inv.c * yc + inv.tx - off;
        const double v0 = inv.b * 0.5 + inv.d * yc + inv.ty - off;
        double x0 = rows.x0, x1 = rows.x1;
        narrow(u0, inv.a, lo, m_w, x0, x1);
        narrow(v0, inv.b, lo, m_h, x0, x1);
        if (x1 <= x0) continue;
        int xs = int(x0), xe = int(x1);
        int64_t u = std::llround((u0 + inv.a * xs) * 65536.0), v = std::llround((v0 + inv.b * xs) * 65536.0);
        if (!Smooth) {
            // As the compositor does, a centre exactly on a pixel edge takes the pixel before it.
            u -= 1;
            v -= 1;
        }
        // The samples along a row move in a straight line, so the pixels whose sample lies in the
        // tile form one run: trim the estimate to it exactly, and the loop needs no checks.
        const int start = xs;
        auto inside = [&](int x) {
            const int64_t iu = (u + du * (x - start)) >> 16, iv = (v + dv * (x - start)) >> 16;
            return iu >= first && iu <= lastU && iv >= first && iv <= lastV;
        };
        while (xs < xe && !inside(xs)) ++xs;
        while (xe > xs && !inside(xe - 1)) --xe;
        u += du * (xs - start);
        v += dv * (xs - start);
        uint32_t* row = target.pixels + std::ptrdiff_t(y) * target.strideWords;
        for (int x = xs; x < xe; ++x, u += du, v += dv) {
            const uint64_t* t = texels + size_t((v >> 16) + 1) * pw + size_t((u >> 16) + 1);
#if defined(__SSE2__)
            __m128i s;
            if (Smooth) {
                // Taps (i, j), (i + 1, j) and the row below, two pixels to a register.
                const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
                const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + pw));
                if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(top, bottom), zero)) == 0xFFFF) continue;
                // Weights in the compositor's 7-bit steps, down the columns first, then across.
                const int fx = int((u >> 9) & 0x7F) << 1, fy = int((v >> 9) & 0x7F) << 1;
                __m128i col = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - fy))),
                                            _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fy))));
                col = _mm_srli_epi16(_mm_add_epi16(col, half), 8);
                __m128i across = _mm_mullo_epi16(
                    col, _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fx)), _mm_set1_epi16(short(fx))));
                across = _mm_add_epi16(across, _mm_srli_si128(across, 8));
                s = _mm_srli_epi16(_mm_add_epi16(across, half), 8);
            } else {
                s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t));
                if (_mm_cvtsi128_si64(s) == 0) continue;
            }
            if (!Uniform || k.a != 255) {
                const __m128i m = _mm_add_epi16(_mm_mullo_epi16(s, factors), half);
                s = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
            }
            const __m128i d = _mm_cvtsi32_si128(int(row[x]));
            if (Add) {
                row[x] = uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(d, _mm_packus_epi16(s, s))));
            } else {
                const __m128i keep = _mm_sub_epi16(full, _mm_shufflelo_epi16(s, 0xFF));
                __m128i m = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), half);
                m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
                const __m128i r = _mm_add_epi16(m, s);
                row[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(r, r)));
            }
#else
            uint64_t s;
            if (Smooth) {
                const uint64_t t00 = t[0], t01 = t[1], t10 = t[pw], t11 = t[pw + 1];
                if ((t00 | t01 | t10 | t11) == 0) continue;
                const uint32_t fx = uint32_t((u >> 9) & 0x7F) << 1, fy = uint32_t((v >> 9) & 0x7F) << 1;
                s = lerp(lerp(t00, t10, fy), lerp(t01, t11, fy), fx);
            } else {
                s = t[0];
                if (s == 0) continue;
            }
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
#endif
        }
    }
}

} // namespace platform::render
