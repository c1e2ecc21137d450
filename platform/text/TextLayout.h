#pragma once
#include "platform/text/FontFace.h"
#include "platform/text/StyledText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::text {

struct LayoutParams {
    double width = 100;    // the field's box width, gutters included
    bool wordWrap = false; // wrap lines at the box width
    bool fitWidth = false; // the box takes the width of the text instead (auto-size without wrap)
};

// One glyph ready to draw, its origin on the baseline in field coordinates.
struct PlacedGlyph {
    static constexpr std::uint8_t kSyntheticBold = 1;
    static constexpr std::uint8_t kSyntheticItalic = 2;

    std::uint32_t glyph = 0;
    std::uint16_t font = 0; // index into TextLayout::fonts()
    std::uint8_t flags = 0;
    float x = 0;
    float y = 0;
    float size = 0;
    std::uint32_t color = 0; // 0xRRGGBB
};

struct Underline {
    float x0 = 0, x1 = 0;
    float y = 0; // top of the stroke
    float thickness = 1;
    std::uint32_t color = 0;
};

struct TextLine {
    std::size_t begin = 0, end = 0; // characters, trailing blanks and the line break included
    double x = 0;                   // where the first character starts
    double top = 0;
    double width = 0; // ink advance, trailing blanks excluded
    double ascent = 0, descent = 0, leading = 0;
    std::size_t firstGlyph = 0, glyphCount = 0;

    double baseline() const { return top + ascent; }
    double height() const { return ascent + descent + leading; }
};

// Lines and glyph positions of a styled text in a box, with the metrics of a Flash text field:
// a 2-pixel gutter on every side, line height = ascent + descent + leading of the line's largest
// characters, textWidth/textHeight without the gutters.
class TextLayout {
public:
    static constexpr double kGutter = 2;

    // `emptyStyle` gives the metrics of lines without characters (an empty text measures 0 x 0).
    static TextLayout build(const StyledText& text, const TextStyle& emptyStyle, const LayoutParams& params);

    double textWidth() const { return m_textWidth; }
    double textHeight() const { return m_textHeight; }
    int numLines() const { return static_cast<int>(m_lines.size()); }
    // The box width the lines were aligned in: the given width, or the fitted one.
    double boxWidth() const { return m_boxWidth; }

    const std::vector<TextLine>& lines() const { return m_lines; }
    const std::vector<PlacedGlyph>& glyphs() const { return m_glyphs; }
    const std::vector<Underline>& underlines() const { return m_underlines; }
    const std::vector<std::shared_ptr<FontFace>>& fonts() const { return m_fonts; }

private:
    friend class LayoutBuilder;
    std::vector<TextLine> m_lines;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<Underline> m_underlines;
    std::vector<std::shared_ptr<FontFace>> m_fonts;
    double m_textWidth = 0;
    double m_textHeight = 0;
    double m_boxWidth = 0;
};

} // namespace platform::text
