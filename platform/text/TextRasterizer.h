#pragma once
#include "platform/render/IntRect.h"
#include "platform/text/TextLayout.h"

#include <cstdint>

namespace flash::geom {
class ColorTransform;
}

namespace platform::text {

// A premultiplied ARGB32 pixel buffer (native-endian 0xAARRGGBB words, as cairo's ARGB32 and
// BitmapData); stride in bytes, a multiple of 4.
struct PixelTarget {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A box of device pixels, [x0, x1) x [y0, y1).
using PixelBox = platform::render::IntRect;

// Where and how a field is drawn: field point (fx, fy) lands on pixel (x + fx * scale, y + fy * scale).
struct RasterParams {
    double x = 0;
    double y = 0;
    double scale = 1;
    double alpha = 1;
    const flash::geom::ColorTransform* colorTransform = nullptr; // applied to every colour drawn
    // Nothing is drawn outside [0, clipWidth) x [0, clipHeight) of the field; negative: no clip.
    double clipWidth = -1;
    double clipHeight = -1;
    // When set, grown to cover every pixel written, so a reused target can be cleared where it was drawn.
    PixelBox* touched = nullptr;
};

// Draws laid-out text and field boxes into pixel buffers, compositing source-over.
class TextRasterizer {
public:
    static void drawText(const TextLayout& layout, const PixelTarget& target, const RasterParams& params);
    // Fills [x0, x1) x [y0, y1) of the field with a straight 0xAARRGGBB colour.
    static void fillRect(const PixelTarget& target, const RasterParams& params, double x0, double y0, double x1,
                         double y1, std::uint32_t argb);
    // A one-pixel frame just inside [0, width] x [0, height] of the field.
    static void strokeBox(const PixelTarget& target, const RasterParams& params, double width, double height,
                          std::uint32_t argb);
};

} // namespace platform::text
