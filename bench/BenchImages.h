#pragma once
// Pixels for the image benchmarks: art-like content, so encoders and decoders work as on real images.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace bench_images {

// Painted-looking content: smooth gradients with some grain, opaque ARGB rows.
inline std::vector<uint32_t> scenePixels(int w, int h) {
    std::mt19937 rng(5);
    std::vector<uint32_t> px(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int grain = int(rng() % 9) - 4;
            auto c = [&](double v) { return uint32_t(std::clamp(int(v) + grain, 0, 255)); };
            px[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                0xFF000000u | c(128 + 100 * std::sin(x / 97.0)) << 16 | c(255.0 * y / h) << 8 |
                c(128 + 90 * std::cos((x + y) / 53.0));
        }
    return px;
}

// An alpha plane with a ramp at the left edge and diagonal bands elsewhere.
inline std::vector<uint8_t> alphaPlane(int w, int h) {
    std::vector<uint8_t> alpha(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = uint8_t(x < 200 ? x : (x + y) % 256);
    return alpha;
}

} // namespace bench_images
