#pragma once
#include <optional>
#include <string_view>

namespace flash::text {

enum class TextFormatAlign { LEFT, CENTER, RIGHT, JUSTIFY };

// Flash spells alignments as "left", "center", "right" and "justify".
inline const char* toString(TextFormatAlign a) {
    switch (a) {
        case TextFormatAlign::CENTER: return "center";
        case TextFormatAlign::RIGHT: return "right";
        case TextFormatAlign::JUSTIFY: return "justify";
        case TextFormatAlign::LEFT: break;
    }
    return "left";
}

// Empty for any other text.
inline std::optional<TextFormatAlign> textFormatAlignFromString(std::string_view s) {
    if (s == "left") return TextFormatAlign::LEFT;
    if (s == "center") return TextFormatAlign::CENTER;
    if (s == "right") return TextFormatAlign::RIGHT;
    if (s == "justify") return TextFormatAlign::JUSTIFY;
    return std::nullopt;
}

} // namespace flash::text
