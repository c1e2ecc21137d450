#pragma once
#include "tools/demo-data/AreaData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace demodata {

// The look of the placeholder art: a colour per symbol name and the generated pictures.
class PlaceholderArt {
public:
    // A calm, opaque colour that stays the same for a name from build to build.
    static uint32_t colorFor(std::string_view name);
    // Dark text on light colours, light text on dark ones.
    static uint32_t textColorOn(uint32_t argb);

    // The picture's pixels, row by row, as straight (not premultiplied) ARGB.
    static std::vector<uint32_t> render(const BitmapSpec& spec);
    // Premultiplied ARGB, as lossless SWF images store it.
    static uint32_t premultiply(uint32_t argb);
};

} // namespace demodata
