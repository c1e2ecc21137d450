#include "platform/render/RowCompositor.h"

#include <algorithm>
#include <climits>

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

// Sources a run may have for the eight-pixel steps (their factors are kept in registers' copies
// on the stack); a run with more is added one pixel at a time.
constexpr int kWideSources = 64;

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
// 16-bit lanes between the sources; the same pixels. Over a clear layer pixel a source is what
// stays, so the first source that shows is taken as it is.
__attribute__((target("avx2"))) void addRunAvx2(uint32_t* d, const Run& run, int n, uint32_t groupAlpha) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(0xFF);
    const __m256i g = _mm256_set1_epi16(short(groupAlpha));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int count = std::min(run.count, kWideSources);
    __m256i factor[kWideSources];
    for (int k = 0; k < count; ++k) factor[k] = _mm256_set1_epi16(short(run.alpha[k]));
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
        __m256i lo = zero, hi = zero;
        bool shown = false;
        for (int k = 0; k < count; ++k) {
            __m256i s = loadPixels(run.src[k] + i, whole, mask);
            if (run.force[k]) s = _mm256_or_si256(s, _mm256_and_si256(_mm256_set1_epi32(int(run.force[k])), mask));
            if (_mm256_testz_si256(s, s)) continue; // a clear source leaves the pixels alone
            __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
            if (run.alpha[k] != 255) {
                slo = mulDiv255(slo, factor[k]);
                shi = mulDiv255(shi, factor[k]);
            }
            if (!shown) {
                lo = slo;
                hi = shi;
                shown = true;
                continue;
            }
            const __m256i klo = inverseAlphas(slo);
            const __m256i khi = inverseAlphas(shi);
            lo = _mm256_min_epu16(_mm256_add_epi16(mulDiv255(lo, klo), slo), full);
            hi = _mm256_min_epu16(_mm256_add_epi16(mulDiv255(hi, khi), shi), full);
        }
        if (!shown) continue;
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

QUILLANE_AVX512_BEGIN

// addRunAvx2 with AVX-512: the eight pixels' channels in one register's 16-bit lanes and the last
// step masked; the same arithmetic, so the same pixels.
__attribute__((target(QUILLANE_AVX512))) void addRunAvx512(uint32_t* d, const Run& run, int n, uint32_t groupAlpha) {
    const __m512i full = _mm512_set1_epi16(0xFF);
    const __m512i g = _mm512_set1_epi16(short(groupAlpha));
    const int count = std::min(run.count, kWideSources);
    __m512i factor[kWideSources];
    for (int k = 0; k < count; ++k) factor[k] = _mm512_set1_epi16(short(run.alpha[k]));
    for (int i = 0; i < n; i += 8) {
        const __mmask8 keep = i + 8 <= n ? 0xFF : __mmask8((1u << (n - i)) - 1);
        __m512i layer = _mm512_setzero_si512();
        bool shown = false;
        for (int k = 0; k < count; ++k) {
            __m256i s = _mm256_maskz_loadu_epi32(keep, run.src[k] + i);
            if (run.force[k]) s = _mm256_or_si256(s, _mm256_set1_epi32(int(run.force[k])));
            if (_mm256_testz_si256(s, s)) continue; // a clear source leaves the pixels alone
            __m512i wide = _mm512_cvtepu8_epi16(s);
            if (run.alpha[k] != 255) wide = mulDiv255(wide, factor[k]);
            if (!shown) {
                layer = wide;
                shown = true;
                continue;
            }
            layer = _mm512_min_epu16(_mm512_add_epi16(mulDiv255(layer, inverseAlphas(wide)), wide), full);
        }
        if (!shown) continue;
        if (groupAlpha != 255) layer = mulDiv255(layer, g);
        const __m256i below = _mm256_maskz_loadu_epi32(keep, d + i);
        _mm256_mask_storeu_epi32(d + i, keep, _mm256_adds_epu8(below, _mm512_cvtepi16_epi8(layer)));
    }
}
QUILLANE_AVX512_END
#endif
} // namespace

void RowCompositor::add(uint32_t* target, int strideWords, const IntRect& clip, const std::vector<Piece>& pieces,
                        uint32_t groupAlpha) {
    m_groups.assign(1, Group{0, pieces.size(), groupAlpha, clip});
    addGroups(target, strideWords, clip, pieces, m_groups);
}

