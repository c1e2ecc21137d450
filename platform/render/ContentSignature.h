#pragma once
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Graphics.h"

#include <cstdint>

namespace platform::render {

// 64-bit digests of what a cached raster was made from; a different digest means new pixels.
class ContentSignature {
public:
    static uint64_t mix(uint64_t h, uint64_t v);
    static uint64_t mix(uint64_t h, double v);
    static uint64_t ofLinear(uint64_t h, const flash::geom::Matrix& m);

    // A drawing: its revision and the versions of the bitmaps it paints with.
    static uint64_t ofGraphics(const flash::display::GraphicsData& g);
    // A subtree as it would render in the root's own space: every descendant's content, placement,
    // colour, visibility and blend mode. The root's own matrix and colour transform are left out
    // (they are applied when the result is placed); its content version is kept.
    static uint64_t ofSubtree(const flash::display::DisplayObject& root);
};

} // namespace platform::render
