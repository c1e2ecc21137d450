#include "platform/render/TileRasterizer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "platform/render/Avx2.h"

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

#if defined(QUILLANE_AVX2)
// Bilinear samples eight pixels to a step, in 16-bit fixed point with the 7-bit weights of the
// one-pixel path but rounded once at the end instead of after each blend: a channel may differ
// from one pixel at a time by a level or two. A sample's four taps are one 16-byte load (see
// TileRasterizer::m_quads), the left and right taps' bytes side by side for one multiply-add by
// the weights (128 - wx, wx); the taps are kept less 128 so they fit its signed operand, which
// takes 128 * 128 off every sum and cancels out of the blend down the column.
//
// The texels have two clear columns and rows around the tile, and each sample's tap is clamped
// into them: a sample off the tile reads four clear taps and draws nothing, with no test per
// pixel. u, v, du, dv fit the 16.16 steps in 32 bits (the caller checks).
struct WideSteps {
    __m256i lanesDu, lanesDv, stepU, stepV, pw, lowest, lastU, lastV;
    __m256i low7, w128, zero, unbias, factors, firstTwo, lastTwo, lanes;
    const uint64_t* quads; // the taps of sample (-2, -2)
    bool scaled;

    __attribute__((target("avx2"))) WideSteps(const RowWalker& walk, const uint64_t* quadTexels, int32_t stride,
                                              const TileRasterizer::Factors& k, bool uniform) {
        // Samples are taken two texels over, from the corner of the clear border, so each tap's
        // place is never negative (it then needs no sign extension on its way to an address).
        const __m256i border = _mm256_set1_epi32(2 << 16);
        lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        lanesDu = _mm256_add_epi32(_mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(walk.du))), border);
        lanesDv = _mm256_add_epi32(_mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(walk.dv))), border);
        stepU = _mm256_set1_epi32(int32_t(8 * walk.du));
        stepV = _mm256_set1_epi32(int32_t(8 * walk.dv));
        pw = _mm256_set1_epi32(stride);
        lowest = _mm256_setzero_si256();
        lastU = _mm256_set1_epi32(walk.w + 2);
        lastV = _mm256_set1_epi32(walk.h + 2);
        low7 = _mm256_set1_epi32(0x7F);
        w128 = _mm256_set1_epi32(128);
        zero = _mm256_setzero_si256();
        unbias = _mm256_set1_epi16(128 * 128 + 64);
        factors = _mm256_setr_epi16(short(k.b), short(k.g), short(k.r), short(k.a), short(k.b), short(k.g), short(k.r),
                                    short(k.a), short(k.b), short(k.g), short(k.r), short(k.a), short(k.b), short(k.g),
                                    short(k.r), short(k.a));
        // A pixel's 16-bit weight (low half of its 32-bit lane) over its four channels, for the
        // pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
        firstTwo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5,
                                    4, 5, 4, 5);
        lastTwo = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8, 9, 12,
                                   13, 12, 13, 12, 13, 12, 13);
        quads = quadTexels;
        scaled = !uniform || k.a != 255;
    }

    // The taps of two samples (their places in 8-byte units), one to a 128-bit lane.
    __attribute__((target("avx2"), always_inline)) __m256i two(uint32_t a, uint32_t b) const {
        return _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(quads + a))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(quads + b)), 1);
    }

    // Two rows of samples blended across (times 128, less 128 * 128) blended down by wy (the 7-bit
    // weight times 256, for a rounding multiply) and brought back to 0..255 with one rounding.
    __attribute__((target("avx2"), always_inline)) __m256i down(__m256i top, __m256i bottom, __m256i wy) const {
        const __m256i mid = _mm256_add_epi16(top, _mm256_mulhrs_epi16(_mm256_sub_epi16(bottom, top), wy));
        return _mm256_srli_epi16(_mm256_add_epi16(mid, unbias), 7);
    }

    // One step of eight pixels at dst; with Tail, only the first `count` of them (the others are
    // rewritten unchanged where `whole`, as masked stores are slow on some processors).
    template <bool Add, bool Tail>
    __attribute__((target("avx2"), always_inline)) void step(uint32_t* dst, __m256i uu, __m256i vv, int count,
                                                             bool whole) const {
        const __m256i iu = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(uu, 16), lowest), lastU);
        const __m256i iv = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vv, 16), lowest), lastV);
        alignas(32) uint32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_slli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(iv, pw), iu), 1));
        // The upper (t) and lower (b) taps of pixels 0, 1 | 4, 5 (a) and 2, 3 | 6, 7 (b).
        const __m256i q04 = two(at[0], at[4]), q15 = two(at[1], at[5]), q26 = two(at[2], at[6]),
                      q37 = two(at[3], at[7]);
        const __m256i ta = _mm256_unpacklo_epi64(q04, q15), ba = _mm256_unpackhi_epi64(q04, q15);
        const __m256i tb = _mm256_unpacklo_epi64(q26, q37), bb = _mm256_unpackhi_epi64(q26, q37);
        // Blended across (times 128, less 128 * 128), then down.
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(uu, 9), low7);
        const __m256i wxPair = _mm256_or_si256(_mm256_sub_epi32(w128, wx), _mm256_slli_epi32(wx, 8));
        const __m256i wy = _mm256_slli_epi32(_mm256_and_si256(_mm256_srli_epi32(vv, 9), low7), 8);
        const __m256i wxLo = _mm256_shuffle_epi8(wxPair, firstTwo), wxHi = _mm256_shuffle_epi8(wxPair, lastTwo);
        __m256i lo =
            down(_mm256_maddubs_epi16(wxLo, ta), _mm256_maddubs_epi16(wxLo, ba), _mm256_shuffle_epi8(wy, firstTwo));
        __m256i hi =
            down(_mm256_maddubs_epi16(wxHi, tb), _mm256_maddubs_epi16(wxHi, bb), _mm256_shuffle_epi8(wy, lastTwo));
        if (scaled) {
            lo = mulDiv255(lo, factors);
            hi = mulDiv255(hi, factors);
        }
        __m256i mask = zero;
        if (Tail) mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), lanes);
        const __m256i d = !Tail || whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                                         : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), mask);
        __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
        if (!Add) {
            dLo = mulDiv255(dLo, inverseAlphas(lo));
            dHi = mulDiv255(dHi, inverseAlphas(hi));
        }
        // Saturating as the one-pixel path does (rounding may take a channel a level past its alpha).
        __m256i out = _mm256_packus_epi16(_mm256_add_epi16(dLo, lo), _mm256_add_epi16(dHi, hi));
        if (!Tail) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
        } else if (whole) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_blendv_epi8(d, out, mask));
        } else {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), mask, out);
        }
    }
};

