/*
 * Composites premultiplied ARGB pixels OVER a destination row, from either one colour or a source
 * row. When the build and the CPU both allow AVX2, eight pixels are done at a time and the
 * remaining count - i pixels go to the per-pixel loops. Otherwise those per-pixel loops do all of
 * the work.
 */
#include "platform/render/OverKernels.h"

#include "platform/render/Avx2.h"

namespace platform::render {

#if defined(QUILLANE_AVX2)
namespace {
// Eight pixels of dst scaled by 16-bit factors (one per channel, 0..255), rounded as pixman rounds.
__attribute__((target("avx2"))) inline __m256i scaled(__m256i dst, __m256i factorLo, __m256i factorHi) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking widens bytes to 16-bit lanes, low and high four bytes of each 128-bit half apart;
    // packus rebuilds them in the same order.
    const __m256i lo = mulDiv255(_mm256_unpacklo_epi8(dst, zero), factorLo);
    const __m256i hi = mulDiv255(_mm256_unpackhi_epi8(dst, zero), factorHi);
    return _mm256_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) void solidAvx2(uint32_t* dst, int count, uint32_t premultiplied) {
    // OVER for a premultiplied colour is dst * (255 - alpha) / 255 + src, with one factor for
    // every channel. For example, alpha 0x80 gives a factor of 127.
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(255 - (premultiplied >> 24)));
    const __m256i src = _mm256_set1_epi32(static_cast<int>(premultiplied));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // The saturating add keeps any channel sum above 255 at 255.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(scaled(d, factor, factor), src));
    }
    // Clean upper register halves before any SSE code runs (ours or the compositor's): without
    // it every later SSE instruction pays a transition penalty.
    _mm256_zeroupper();
    OverKernels::solidPlain(dst + i, count - i, premultiplied);
}

__attribute__((target("avx2"))) void imageAvx2(uint32_t* dst, const uint32_t* src, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // Eight fully transparent pixels leave dst as it is, so dst is not even loaded.
        if (_mm256_testz_si256(s, s)) continue; // nothing to add
        const __m256i alpha = _mm256_and_si256(s, alphaMask);
        // The mask is -1 only when all eight alphas are 255.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s); // opaque: src OVER dst is src
            continue;
        }
        // Factors are unpacked the same way as dst in scaled, so each pixel's factor meets its own
        // channels.
        const __m256i factorLo = inverseAlphas(_mm256_unpacklo_epi8(s, zero));
        const __m256i factorHi = inverseAlphas(_mm256_unpackhi_epi8(s, zero));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(scaled(d, factorLo, factorHi), s));
    }
    _mm256_zeroupper(); // as above
    OverKernels::imagePlain(dst + i, src + i, count - i);
}

} // namespace

bool OverKernels::fast() { return cpuHasAvx2(); }

void OverKernels::solid(uint32_t* dst, int count, uint32_t premultiplied) {
    // A count of zero or less draws nothing.
    if (count <= 0) return;
    if (cpuHasAvx2())
        solidAvx2(dst, count, premultiplied);
    else
        solidPlain(dst, count, premultiplied);
}

void OverKernels::image(uint32_t* dst, const uint32_t* src, int count) {
    if (count <= 0) return;
    if (cpuHasAvx2())
        imageAvx2(dst, src, count);
    else
        imagePlain(dst, src, count);
}
#else
bool OverKernels::fast() { return false; }
void OverKernels::solid(uint32_t* dst, int count, uint32_t premultiplied) { solidPlain(dst, count, premultiplied); }
void OverKernels::image(uint32_t* dst, const uint32_t* src, int count) { imagePlain(dst, src, count); }
#endif

void OverKernels::solidPlain(uint32_t* dst, int count, uint32_t premultiplied) {
    for (int i = 0; i < count; ++i) dst[i] = over(premultiplied, dst[i]);
}

void OverKernels::imagePlain(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = src[i];
        if (s == 0) continue;
        // A zero source pixel adds nothing, and an opaque one simply replaces dst.
        dst[i] = (s >> 24) == 255 ? s : over(s, dst[i]);
    }
}

} // namespace platform::render
