#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace swfwriter {

// RECT in twips; nbits -1 picks the smallest width that holds the values.
struct Rect {
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int nbits = -1;
};

// MATRIX: optional scale and rotate/skew pairs, translation in twips.
struct Matrix {
    std::optional<std::pair<double, double>> scale;  // scaleX, scaleY
    std::optional<std::pair<double, double>> rotate; // rotateSkew0, rotateSkew1
    int32_t tx = 0, ty = 0;
};

// CXFORM / CXFORMWITHALPHA: multipliers in 8.8 (256 = 1.0), offsets; r, g, b, a order.
struct Cxform {
    std::optional<std::array<int32_t, 4>> mult;
    std::optional<std::array<int32_t, 4>> add;
};

} // namespace swfwriter