// The runs of a tile's rows the wide steps draw: on each row, the pixels whose bilinear samples
// may read a tap of the art that is not clear. Those lie inside four slabs (u, v, u + v and u - v
// in the samples' own coordinates, taps at floor(u) and the next) around the art's non-clear
// texels, an eighth of a texel wider for the 16.16 steps' rounding (at most 2^-17 a pixel along a
// run); a soft round glow leaves its square's corners out. A slab's bounds along a row move
// linearly down the rows, so they are set up once per draw and each row takes one multiply-add
// per bound. Pixels off the art draw nothing anyway (their taps are clamped into the tile's clear
// border): the slabs only save work, and may err wide.
struct Runs {
    // Target x at a slab's lower and upper bound on row y: low + lowDown * y (likewise high).
    alignas(32) double low[4], lowDown[4], high[4], highDown[4];
    // The sample (in texels) at target pixel (x, y): at + down * y + across * x, for u and v.
    alignas(16) double at[2], down[2], across[2];
    uint32_t* pixels;
    std::ptrdiff_t stride;
    int y, yEnd;
    double x0, x1;

    __attribute__((target("avx2"))) Runs(const TileRasterizer::Target& target, const flash::geom::Matrix& inv,
                                         const IntRect& rows, const TileRasterizer::Content& c)
        : pixels(target.pixels), stride(target.strideWords), y(rows.y0), yEnd(rows.y1), x0(rows.x0), x1(rows.x1) {
        // At target (x, y) the sample is at pixel centres less half a texel (taps are centred on
        // texels): u = inv.a * (x + 0.5) + inv.c * (y + 0.5) + inv.tx - 0.5, and likewise v.
        const double u0 = (inv.a + inv.c) * 0.5 + inv.tx - 0.5, v0 = (inv.b + inv.d) * 0.5 + inv.ty - 0.5;
        at[0] = u0;
        at[1] = v0;
        down[0] = inv.c;
        down[1] = inv.d;
        across[0] = inv.a;
        across[1] = inv.b;
        // A texel (i, j) is read by samples whose taps (iu .. iu + 1, iv .. iv + 1) reach it.
        constexpr double e = 0.125;
        const struct {
            double value, down, across, lo, hi;
        } slabs[4] = {{u0, inv.c, inv.a, c.x0 - 1 - e, c.x1 + e},
                      {v0, inv.d, inv.b, c.y0 - 1 - e, c.y1 + e},
                      {u0 + v0, inv.c + inv.d, inv.a + inv.b, c.sumMin - 2 - e, c.sumMax + 2 + e},
                      {u0 - v0, inv.c - inv.d, inv.a - inv.b, c.diffMin - 2 - e, c.diffMax + 2 + e}};
        for (int k = 0; k < 4; ++k) {
            const auto& s = slabs[k];
            if (std::abs(s.across) < 1e-12) {
                // Along the row the slab's value stays put, so a row lies wholly inside it or
                // outside: it bounds the rows instead.
                low[k] = -1e18;
                high[k] = 1e18;
                lowDown[k] = highDown[k] = 0;
                if (std::abs(s.down) < 1e-12) {
                    if (!(s.value >= s.lo && s.value <= s.hi)) yEnd = y;
                    continue;
                }
                double ya = (s.lo - s.value) / s.down, yb = (s.hi - s.value) / s.down;
                if (ya > yb) std::swap(ya, yb);
                y = int(std::clamp(std::ceil(ya), double(y), double(yEnd)));
                yEnd = int(std::clamp(std::floor(yb) + 1, double(y), double(yEnd)));
                continue;
            }
            const double scale = 1 / s.across;
            const double lo = s.across > 0 ? s.lo : s.hi, hi = s.across > 0 ? s.hi : s.lo;
            low[k] = (lo - s.value) * scale;
            high[k] = (hi - s.value) * scale;
            lowDown[k] = highDown[k] = -s.down * scale;
        }
        // A matrix squashing the tile to next to nothing may overflow the bounds; it draws nothing.
        for (int k = 0; k < 4; ++k)
            if (!std::isfinite(low[k] + lowDown[k] + high[k] + highDown[k])) yEnd = y;
    }

