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

    // With `trim` off the run is only the estimate (a pixel or two wider at each end), for callers
    // that check each sample themselves: trimming costs more than those few samples.
    // `u0`, `v0` (when given) receive the row's sample position at target x = 0.
    __attribute__((always_inline)) bool span(int y, int& xs, int& xe, int64_t& u, int64_t& v, bool trim = true,
                                             double* u0Out = nullptr, double* v0Out = nullptr) const {
        const double yc = y + 0.5;
        // At target x: u = inv.a * (x + 0.5) + inv.c * yc + inv.tx (and likewise v).
        const double u0 = inv.a * 0.5 + inv.c * yc + inv.tx - off;
        const double v0 = inv.b * 0.5 + inv.d * yc + inv.ty - off;
        if (u0Out) *u0Out = u0;
        if (v0Out) *v0Out = v0;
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
        if (!trim) return true;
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

// Where along a row the bilinear samples may read a tap of the art that is not clear: four slabs
// (u, v, u + v and u - v, in the samples' own coordinates, taps at floor(u) and the next) around
// the art's non-clear texels, an eighth of a texel wider for the 16.16 steps' rounding (at most
// 2^-17 a pixel along a run). A soft round glow leaves its square's corners out.
struct Outline {
    // Per slab, the target x at its two bounds is (first - f) * scale and (second - f) * scale
    // for the row's value f at x = 0. A slab along the row (no slope) takes a huge scale: the row
    // then lies wholly inside it or wholly outside.
    double first[4], second[4], scale[4];
    bool useful = false;

    Outline(const flash::geom::Matrix& inv, const TileRasterizer::Content& c, int w, int h) {
        // A texel (i, j) is read by samples whose taps (iu .. iu + 1, iv .. iv + 1) reach it.
        constexpr double e = 0.125;
        const double bounds[4][2] = {{c.x0 - 1 - e, c.x1 + e},
                                     {c.y0 - 1 - e, c.y1 + e},
                                     {c.sumMin - 2 - e, c.sumMax + 2 + e},
                                     {c.diffMin - 2 - e, c.diffMax + 2 + e}};
        const double slope[4] = {inv.a, inv.b, inv.a + inv.b, inv.a - inv.b};
        for (int k = 0; k < 4; ++k) {
            const bool flat = std::abs(slope[k]) < 1e-12;
            const bool falling = !flat && slope[k] < 0;
            first[k] = bounds[k][falling ? 1 : 0];
            second[k] = bounds[k][falling ? 0 : 1];
            scale[k] = flat ? 1e300 : 1 / slope[k];
        }
        // Art that fills its rectangle gains nothing from the outline.
        useful = c.x0 > 0 || c.y0 > 0 || c.x1 < w || c.y1 < h || c.sumMin > 1 || c.sumMax < w + h - 4 ||
                 c.diffMin > 2 - h || c.diffMax < w - 2;
    }
};

#if defined(QUILLANE_AVX2)
// Bilinear samples eight pixels to a step, in 16-bit fixed point with the 7-bit weights of the
// one-pixel path but rounded once at the end instead of after each blend: a channel may differ
// from one pixel at a time by a level or two. The left and right taps' bytes are paired for one
// multiply-add by the weights (128 - wx, wx); the taps are taken less 128 so they fit its signed
// operand, which takes 128 * 128 off every sum and cancels out of the blend down the column.
//
// The texels have two clear columns and rows around the tile, and each sample's tap is clamped
// into them: a sample off the tile reads four clear taps and draws nothing, with no test per
// pixel. u, v, du, dv fit the 16.16 steps in 32 bits (the caller checks).
struct WideSteps {
    __m256i lanesDu, lanesDv, stepU, stepV, pw, lowest, lastU, lastV;
    __m256i low7, w128, flip, zero, unbias, factors, pairBytes, firstTwo, lastTwo, lanes;
    const uint32_t* top; // tap (0, 0)
    const uint32_t* bottom;
    bool scaled;

    __attribute__((target("avx2"))) WideSteps(const RowWalker& walk, const uint32_t* texels, int32_t stride,
                                              const TileRasterizer::Factors& k, bool uniform) {
        lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        lanesDu = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(walk.du)));
        lanesDv = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(walk.dv)));
        stepU = _mm256_set1_epi32(int32_t(8 * walk.du));
        stepV = _mm256_set1_epi32(int32_t(8 * walk.dv));
        pw = _mm256_set1_epi32(stride);
        lowest = _mm256_set1_epi32(-2);
        lastU = _mm256_set1_epi32(walk.w);
        lastV = _mm256_set1_epi32(walk.h);
        low7 = _mm256_set1_epi32(0x7F);
        w128 = _mm256_set1_epi32(128);
        flip = _mm256_set1_epi8(char(0x80));
        zero = _mm256_setzero_si256();
        unbias = _mm256_set1_epi16(128 * 128 + 64);
        factors = _mm256_setr_epi16(short(k.b), short(k.g), short(k.r), short(k.a), short(k.b), short(k.g), short(k.r),
                                    short(k.a), short(k.b), short(k.g), short(k.r), short(k.a), short(k.b), short(k.g),
                                    short(k.r), short(k.a));
        // A (left, right) pair of taps to their bytes side by side: b, b, g, g, r, r, a, a.
        pairBytes = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3, 7, 8,
                                     12, 9, 13, 10, 14, 11, 15);
        // A pixel's 16-bit weight (low half of its 32-bit lane) over its four channels, for the
        // pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
        firstTwo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5,
                                    4, 5, 4, 5);
        lastTwo = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8, 9, 12,
                                   13, 12, 13, 12, 13, 12, 13);
        top = texels + 2 * stride + 2;
        bottom = top + stride;
        scaled = !uniform || k.a != 255;
    }

    // The (left, right) taps of pixels 0, 1 | 4, 5 and 2, 3 | 6, 7 in one row of taps.
    __attribute__((target("avx2"), always_inline)) static void taps(const uint32_t* row, const int32_t* idx, __m256i& a,
                                                                    __m256i& b) {
        auto pair = [row](int32_t i, int32_t j) {
            const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i));
            return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(row + j)));
        };
        a = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(idx[0], idx[1])), pair(idx[4], idx[5]), 1);
        b = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(idx[2], idx[3])), pair(idx[6], idx[7]), 1);
    }

    // Four pixels' (left, right) tap pairs blended across by their weights: times 128, less 128 * 128.
    __attribute__((target("avx2"), always_inline)) __m256i across(__m256i pairs, __m256i w) const {
        return _mm256_maddubs_epi16(w, _mm256_shuffle_epi8(_mm256_xor_si256(pairs, flip), pairBytes));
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
        alignas(32) int32_t idx[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(idx), _mm256_add_epi32(_mm256_mullo_epi32(iv, pw), iu));
        __m256i ta, tb, ba, bb;
        taps(top, idx, ta, tb);
        taps(bottom, idx, ba, bb);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(ta, tb), _mm256_or_si256(ba, bb));
        if (_mm256_testz_si256(any, any)) return; // eight clear samples change nothing
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(uu, 9), low7);
        const __m256i wxPair = _mm256_or_si256(_mm256_sub_epi32(w128, wx), _mm256_slli_epi32(wx, 8));
        const __m256i wy = _mm256_slli_epi32(_mm256_and_si256(_mm256_srli_epi32(vv, 9), low7), 8);
        const __m256i wxLo = _mm256_shuffle_epi8(wxPair, firstTwo), wxHi = _mm256_shuffle_epi8(wxPair, lastTwo);
        __m256i lo = down(across(ta, wxLo), across(ba, wxLo), _mm256_shuffle_epi8(wy, firstTwo));
        __m256i hi = down(across(tb, wxHi), across(bb, wxHi), _mm256_shuffle_epi8(wy, lastTwo));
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

