#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define QUILLANE_TILE_AVX2 1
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

// Rounds half away from zero as llround does, inline (it runs for every row of every tile); the
// values are bounded by the tile's size in 16.16 steps.
inline int64_t roundToStep(double v) { return int64_t(v + (v >= 0 ? 0.5 : -0.5)); }

#if defined(QUILLANE_TILE_AVX2)
bool cpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The taps of two rows blended by their weight w (0..256) below, rounded back to bytes.
__attribute__((target("avx2"))) inline __m256i blendRows(__m256i top, __m256i bottom, __m256i w, __m256i w256,
                                                         __m256i half) {
    const __m256i c =
        _mm256_add_epi16(_mm256_mullo_epi16(top, _mm256_sub_epi16(w256, w)), _mm256_mullo_epi16(bottom, w));
    return _mm256_srli_epi16(_mm256_add_epi16(c, half), 8);
}

// Bilinear samples for n pixels of a row, four to a step, with the same integer steps as one pixel
// at a time (so the pixels come out identical). Every sample must lie inside the bordered tile, and
// u, v, du, dv fit the 16.16 steps in 32 bits (the caller checks both).
template <bool Add, bool Uniform>
__attribute__((target("avx2"))) inline void smoothSpanAvx2(uint32_t* dst, int n, int32_t u, int32_t v, int32_t du,
                                                           int32_t dv, const uint64_t* texels, int32_t pw,
                                                           const TileRasterizer::Factors& k) {
    const __m128i one = _mm_set1_epi32(1), pwv = _mm_set1_epi32(pw), low7 = _mm_set1_epi32(0x7F);
    const __m128i stepU = _mm_set1_epi32(4 * du), stepV = _mm_set1_epi32(4 * dv);
    const __m256i half = _mm256_set1_epi16(0x80), full = _mm256_set1_epi16(0xFF), w256 = _mm256_set1_epi16(256);
    const __m256i factors = _mm256_setr_epi16(short(k.b), short(k.g), short(k.r), short(k.a), short(k.b), short(k.g),
                                              short(k.r), short(k.a), short(k.b), short(k.g), short(k.r), short(k.a),
                                              short(k.b), short(k.g), short(k.r), short(k.a));
    // Spread one 32-bit weight per pixel over that pixel's lanes: the taps' pairs of pixels 0, 1
    // and 2, 3 for the rows, and (256 - fx, fx) side by side for the columns.
    const __m256i firstPair = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1),
                  secondPair = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3),
                  sideBySide = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    __m128i uu = _mm_setr_epi32(u, u + du, u + 2 * du, u + 3 * du);
    __m128i vv = _mm_setr_epi32(v, v + dv, v + 2 * dv, v + 3 * dv);
    const bool scaled = !Uniform || k.a != 255;
    for (int i = 0; i < n; i += 4, uu = _mm_add_epi32(uu, stepU), vv = _mm_add_epi32(vv, stepV)) {
        const __m128i at = _mm_add_epi32(_mm_mullo_epi32(_mm_add_epi32(_mm_srai_epi32(vv, 16), one), pwv),
                                         _mm_add_epi32(_mm_srai_epi32(uu, 16), one));
        alignas(16) int32_t idx[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(idx), at);
        // The last step may hold fewer than four pixels: the missing ones read the first one's
        // taps and are neither read from nor written to the row.
        const int count = std::min(4, n - i);
        for (int l = count; l < 4; ++l) idx[l] = idx[0];
        const uint64_t *t0 = texels + idx[0], *t1 = texels + idx[1], *t2 = texels + idx[2], *t3 = texels + idx[3];
        const __m256i top01 =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(t1), reinterpret_cast<const __m128i*>(t0));
        const __m256i bottom01 =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(t1 + pw), reinterpret_cast<const __m128i*>(t0 + pw));
        const __m256i top23 =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(t3), reinterpret_cast<const __m128i*>(t2));
        const __m256i bottom23 =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(t3 + pw), reinterpret_cast<const __m128i*>(t2 + pw));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(top01, bottom01), _mm256_or_si256(top23, bottom23));
        if (_mm256_testz_si256(any, any)) continue; // four clear pixels change nothing
        const __m128i fy = _mm_slli_epi32(_mm_and_si128(_mm_srai_epi32(vv, 9), low7), 1);
        const __m128i fx = _mm_slli_epi32(_mm_and_si128(_mm_srai_epi32(uu, 9), low7), 1);
        const __m128i fyw = _mm_or_si128(fy, _mm_slli_epi32(fy, 16));
        const __m128i fxw = _mm_or_si128(fx, _mm_slli_epi32(fx, 16));
        const __m128i nfxw = _mm_sub_epi16(_mm_set1_epi16(256), fxw);
        const __m256i fy01 = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(fyw), firstPair);
        const __m256i fy23 = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(fyw), secondPair);
        const __m256i fx01 =
            _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(_mm_unpacklo_epi32(nfxw, fxw)), sideBySide);
        const __m256i fx23 =
            _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(_mm_unpackhi_epi32(nfxw, fxw)), sideBySide);
        __m256i a01 = _mm256_mullo_epi16(blendRows(top01, bottom01, fy01, w256, half), fx01);
        __m256i a23 = _mm256_mullo_epi16(blendRows(top23, bottom23, fy23, w256, half), fx23);
        a01 = _mm256_add_epi16(a01, _mm256_shuffle_epi32(a01, 0x4E));
        a23 = _mm256_add_epi16(a23, _mm256_shuffle_epi32(a23, 0x4E));
        // Pixels 0, 2 | 1, 3 back into their order.
        __m256i s = _mm256_permute4x64_epi64(_mm256_unpacklo_epi64(a01, a23), 0xD8);
        s = _mm256_srli_epi16(_mm256_add_epi16(s, half), 8);
        if (scaled) {
            const __m256i m = _mm256_add_epi16(_mm256_mullo_epi16(s, factors), half);
            s = _mm256_srli_epi16(_mm256_add_epi16(m, _mm256_srli_epi16(m, 8)), 8);
        }
        const __m128i mask = _mm_cmpgt_epi32(_mm_set1_epi32(count), lanes);
        const __m128i before = count == 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i))
                                          : _mm_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
        const __m256i d = _mm256_cvtepu8_epi16(before);
        __m256i r;
        if (Add) {
            r = _mm256_add_epi16(d, s);
        } else {
            const __m256i keep = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF));
            __m256i m = _mm256_add_epi16(_mm256_mullo_epi16(d, keep), half);
            m = _mm256_srli_epi16(_mm256_add_epi16(m, _mm256_srli_epi16(m, 8)), 8);
            r = _mm256_add_epi16(m, s);
        }
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(r, r), 0x08);
        if (count == 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm256_castsi256_si128(packed));
        else
            _mm_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, _mm256_castsi256_si128(packed));
    }
}
#endif

