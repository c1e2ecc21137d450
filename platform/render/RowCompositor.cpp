#include "platform/render/RowCompositor.h"

#include <algorithm>

#include "platform/render/Avx2.h"

namespace platform::render {
namespace {
// A channel times a factor over 255, with the compositor's rounding.
inline uint32_t mulChannel(uint32_t x, uint32_t a) {
    const uint32_t t = x * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t scalePixel(uint32_t p, uint32_t a) {
    return mulChannel(p & 0xFF, a) | mulChannel((p >> 8) & 0xFF, a) << 8 | mulChannel((p >> 16) & 0xFF, a) << 16 |
           mulChannel(p >> 24, a) << 24;
}

// Channel-wise sum clamped to 255.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t r = 0;
    for (int s = 0; s < 32; s += 8) r |= std::min(((a >> s) & 0xFF) + ((b >> s) & 0xFF), 255u) << s;
    return r;
}

// The sources of one run of a row: every piece covering it, in drawing order.
struct Run {
    const uint32_t* const* src; // each source's pixels at the run's start
    const uint32_t* alpha;
    const uint32_t* force; // 0xFF000000 for an opaque source
    int count;
};

// Adds n pixels of the run to d, one at a time: the sources laid over one another from clear (each
// over the pixel made so far, rounded and clamped to bytes as a layer holds it), then added under
// the group's alpha.
void addRun(uint32_t* d, const Run& run, int from, int n, uint32_t groupAlpha) {
    for (int i = from; i < n; ++i) {
        uint32_t acc = 0;
        for (int k = 0; k < run.count; ++k) {
            uint32_t s = run.src[k][i] | run.force[k];
            if (s == 0) continue;
            if (run.alpha[k] != 255) s = scalePixel(s, run.alpha[k]);
            acc = addSaturated(s, scalePixel(acc, 255 - (s >> 24)));
        }
        if (acc == 0) continue;
        if (groupAlpha != 255) acc = scalePixel(acc, groupAlpha);
        d[i] = addSaturated(d[i], acc);
    }
}

#if defined(QUILLANE_AVX2)
// Eight pixels, or those of them the mask keeps (the others read as clear, and not from memory).
__attribute__((target("avx2"))) inline __m256i loadPixels(const uint32_t* p, bool whole, __m256i mask) {
    return whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))
                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}

// addRun eight pixels to a step (the last step masked to the run's end), the layer's pixel held in
// 16-bit lanes between the sources; the same pixels.
__attribute__((target("avx2"))) void addRunAvx2(uint32_t* d, const Run& run, int n, uint32_t groupAlpha) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(0xFF);
    const __m256i g = _mm256_set1_epi16(short(groupAlpha));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
        __m256i lo = zero, hi = zero, any = zero;
        for (int k = 0; k < run.count; ++k) {
            const __m256i s = _mm256_or_si256(loadPixels(run.src[k] + i, whole, mask),
                                              _mm256_and_si256(_mm256_set1_epi32(int(run.force[k])), mask));
            if (_mm256_testz_si256(s, s)) continue; // a clear source leaves the pixels alone
            __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
            if (run.alpha[k] != 255) {
                const __m256i a = _mm256_set1_epi16(short(run.alpha[k]));
                slo = mulDiv255(slo, a);
                shi = mulDiv255(shi, a);
            }
            if (_mm256_testz_si256(any, any)) {
                // Over a clear pixel the source is what stays.
                lo = slo;
                hi = shi;
            } else {
                const __m256i klo =
                    _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xFF), 0xFF));
                const __m256i khi =
                    _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xFF), 0xFF));
                lo = _mm256_min_epu16(_mm256_add_epi16(mulDiv255(lo, klo), slo), full);
                hi = _mm256_min_epu16(_mm256_add_epi16(mulDiv255(hi, khi), shi), full);
            }
            any = _mm256_or_si256(lo, hi);
        }
        if (_mm256_testz_si256(any, any)) continue;
        if (groupAlpha != 255) {
            lo = mulDiv255(lo, g);
            hi = mulDiv255(hi, g);
        }
        const __m256i sum = _mm256_adds_epu8(loadPixels(d + i, whole, mask), _mm256_packus_epi16(lo, hi));
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sum);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, sum);
    }
}
#endif
} // namespace

void RowCompositor::add(uint32_t* target, int strideWords, const IntRect& clip, const std::vector<Piece>& pieces,
                        uint32_t groupAlpha) {
    if (!target || groupAlpha == 0 || pieces.empty()) return;
    IntRect area;
    for (const Piece& p : pieces) {
        if (!p.pixels || p.alpha == 0 || p.rect.empty()) continue;
        area = area.empty() ? p.rect
                            : IntRect{std::min(area.x0, p.rect.x0), std::min(area.y0, p.rect.y0),
                                      std::max(area.x1, p.rect.x1), std::max(area.y1, p.rect.y1)};
    }
    area = area.intersect(clip);
    if (area.empty()) return;
#if defined(QUILLANE_AVX2)
    const bool wide = m_wide && cpuHasAvx2();
#endif
    std::vector<int>& edges = m_edges;
    std::vector<const uint32_t*>& src = m_src;
    std::vector<uint32_t>& alpha = m_alpha;
    std::vector<uint32_t>& force = m_force;
    for (int y = area.y0; y < area.y1; ++y) {
        // The row splits into runs at the pieces' ends; each run has one list of sources.
        edges.clear();
        for (const Piece& p : pieces) {
            if (!p.pixels || p.alpha == 0 || y < p.rect.y0 || y >= p.rect.y1) continue;
            const int x0 = std::max(p.rect.x0, area.x0), x1 = std::min(p.rect.x1, area.x1);
            if (x1 <= x0) continue;
            edges.push_back(x0);
            edges.push_back(x1);
        }
        if (edges.empty()) continue;
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        uint32_t* out = target + std::ptrdiff_t(y) * strideWords;
        for (size_t e = 0; e + 1 < edges.size(); ++e) {
            const int x0 = edges[e], x1 = edges[e + 1];
            src.clear();
            alpha.clear();
            force.clear();
            for (const Piece& p : pieces) {
                if (!p.pixels || p.alpha == 0 || y < p.rect.y0 || y >= p.rect.y1 || p.rect.x0 > x0 || p.rect.x1 < x1)
                    continue;
                src.push_back(p.pixels + std::ptrdiff_t(y - p.rect.y0) * p.strideWords + (x0 - p.rect.x0));
                alpha.push_back(p.alpha);
                force.push_back(p.opaque ? 0xFF000000u : 0u);
            }
            if (src.empty()) continue;
            const Run run{src.data(), alpha.data(), force.data(), int(src.size())};
#if defined(QUILLANE_AVX2)
            if (wide) {
                addRunAvx2(out + x0, run, x1 - x0, groupAlpha);
                continue;
            }
#endif
            addRun(out + x0, run, 0, x1 - x0, groupAlpha);
        }
    }
}

} // namespace platform::render
