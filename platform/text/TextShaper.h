#pragma once
#include "platform/text/FontFace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::text {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0; // index of the first character it stands for
    float xAdvance = 0;        // pixels
    float xOffset = 0;
    float yOffset = 0; // up is positive, as in fonts
};

// HarfBuzz shaping of one run of text in one face and size, left to right (kerning, ligatures, marks).
class TextShaper {
public:
    // Shapes text[begin, end) with the rest of `text` as context; clusters index into `text`.
    static void shape(const FontFace& face, double size, const std::u32string& text, std::size_t begin, std::size_t end,
                      bool kerning, std::vector<ShapedGlyph>& out);
};

} // namespace platform::text
