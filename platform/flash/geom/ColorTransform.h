#pragma once
#include <cstdint>

namespace flash::geom {

// Four multipliers and four offsets (offsets in 0..255 units), applied to straight (not premultiplied) colour.
class ColorTransform {
public:
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // this = this applied after `second` (Flash's concat: the result is second, then this).
    void concat(const ColorTransform& second);

    // Sets the RGB multipliers to 0 and the offsets to the colour, as Flash's `color` setter does.
    void setColor(uint32_t rgb);
    uint32_t color() const;

    bool isIdentity() const;
    // Only the alpha multiplier differs from identity (the renderer then needs no copy of the pixels).
    bool isAlphaOnly() const;

    // Applies to a straight ARGB value; each channel is clamped to 0..255.
    uint32_t apply(uint32_t argb) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace flash::geom