// The x span [x0, x1) of a row where lo <= f0 + df * x < hi may hold (a pixel wider on each side;
// the caller checks every pixel). `rdf` is 1 / df.
inline void narrow(double f0, double df, double rdf, double lo, double hi, double& x0, double& x1) {
    if (std::abs(df) < 1e-12) {
        if (!(f0 >= lo - 1e-6 && f0 < hi + 1e-6)) x1 = x0;
        return;
    }
    double a = (lo - f0) * rdf, b = (hi - f0) * rdf;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, std::floor(a) - 1);
    x1 = std::min(x1, std::ceil(b) + 1);
}

// Finds, row by row, the run of target pixels whose sample lies in a w x h tile drawn through the
// inverse matrix `inv`, and the 16.16 sample position of the run's first pixel.
struct RowWalker {
    const flash::geom::Matrix& inv;
    IntRect rows;
    int w, h;
    bool smooth;
    double off, lo, ra, rb;
    int64_t du, dv, first;

    RowWalker(const flash::geom::Matrix& m, const IntRect& r, int tileW, int tileH, bool bilinear)
        : inv(m), rows(r), w(tileW), h(tileH), smooth(bilinear),
          // Bilinear taps are centred on tile pixels (half a pixel off), the nearest pixel is the
          // one under the target pixel's centre.
          off(bilinear ? 0.5 : 0.0), lo(bilinear ? -1.0 : 0.0), ra(m.a != 0 ? 1 / m.a : 0), rb(m.b != 0 ? 1 / m.b : 0),
          du(std::llround(m.a * 65536.0)), dv(std::llround(m.b * 65536.0)),
          // Whole tile pixels a sample may start at: bilinear taps at i and i + 1 must lie in the
          // bordered tile, a nearest pixel in the tile itself.
          first(bilinear ? -1 : 0) {}