// Narrows [x0, x1) to the pixels of a row (sample (u0, v0) at x = 0) that may read a texel of the
// outline; the four slabs at once.
__attribute__((target("avx2"))) inline void narrowToOutline(const Outline& o, double u0, double v0, double& x0,
                                                            double& x1) {
    const __m256d f = _mm256_setr_pd(u0, v0, u0 + v0, u0 - v0);
    const __m256d scale = _mm256_loadu_pd(o.scale);
    const __m256d lo = _mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(o.first), f), scale);
    const __m256d hi = _mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(o.second), f), scale);
    const __m256d from = _mm256_round_pd(lo, _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
    const __m256d to = _mm256_round_pd(hi, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    __m128d a = _mm_max_pd(_mm256_castpd256_pd128(from), _mm256_extractf128_pd(from, 1));
    __m128d b = _mm_min_pd(_mm256_castpd256_pd128(to), _mm256_extractf128_pd(to, 1));
    a = _mm_max_sd(a, _mm_unpackhi_pd(a, a));
    b = _mm_min_sd(b, _mm_unpackhi_pd(b, b));
    x0 = std::max(x0, _mm_cvtsd_f64(a));
    x1 = std::min(x1, _mm_cvtsd_f64(b) + 1);
}

// The bilinear rows of a tile with eight pixels to a step (see WideSteps).
template <bool Add>
__attribute__((target("avx2"))) void smoothRowsAvx2(const TileRasterizer::Target& target, const RowWalker& walk,
                                                    const Outline& outline, const WideSteps& steps) {
    for (int y = walk.rows.y0; y < walk.rows.y1; ++y) {
        int xs = 0, xe = 0;
        int64_t u = 0, v = 0;
        double u0 = 0, v0 = 0;
        if (!walk.span(y, xs, xe, u, v, false, &u0, &v0)) continue;
        if (outline.useful) {
            // Pixels whose samples read only clear taps draw nothing. The run keeps its first
            // sample's rounding, so every pixel samples where it did.
            double x0 = xs, x1 = xe;
            narrowToOutline(outline, u0, v0, x0, x1);
            if (x1 <= x0) continue;
            const int from = int(x0);
            u += walk.du * (from - xs);
            v += walk.dv * (from - xs);
            xs = from;
            xe = int(x1);
        }
        uint32_t* dst = target.pixels + std::ptrdiff_t(y) * target.strideWords + xs;
        __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int32_t(u)), steps.lanesDu);
        __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(int32_t(v)), steps.lanesDv);
        const int n = xe - xs;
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
    const size_t pw = size_t(w) + 2, qw = size_t(w) + 4;
    m_texels.assign(pw * (size_t(h) + 2), 0);
    m_packed.assign(qw * (size_t(h) + 4), 0);
    const uint32_t forced = opaque ? 0xFF000000u : 0u;
    Content content;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = pixels + std::ptrdiff_t(y) * strideWords;
        uint64_t* d = &m_texels[(size_t(y) + 1) * pw + 1];
        uint32_t* q = &m_packed[(size_t(y) + 2) * qw + 2];
        for (int x = 0; x < w; ++x) {
            q[x] = s[x] | forced;
            d[x] = spread(q[x]);
            if (q[x] != 0) content.add(x, y);
        }
    }
    m_w = w;
    m_h = h;
    m_content = content;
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
    if (smooth && m_wide && cpuHasAvx2() && m_w < 16384 && m_h < 16384 && std::abs(inverse.a) < 2048 &&
        std::abs(inverse.b) < 2048) {
        const RowWalker walk(inverse, rows, m_w, m_h, true);
        const WideSteps steps(walk, m_packed.data(), m_w + 4, k, uniform);
        const Outline outline(inverse, m_content, m_w, m_h);
        add ? smoothRowsAvx2<true>(target, walk, outline, steps) : smoothRowsAvx2<false>(target, walk, outline, steps);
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
