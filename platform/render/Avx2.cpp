#include "platform/render/Avx2.h"

namespace platform::render {

#if defined(QUILLANE_AVX2)
bool cpuHasAvx2() {
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}
#endif

} // namespace platform::render
