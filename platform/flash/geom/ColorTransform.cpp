/*
 * Applies colour transforms to straight ARGB values. apply maps each 8-bit channel through value ×
 * multiplier + offset and clamps the result to 0..255. concat folds a second transform into this
 * one. setColor and color write and read the RGB offsets as a packed 0xRRGGBB tint.
 */
#include "platform/flash/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace flash::geom {
namespace {
uint32_t channel(double v, double mul, double off) {
    const double r = v * mul + off;
    if (!(r > 0)) return 0; // also catches NaN
    if (r >= 255) return 255;
    // Truncates rather than rounds, so 127.9 becomes 127.
    return static_cast<uint32_t>(r);
}
} // namespace

void ColorTransform::concat(const ColorTransform& s) {
    // Offsets are updated before multipliers because each new offset needs this transform's old
    // multiplier. For example, with multiplier 0.5 and offset 10 over s.offset 20, the new offset
    // is 10 + 0.5 × 20 = 20.
    redOffset += redMultiplier * s.redOffset;
    greenOffset += greenMultiplier * s.greenOffset;
    blueOffset += blueMultiplier * s.blueOffset;
    alphaOffset += alphaMultiplier * s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

void ColorTransform::setColor(uint32_t rgb) {
    // Alpha multiplier and alpha offset are left as they were.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

uint32_t ColorTransform::color() const {
    // The offsets are truncated after clamping, so an offset of 300 reads back as 255.
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

bool ColorTransform::isIdentity() const { return alphaMultiplier == 1 && isAlphaOnly(); }

bool ColorTransform::isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 && greenOffset == 0 &&
           blueOffset == 0 && alphaOffset == 0;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
    const uint32_t a = channel((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset);
    const uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    const uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    const uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace flash::geom
