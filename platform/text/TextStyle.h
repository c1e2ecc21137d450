#pragma once
#include <cstdint>
#include <string>

namespace platform::text {

enum class Align { Left, Center, Right, Justify };

// The fully resolved look of one character. The Flash-facing TextFormat has optional fields;
// by the time text reaches layout every field has a value.
struct TextStyle {
    std::string font;        // family name, registered file name, or empty for the default font
    double size = 12;        // pixels per em
    std::uint32_t color = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
    double letterSpacing = 0; // pixels added after every character
    // Paragraph properties: the first character of a paragraph decides them.
    Align align = Align::Left;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;  // first line of a paragraph only
    double leading = 0; // pixels added below every line

    bool operator==(const TextStyle&) const = default;
};

// Sizes outside this range are clamped by layout: nothing smaller is legible and nothing larger fits a screen.
inline constexpr double kMinFontSize = 1;
inline constexpr double kMaxFontSize = 1000;
// Spacing, margins, indent and leading are held to this many pixels either way, so no text can
// measure beyond what a bitmap could hold.
inline constexpr double kMaxSpacing = 10000;

} // namespace platform::text
