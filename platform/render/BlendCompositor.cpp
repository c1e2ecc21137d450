/*
 * Composites a source surface onto a destination pixel by pixel for SUBTRACT, INVERT, ALPHA and
 * ERASE, and maps the other modes to cairo operators. composite cuts the area to the clip and to
 * dst, scales each source pixel by the overall alpha, then mixes it with the backdrop in
 * blendPixel. All arithmetic works on premultiplied 8-bit channels with rounded division by 255.
 */
#include "platform/render/BlendCompositor.h"

#include <algorithm>

namespace platform::render {
namespace {
using flash::display::BlendMode;

// x * y / 255, rounded.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    // This is rounded division without a divide. For 255 * 255, t is 65153, t >> 8 is 254, and
    // (65153 + 254) >> 8 gives 255.
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t scalePixel(uint32_t p, uint32_t k) {
    // All four premultiplied channels scale alike, so colour never exceeds alpha.
    if (k == 255) return p;
    return (mul255(p >> 24, k) << 24) | (mul255((p >> 16) & 0xFF, k) << 16) | (mul255((p >> 8) & 0xFF, k) << 8) |
           mul255(p & 0xFF, k);
}

inline uint32_t blendPixel(uint32_t s, uint32_t d, BlendMode mode) {
    const uint32_t sa = s >> 24;
    // A fully transparent source leaves the backdrop unchanged in every mode.
    if (!sa) return d;
    const uint32_t da = d >> 24;
    switch (mode) {
        case BlendMode::SUBTRACT: {
            // Premultiplied channels subtract; the coverage grows as with normal drawing.
            auto sub = [](uint32_t dc, uint32_t sc) { return dc > sc ? dc - sc : 0u; };
            // For example, sa = 128 and da = 128 give 128 + 128 - 64 = 192.
            const uint32_t a = std::min(255u, sa + da - mul255(sa, da));
            return (a << 24) | (sub((d >> 16) & 0xFF, (s >> 16) & 0xFF) << 16) |
                   (sub((d >> 8) & 0xFF, (s >> 8) & 0xFF) << 8) | sub(d & 0xFF, s & 0xFF);
        }
        case BlendMode::INVERT: {
            // Where the object covers, the backdrop's colour turns into its complement.
            auto inv = [&](uint32_t dc) { return std::min(da, mul255(dc, 255 - sa) + mul255(da - dc, sa)); };
            return (da << 24) | (inv((d >> 16) & 0xFF) << 16) | (inv((d >> 8) & 0xFF) << 8) | inv(d & 0xFF);
        }
        // ALPHA scales the backdrop by the source's alpha and ERASE by its complement, so an
        // opaque source clears it; the source colour is ignored.
        case BlendMode::ALPHA: return scalePixel(d, sa);
        case BlendMode::ERASE: return scalePixel(d, 255 - sa);
        default: return d;
    }
}
} // namespace

bool BlendCompositor::needsPixelCode(BlendMode mode) {
    return mode == BlendMode::SUBTRACT || mode == BlendMode::INVERT || mode == BlendMode::ALPHA ||
           mode == BlendMode::ERASE;
}

bool BlendCompositor::needsLayerBackdrop(BlendMode mode) {
    return mode == BlendMode::ALPHA || mode == BlendMode::ERASE;
}

cairo_operator_t BlendCompositor::cairoOperator(BlendMode mode) {
    switch (mode) {
        case BlendMode::MULTIPLY: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::SCREEN: return CAIRO_OPERATOR_SCREEN;
        case BlendMode::LIGHTEN: return CAIRO_OPERATOR_LIGHTEN;
        case BlendMode::DARKEN: return CAIRO_OPERATOR_DARKEN;
        case BlendMode::DIFFERENCE: return CAIRO_OPERATOR_DIFFERENCE;
        case BlendMode::ADD: return CAIRO_OPERATOR_ADD;
        case BlendMode::OVERLAY: return CAIRO_OPERATOR_OVERLAY;
        case BlendMode::HARDLIGHT: return CAIRO_OPERATOR_HARD_LIGHT;
        default: return CAIRO_OPERATOR_OVER;
    }
}

void BlendCompositor::composite(const Surface& dst, const Surface& src, int x, int y, const IntRect& clip, double alpha,
                                BlendMode mode) {
    if (!dst || !src) return;
    const IntRect area =
        IntRect{x, y, x + src.width(), y + src.height()}.intersect(clip).intersect({0, 0, dst.width(), dst.height()});
    if (area.empty()) return;
    // alpha is clamped to 0..1 and rounded to 0..255, so 0.5 gives 128. A result of 0 skips all
    // the work.
    const uint32_t k = static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    if (!k) return;
    dst.flush();
    src.flush();
    for (int py = area.y0; py < area.y1; ++py) {
        uint32_t* d = dst.row(py);
        const uint32_t* s = src.row(py - y);
        // The source index subtracts the placement; area already lies inside both surfaces.
        for (int px = area.x0; px < area.x1; ++px) d[px] = blendPixel(scalePixel(s[px - x], k), d[px], mode);
    }
    dst.markDirty();
}

} // namespace platform::render