    __attribute__((always_inline)) bool span(int y, int& xs, int& xe, int64_t& u, int64_t& v) const {
        const double yc = y + 0.5;
        // At target x: u = inv.a * (x + 0.5) + inv.c * yc + inv.tx (and likewise v).
        const double u0 = inv.a * 0.5 + inv.c * yc + inv.tx - off;
        const double v0 = inv.b * 0.5 + inv.d * yc + inv.ty - off;
        double x0 = rows.x0, x1 = rows.x1;
        narrow(u0, inv.a, ra, lo, w, x0, x1);
        narrow(v0, inv.b, rb, lo, h, x0, x1);
        if (x1 <= x0) return false;
        xs = int(x0);
        xe = int(x1);
        u = roundToStep((u0 + inv.a * xs) * 65536.0);
        v = roundToStep((v0 + inv.b * xs) * 65536.0);
        if (!smooth) {
            // As the compositor does, a centre exactly on a pixel edge takes the pixel before it.
            u -= 1;
            v -= 1;
        }
        // The samples along a row move in a straight line, so the pixels whose sample lies in the
        // tile form one run: trim the estimate to it exactly, and the loop needs no checks.
        const int start = xs;
        const int64_t lastU = w - 1, lastV = h - 1;
        auto inside = [&](int x) {
            const int64_t iu = (u + du * (x - start)) >> 16, iv = (v + dv * (x - start)) >> 16;
            return iu >= first && iu <= lastU && iv >= first && iv <= lastV;
        };
        while (xs < xe && !inside(xs)) ++xs;
        while (xe > xs && !inside(xe - 1)) --xe;
        u += du * (xs - start);
        v += dv * (xs - start);
        return xe > xs;
    }
};

#if defined(QUILLANE_TILE_AVX2)
// The bilinear rows of a tile with four pixels to a step (see smoothSpanAvx2).
template <bool Add, bool Uniform>
__attribute__((target("avx2"))) void smoothRowsAvx2(const TileRasterizer::Target& target, const RowWalker& walk,
                                                    const uint64_t* texels, int32_t pw,
                                                    const TileRasterizer::Factors& k) {
    for (int y = walk.rows.y0; y < walk.rows.y1; ++y) {
        int xs = 0, xe = 0;
        int64_t u = 0, v = 0;
        if (!walk.span(y, xs, xe, u, v)) continue;
        uint32_t* row = target.pixels + std::ptrdiff_t(y) * target.strideWords;
        smoothSpanAvx2<Add, Uniform>(row + xs, xe - xs, int32_t(u), int32_t(v), int32_t(walk.du), int32_t(walk.dv),
                                     texels, pw, k);
    }
}
#endif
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
#if defined(QUILLANE_TILE_AVX2)
    // Four pixels to a step where the processor has the wide registers and the 16.16 steps fit them.
    if (smooth && m_wide && cpuHasAvx2() && m_w < 16384 && m_h < 16384 && std::abs(inverse.a) < 2048 &&
        std::abs(inverse.b) < 2048) {
        const RowWalker walk(inverse, rows, m_w, m_h, true);
        const int32_t pw = m_w + 2;
        if (add)
            uniform ? smoothRowsAvx2<true, true>(target, walk, m_texels.data(), pw, k)
                    : smoothRowsAvx2<true, false>(target, walk, m_texels.data(), pw, k);
        else
            uniform ? smoothRowsAvx2<false, true>(target, walk, m_texels.data(), pw, k)
                    : smoothRowsAvx2<false, false>(target, walk, m_texels.data(), pw, k);
        return;
    }
#endif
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
    const size_t pw = size_t(m_w) + 2;
    const uint64_t* texels = m_texels.data();
    const RowWalker walk(inv, rows, m_w, m_h, Smooth);
    const int64_t du = walk.du, dv = walk.dv;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(0xFF);
    const __m128i factors = _mm_set_epi16(0, 0, 0, 0, short(k.a), short(k.r), short(k.g), short(k.b));
#endif
    for (int y = rows.y0; y < rows.y1; ++y) {
        int xs = 0, xe = 0;
        int64_t u = 0, v = 0;
        if (!walk.span(y, xs, xe, u, v)) continue;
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