void RowCompositor::addGroups(uint32_t* target, int strideWords, const IntRect& clip, const std::vector<Piece>& pieces,
                              const std::vector<Group>& groups) {
    if (!target) return;
    // Each group's area: where its pieces lie, inside its own area and the clip.
    std::vector<IntRect>& areas = m_areas;
    areas.assign(groups.size(), IntRect{});
    IntRect all;
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const Group& g = groups[gi];
        if (g.alpha == 0 || g.first > pieces.size() || g.count > pieces.size() - g.first) continue;
        IntRect area;
        for (size_t i = g.first; i < g.first + g.count; ++i) {
            const Piece& p = pieces[i];
            if (p.pixels && p.alpha != 0) area = area.united(p.rect);
        }
        areas[gi] = area.intersect(g.area).intersect(clip);
        all = all.united(areas[gi]);
    }
    if (all.empty()) return;
    const Steps wide = stepsHere(m_steps);
    std::vector<const uint32_t*>& src = m_src;
    std::vector<uint32_t>& alpha = m_alpha;
    std::vector<uint32_t>& force = m_force;
    if (m_layouts.size() < groups.size()) m_layouts.resize(groups.size());
    for (size_t gi = 0; gi < groups.size(); ++gi) m_layouts[gi].until = INT_MIN;
    // Row by row, every group in turn: a row's pixels stay in the cache while the groups add to it.
    for (int y = all.y0; y < all.y1; ++y) {
        uint32_t* out = target + std::ptrdiff_t(y) * strideWords;
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            const IntRect& area = areas[gi];
            if (y < area.y0 || y >= area.y1) continue;
            Layout& layout = m_layouts[gi];
            if (y >= layout.until) layOut(layout, pieces, groups[gi], area, y);
            for (size_t r = 0; r + 4 <= layout.runs.size(); r += 4) {
                const int x0 = layout.runs[r], x1 = layout.runs[r + 1];
                src.clear();
                alpha.clear();
                force.clear();
                for (int k = 0; k < layout.runs[r + 3]; ++k) {
                    const Piece& p = pieces[layout.sources[size_t(layout.runs[r + 2] + k)]];
                    src.push_back(p.pixels + std::ptrdiff_t(y - p.rect.y0) * p.strideWords + (x0 - p.rect.x0));
                    alpha.push_back(p.alpha);
                    force.push_back(p.opaque ? 0xFF000000u : 0u);
                }
                const Run run{src.data(), alpha.data(), force.data(), int(src.size())};
#if defined(QUILLANE_AVX2)
                if (wide != Steps::One && run.count <= kWideSources) {
                    wide == Steps::Avx512 ? addRunAvx512(out + x0, run, x1 - x0, groups[gi].alpha)
                                          : addRunAvx2(out + x0, run, x1 - x0, groups[gi].alpha);
                    continue;
                }
#endif
                addRun(out + x0, run, 0, x1 - x0, groups[gi].alpha);
            }
        }
    }
}

void RowCompositor::layOut(Layout& layout, const std::vector<Piece>& pieces, const Group& group, const IntRect& area,
                           int y) {
    const size_t first = group.first, last = first + group.count;
    // The row splits into runs at the pieces' ends; each run has one list of sources. The same
    // runs hold down to the next row where a piece starts or ends.
    layout.until = area.y1;
    std::vector<int>& edges = m_edges;
    edges.clear();
    for (size_t i = first; i < last; ++i) {
        const Piece& p = pieces[i];
        if (!p.pixels || p.alpha == 0) continue;
        if (y < p.rect.y0) {
            layout.until = std::min(layout.until, p.rect.y0);
            continue;
        }
        if (y >= p.rect.y1) continue;
        layout.until = std::min(layout.until, p.rect.y1);
        const int x0 = std::max(p.rect.x0, area.x0), x1 = std::min(p.rect.x1, area.x1);
        if (x1 <= x0) continue;
        edges.push_back(x0);
        edges.push_back(x1);
    }
    layout.runs.clear();
    layout.sources.clear();
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int x0 = edges[e], x1 = edges[e + 1];
        const size_t from = layout.sources.size();
        for (size_t i = first; i < last; ++i) {
            const Piece& p = pieces[i];
            if (!p.pixels || p.alpha == 0 || y < p.rect.y0 || y >= p.rect.y1 || p.rect.x0 > x0 || p.rect.x1 < x1)
                continue;
            layout.sources.push_back(i);
        }
        if (layout.sources.size() == from) continue;
        layout.runs.insert(layout.runs.end(), {x0, x1, int(from), int(layout.sources.size() - from)});
    }
}

} // namespace platform::render
