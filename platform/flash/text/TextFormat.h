#pragma once
#include "platform/flash/text/TextFormatAlign.h"
#include "platform/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace flash::text {

// Character and paragraph formatting as Flash passes it around: every field may be unset, and only
// the set fields change anything when the format is applied.
class TextFormat {
public:
    TextFormat() = default;
    TextFormat(std::optional<std::string> font, std::optional<double> size = std::nullopt,
               std::optional<std::uint32_t> color = std::nullopt, std::optional<bool> bold = std::nullopt,
               std::optional<bool> italic = std::nullopt, std::optional<bool> underline = std::nullopt,
               std::optional<TextFormatAlign> align = std::nullopt, std::optional<double> leftMargin = std::nullopt,
               std::optional<double> rightMargin = std::nullopt, std::optional<double> indent = std::nullopt,
               std::optional<double> leading = std::nullopt)
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline),
          align(align), leftMargin(leftMargin), rightMargin(rightMargin), indent(indent), leading(leading) {}

    std::optional<std::string> font;    // family name or font file name
    std::optional<double> size;         // pixels
    std::optional<std::uint32_t> color; // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextFormatAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<bool> kerning;

    // Writes the set fields into a style.
    void applyTo(platform::text::TextStyle& style) const;
    // Writes only the paragraph fields (alignment, margins, indent, leading).
    void applyParagraphTo(platform::text::TextStyle& style) const;
    bool hasParagraphFields() const;
    // Every field set from a style.
    static TextFormat fromStyle(const platform::text::TextStyle& style);
    // Unsets every field that differs from `other`, as Flash reports a range of mixed formats.
    void intersect(const TextFormat& other);

    bool operator==(const TextFormat&) const = default;
};

} // namespace flash::text
