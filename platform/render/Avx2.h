#pragma once
// The processor's wide vector instructions: kernels compiled for them run only where the
// run-time check finds them, and keep a portable path beside them.
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUILLANE_AVX2 1
#endif

namespace platform::render {

#if defined(QUILLANE_AVX2)
// True when this processor runs AVX2 code (asked once).
bool cpuHasAvx2();

// The AVX-512 subsets the widest kernels use (byte and word lanes, 256-bit forms with masks).
#define QUILLANE_AVX512 "avx512f,avx512bw,avx512vl"
// True when this processor (and the system, which must save the wide registers) runs them.
bool cpuHasAvx512();

// GCC's AVX-512 intrinsics start some results from a deliberately undefined register, which its
// own uninitialised-value warnings then report where they are inlined: code using them sits
// between these two.
#if defined(__clang__)
#define QUILLANE_AVX512_BEGIN
#define QUILLANE_AVX512_END
#else
#define QUILLANE_AVX512_BEGIN                                                                                          \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")                               \
        _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define QUILLANE_AVX512_END _Pragma("GCC diagnostic pop")
#endif

// 16-bit lanes of x times a factor over 255 (both 0..255), with the compositor's rounding: for
// t = x * f + 128, (t + (t >> 8)) >> 8 equals (t * 257) >> 16, one high multiply instead of two
// shifts and an add.
__attribute__((target("avx2"))) inline __m256i mulDiv255(__m256i x, __m256i f) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x101));
}

// Pixels unpacked to 16-bit lanes (b, g, r, a): 255 less each pixel's alpha in its four lanes,
// the factor OVER scales what lies beneath by.
__attribute__((target("avx2"))) inline __m256i inverseAlphas(__m256i x) {
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_sub_epi16(_mm256_set1_epi16(0xFF), _mm256_shuffle_epi8(x, alphas));
}

QUILLANE_AVX512_BEGIN
// The same two for eight pixels' channels in one AVX-512 register.
__attribute__((target(QUILLANE_AVX512))) inline __m512i mulDiv255(__m512i x, __m512i f) {
    const __m512i t = _mm512_add_epi16(_mm512_mullo_epi16(x, f), _mm512_set1_epi16(0x80));
    return _mm512_mulhi_epu16(t, _mm512_set1_epi16(0x101));
}

__attribute__((target(QUILLANE_AVX512))) inline __m512i inverseAlphas(__m512i x) {
    const __m512i alphas =
        _mm512_broadcast_i32x4(_mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    return _mm512_sub_epi16(_mm512_set1_epi16(0xFF), _mm512_shuffle_epi8(x, alphas));
}
QUILLANE_AVX512_END
#endif

} // namespace platform::render
