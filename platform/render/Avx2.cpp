/*
 * Chooses how wide the render kernels' vector steps are. Each processor test runs once and is kept
 * in a function-local static. stepsHere returns the widest kind that both the caller allows and
 * the processor supports, otherwise Steps::One.
 */
#include "platform/render/Avx2.h"
#include "platform/render/Steps.h"

namespace platform::render {

#if defined(QUILLANE_AVX2)
bool cpuHasAvx2() {
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}

bool cpuHasAvx512() {
    // The compiler's check also asks the system whether it saves the 512-bit state.
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl");
    }();
    return yes;
}
#endif

Steps stepsHere(Steps widest) {
#if defined(QUILLANE_AVX2)
    if (widest == Steps::Avx512 && cpuHasAvx512()) return Steps::Avx512;
    // Asking for Avx512 on a processor without it still gets Avx2 when that is present.
    if (widest != Steps::One && cpuHasAvx2()) return Steps::Avx2;
#else
    (void)widest;
#endif
    return Steps::One;
}

} // namespace platform::render