    // The next row's run: where it starts in the target, its length and its first sample (16.16).
    __attribute__((target("avx2"), always_inline)) bool next(uint32_t*& dst, int& xs, int& n, int64_t& u, int64_t& v) {
        while (y < yEnd) {
            const int row = y++;
            const __m256d yy = _mm256_set1_pd(row);
            const __m256d from =
                _mm256_round_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(lowDown), yy), _mm256_load_pd(low)),
                                _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
            const __m256d to =
                _mm256_round_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_load_pd(highDown), yy), _mm256_load_pd(high)),
                                _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
            __m128d a = _mm_max_pd(_mm256_castpd256_pd128(from), _mm256_extractf128_pd(from, 1));
            __m128d b = _mm_min_pd(_mm256_castpd256_pd128(to), _mm256_extractf128_pd(to, 1));
            a = _mm_max_sd(a, _mm_unpackhi_pd(a, a));
            b = _mm_min_sd(b, _mm_unpackhi_pd(b, b));
            const double start = std::max(x0, _mm_cvtsd_f64(a)), end = std::min(x1, _mm_cvtsd_f64(b) + 1);
            if (!(end > start)) continue;
            xs = int(start);
            n = int(end) - xs;
            // The first sample, rounded to 16.16 steps.
            const __m128d sample =
                _mm_add_pd(_mm_add_pd(_mm_load_pd(at), _mm_mul_pd(_mm_load_pd(down), _mm_set1_pd(row))),
                           _mm_mul_pd(_mm_load_pd(across), _mm_set1_pd(xs)));
            const __m128d uv = _mm_floor_pd(_mm_add_pd(_mm_mul_pd(sample, _mm_set1_pd(65536.0)), _mm_set1_pd(0.5)));
            u = int64_t(_mm_cvtsd_f64(uv));
            v = int64_t(_mm_cvtsd_f64(_mm_unpackhi_pd(uv, uv)));
            dst = pixels + std::ptrdiff_t(row) * stride + xs;
            return true;
        }
        return false;
    }
};

