#pragma once
#include "platform/flash/filters/BitmapFilter.h"
#include "platform/render/IntRect.h"
#include "platform/render/Surface.h"

namespace platform::render {

// How far, in whole pixels, filters draw beyond their input on each side.
struct FilterExtent {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Flash's bitmap filters on premultiplied ARGB32 pixels. Blurs are `quality` passes of a box of
// width blur (fractional widths weight the end pixels); glows and shadows blur the source's alpha,
// multiply it by strength (clamped), tint it and put it behind, inside or instead of the source.
// Sizes are multiplied by `scale` (the render scale) and capped, so hostile values stay cheap.
class FilterProcessor {
public:
    static constexpr double kMaxBlur = 255;
    static constexpr int kMaxQuality = 15;
    static constexpr double kMaxDistance = 1024;

    static FilterExtent extent(const flash::filters::BitmapFilter& filter, double scale);
    static FilterExtent extent(const flash::filters::FilterList& list, double scale);

    // Applies the filter in place. Pixels outside the surface count as transparent, so the surface
    // must already have room for the filter's extent. `content`, when given, is the part of the
    // surface that is not transparent; only it and its spread are worked on, and it is updated.
    static void apply(const Surface& surface, const flash::filters::BitmapFilter& filter, double scale,
                      IntRect* content = nullptr);
};

} // namespace platform::render
