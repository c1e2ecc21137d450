/*
 * Converts between TextFormat, whose fields may be unset, and the fully set TextStyle that layout
 * uses. applyTo writes the set fields into a style and calls applyParagraphTo, which callers can
 * also use alone for paragraph fields; fromStyle goes the other way with every field set.
 * intersect narrows a format to the fields two formats share, which is how a range of mixed
 * formats is reported.
 */
#include "platform/flash/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace flash::text {

namespace {

using platform::text::Align;

Align toAlign(TextFormatAlign a) {
    switch (a) {
        case TextFormatAlign::CENTER: return Align::Center;
        case TextFormatAlign::RIGHT: return Align::Right;
        case TextFormatAlign::JUSTIFY: return Align::Justify;
        case TextFormatAlign::LEFT: break;
    }
    return Align::Left;
}

TextFormatAlign fromAlign(Align a) {
    switch (a) {
        case Align::Center: return TextFormatAlign::CENTER;
        case Align::Right: return TextFormatAlign::RIGHT;
        case Align::Justify: return TextFormatAlign::JUSTIFY;
        case Align::Left: break;
    }
    return TextFormatAlign::LEFT;
}

// Non-finite numbers from callers are ignored rather than poisoning layout.
void setIfFinite(double& target, const std::optional<double>& value) {
    if (value && std::isfinite(*value)) target = *value;
}

template <class T>
void keepIfEqual(std::optional<T>& mine, const std::optional<T>& other) {
    // Two unset fields count as equal and stay unset; a value that differs, or is set on one side
    // only, becomes unset.
    if (mine != other) mine.reset();
}

} // namespace

void TextFormat::applyTo(platform::text::TextStyle& style) const {
    if (font) style.font = *font;
    // A size outside the allowed range is clamped into it rather than dropped; a non-finite size
    // is ignored.
    if (size && std::isfinite(*size)) {
        style.size = std::clamp(*size, platform::text::kMinFontSize, platform::text::kMaxFontSize);
    }
    // The top byte is masked off: 0xFF336699 becomes 0x336699.
    if (color) style.color = *color & 0xFFFFFF;
    if (bold) style.bold = *bold;
    if (italic) style.italic = *italic;
    if (underline) style.underline = *underline;
    setIfFinite(style.letterSpacing, letterSpacing);
    if (kerning) style.kerning = *kerning;
    // A full apply includes the paragraph fields; a caller that must keep them restores them
    // afterwards.
    applyParagraphTo(style);
}

void TextFormat::applyParagraphTo(platform::text::TextStyle& style) const {
    if (align) style.align = toAlign(*align);
    setIfFinite(style.leftMargin, leftMargin);
    setIfFinite(style.rightMargin, rightMargin);
    setIfFinite(style.indent, indent);
    setIfFinite(style.leading, leading);
}

// A field counts as set even when its value is non-finite and would be ignored on apply.
bool TextFormat::hasParagraphFields() const { return align || leftMargin || rightMargin || indent || leading; }

TextFormat TextFormat::fromStyle(const platform::text::TextStyle& s) {
    TextFormat f(s.font, s.size, s.color, s.bold, s.italic, s.underline, fromAlign(s.align), s.leftMargin,
                 s.rightMargin, s.indent, s.leading);
    // letterSpacing and kerning are not constructor parameters, so they are set afterwards.
    f.letterSpacing = s.letterSpacing;
    f.kerning = s.kerning;
    return f;
}

void TextFormat::intersect(const TextFormat& o) {
    keepIfEqual(font, o.font);
    keepIfEqual(size, o.size);
    keepIfEqual(color, o.color);
    keepIfEqual(bold, o.bold);
    keepIfEqual(italic, o.italic);
    keepIfEqual(underline, o.underline);
    keepIfEqual(align, o.align);
    keepIfEqual(leftMargin, o.leftMargin);
    keepIfEqual(rightMargin, o.rightMargin);
    keepIfEqual(indent, o.indent);
    keepIfEqual(leading, o.leading);
    keepIfEqual(letterSpacing, o.letterSpacing);
    keepIfEqual(kerning, o.kerning);
}

} // namespace flash::text