// The bilinear rows of a tile with eight pixels to a step (see WideSteps).
template <bool Add>
__attribute__((target("avx2"))) void smoothRowsAvx2(const TileRasterizer::Target& target, Runs& runs,
                                                    const WideSteps& steps) {
    uint32_t* dst = nullptr;
    int xs = 0, n = 0;
    int64_t u = 0, v = 0;
    while (runs.next(dst, xs, n, u, v)) {
        __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int32_t(u)), steps.lanesDu);
        __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(int32_t(v)), steps.lanesDv);
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            steps.step<Add, false>(dst + i, uu, vv, 8, true);
            uu = _mm256_add_epi32(uu, steps.stepU);
            vv = _mm256_add_epi32(vv, steps.stepV);
        }
        // The run's last pixels; the clip may still hold the eight after its start.
        if (i < n) steps.step<Add, true>(dst + i, uu, vv, n - i, xs + i + 8 <= target.clip.x1);
    }
}

QUILLANE_AVX512_BEGIN

// The same samples, taps and arithmetic as WideSteps, so the same pixels, with what AVX-512 adds:
// a pixel's channels sit in one 64-bit lane from the sample position to the result, and the run's
// last step is masked.
struct Wide512Steps {
    __m512i lanesDu, lanesDv, stepU, stepV, lowest, lastU, lastV, pw;
    __m512i low7, high7, w128, unbias, factors, ownWord;
    const uint64_t* quads; // the taps of sample (0, 0)
    bool scaled;

    __attribute__((target(QUILLANE_AVX512)))
    Wide512Steps(const RowWalker& walk, const uint64_t* quadTexels, int64_t stride, const TileRasterizer::Factors& k,
                 bool uniform) {
        const __m512i lanes = _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7);
        lanesDu = _mm512_mullox_epi64(lanes, _mm512_set1_epi64(walk.du));
        lanesDv = _mm512_mullox_epi64(lanes, _mm512_set1_epi64(walk.dv));
        stepU = _mm512_set1_epi64(8 * walk.du);
        stepV = _mm512_set1_epi64(8 * walk.dv);
        lowest = _mm512_set1_epi64(-2);
        lastU = _mm512_set1_epi64(walk.w);
        lastV = _mm512_set1_epi64(walk.h);
        pw = _mm512_set1_epi64(stride);
        low7 = _mm512_set1_epi64(0x7F);
        high7 = _mm512_set1_epi64(0x7F00);
        w128 = _mm512_set1_epi64(128);
        unbias = _mm512_set1_epi16(128 * 128 + 64);
        factors =
            _mm512_set1_epi64(int64_t(uint64_t(k.b) | uint64_t(k.g) << 16 | uint64_t(k.r) << 32 | uint64_t(k.a) << 48));
        // A lane's lowest 16 bits over its four channels.
        ownWord = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9));
        quads = quadTexels + 2 * (2 * stride + 2);
        scaled = !uniform || k.a != 255;
    }

    // The taps of four samples, one to a 128-bit lane.
    __attribute__((target(QUILLANE_AVX512), always_inline)) __m512i four(int64_t a, int64_t b, int64_t c,
                                                                         int64_t d) const {
        auto at = [this](int64_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(quads + i)); };
        __m512i z = _mm512_castsi128_si512(at(a));
        z = _mm512_inserti32x4(z, at(b), 1);
        z = _mm512_inserti32x4(z, at(c), 2);
        return _mm512_inserti32x4(z, at(d), 3);
    }

    // Eight pixels at dst (only those in `keep` with Tail).
    template <bool Add, bool Tail>
    __attribute__((target(QUILLANE_AVX512), always_inline)) void step(uint32_t* dst, __m512i uu, __m512i vv,
                                                                      __mmask8 keep) const {
        const __m512i iu = _mm512_min_epi64(_mm512_max_epi64(_mm512_srai_epi64(uu, 16), lowest), lastU);
        const __m512i iv = _mm512_min_epi64(_mm512_max_epi64(_mm512_srai_epi64(vv, 16), lowest), lastV);
        // In 8-byte units (a sample's taps are two), which addressing can scale.
        const __m512i idx = _mm512_slli_epi64(_mm512_add_epi64(_mm512_mul_epi32(iv, pw), iu), 1);
        // Loaded one by one: gathers cost more than the loads they stand for on some processors.
        alignas(64) int64_t at[8];
        _mm512_store_si512(at, idx);
        const __m512i even = four(at[0], at[2], at[4], at[6]), odd = four(at[1], at[3], at[5], at[7]);
        // The upper and lower taps of pixels 0, 1 | 2, 3 | 4, 5 | 6, 7.
        const __m512i ta = _mm512_unpacklo_epi64(even, odd), ba = _mm512_unpackhi_epi64(even, odd);
        const __m512i wxPair = _mm512_or_si512(_mm512_sub_epi64(w128, _mm512_and_si512(_mm512_srli_epi64(uu, 9), low7)),
                                               _mm512_and_si512(_mm512_srli_epi64(uu, 1), high7));
        const __m512i wx = _mm512_shuffle_epi8(wxPair, ownWord);
        const __m512i wy = _mm512_shuffle_epi8(_mm512_and_si512(_mm512_srli_epi64(vv, 1), high7), ownWord);
        const __m512i t = _mm512_maddubs_epi16(wx, ta), b = _mm512_maddubs_epi16(wx, ba);
        const __m512i mid = _mm512_add_epi16(t, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, t), wy));
        __m512i s = _mm512_srli_epi16(_mm512_add_epi16(mid, unbias), 7);
        if (scaled) s = mulDiv255(s, factors);
        const __m256i below =
            Tail ? _mm256_maskz_loadu_epi32(keep, dst) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        __m512i d = _mm512_cvtepu8_epi16(below);
        if (!Add) d = mulDiv255(d, inverseAlphas(s));
        // Saturating as the one-pixel path does (rounding may take a channel a level past its alpha).
        const __m256i out = _mm512_cvtusepi16_epi8(_mm512_add_epi16(d, s));
        if (Tail)
            _mm256_mask_storeu_epi32(dst, keep, out);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
    }
};

template <bool Add>
__attribute__((target(QUILLANE_AVX512))) void smoothRowsAvx512(Runs& runs, const Wide512Steps& steps) {
    uint32_t* dst = nullptr;
    int xs = 0, n = 0;
    int64_t u = 0, v = 0;
    while (runs.next(dst, xs, n, u, v)) {
        __m512i uu = _mm512_add_epi64(_mm512_set1_epi64(u), steps.lanesDu);
        __m512i vv = _mm512_add_epi64(_mm512_set1_epi64(v), steps.lanesDv);
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            steps.step<Add, false>(dst + i, uu, vv, 0xFF);
            uu = _mm512_add_epi64(uu, steps.stepU);
            vv = _mm512_add_epi64(vv, steps.stepV);
        }
        if (i < n) steps.step<Add, true>(dst + i, uu, vv, __mmask8((1u << (n - i)) - 1));
    }
}
QUILLANE_AVX512_END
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
    m_quads.clear();
    const uint32_t forced = opaque ? 0xFF000000u : 0u;
    Content content;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = pixels + std::ptrdiff_t(y) * strideWords;
        uint64_t* d = &m_texels[(size_t(y) + 1) * pw + 1];
        for (int x = 0; x < w; ++x) {
            const uint32_t p = s[x] | forced;
            d[x] = spread(p);
            if (p != 0) content.add(x, y);
        }
    }
    m_w = w;
    m_h = h;
    m_content = content;
#if defined(QUILLANE_AVX2)
    if (cpuHasAvx2()) {
        // At each place (two clear columns and rows around the tile), the texel's channels beside
        // its right neighbour's (b, b, g, g, r, r, a, a), then the same for the row below.
        auto spreadAt = [&](int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h ? 0 : m_texels[(size_t(y) + 1) * pw + size_t(x) + 1];
        };
        auto pair = [&](int x, int y) { return (spreadAt(x, y) | spreadAt(x + 1, y) << 8) ^ 0x8080808080808080ull; };
        const int qw = w + 4;
        m_quads.resize(2 * size_t(qw) * (size_t(h) + 4));
        uint64_t* q = m_quads.data();
        for (int y = -2; y < h + 2; ++y)
            for (int x = -2; x < w + 2; ++x) {
                *q++ = pair(x, y);
                *q++ = pair(x, y + 1);
            }
    }
#endif
}

TileRasterizer::Placement TileRasterizer::place(const flash::geom::Matrix& tileToTarget) const {
    Placement where;
    if (!hasTile() || !tileToTarget.isFinite()) return where;
    bool ok = false;
    where.inverse = tileToTarget.inverted(&ok);
    if (!ok || !where.inverse.isFinite()) return where;
    where.reach = IntRect::covering(tileToTarget.transformRect({0, 0, double(m_w), double(m_h)})).inflate(1, 1, 1, 1);
    // Rows whose samples read only clear texels draw nothing. (The columns stay: a run's first
    // pixel sets the rounding of its samples.)
    if (m_content.empty()) return {};
    const IntRect art = IntRect::covering(tileToTarget.transformRect({m_content.x0 - 0.5, m_content.y0 - 0.5,
                                                                      m_content.x1 - m_content.x0 + 1.0,
                                                                      m_content.y1 - m_content.y0 + 1.0}))
                            .inflate(1, 1, 1, 1);
    where.reach.y0 = std::max(where.reach.y0, art.y0);
    where.reach.y1 = std::min(where.reach.y1, art.y1);
    if (where.reach.empty()) where.reach = {};
    return where;
}

void TileRasterizer::draw(const Target& target, const Placement& where, const Factors& k, bool smooth, bool add) const {
    if (!hasTile() || !target.pixels || k.none()) return;
    const IntRect rows = where.reach.intersect(target.clip);
    if (rows.empty()) return;
    const flash::geom::Matrix& inverse = where.inverse;
    const bool uniform = k.uniform();
#if defined(QUILLANE_AVX2)
    // Eight pixels to a step where the processor has the wide registers and the 16.16 steps fit them.
    const Steps wide = smooth ? stepsUsed() : Steps::One;
    if (wide != Steps::One && m_w < 16384 && m_h < 16384 && std::abs(inverse.a) < 2048 && std::abs(inverse.b) < 2048) {
        const RowWalker walk(inverse, rows, m_w, m_h, true);
        Runs runs(target, inverse, rows, m_content);
        if (wide == Steps::Avx512) {
            const Wide512Steps steps(walk, m_quads.data(), m_w + 4, k, uniform);
            add ? smoothRowsAvx512<true>(runs, steps) : smoothRowsAvx512<false>(runs, steps);
        } else {
            const WideSteps steps(walk, m_quads.data(), m_w + 4, k, uniform);
            add ? smoothRowsAvx2<true>(target, runs, steps) : smoothRowsAvx2<false>(target, runs, steps);
        }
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
