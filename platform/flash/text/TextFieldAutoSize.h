#pragma once
#include <optional>
#include <string_view>

namespace flash::text {

// How a field's box follows its text: NONE keeps the box; LEFT, CENTER and RIGHT fit the box to the
// text and keep that edge (or the centre) where it was. With word wrap only the height follows.
enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };

inline const char* toString(TextFieldAutoSize a) {
    switch (a) {
        case TextFieldAutoSize::LEFT: return "left";
        case TextFieldAutoSize::CENTER: return "center";
        case TextFieldAutoSize::RIGHT: return "right";
        case TextFieldAutoSize::NONE: break;
    }
    return "none";
}

// Empty for any other text.
inline std::optional<TextFieldAutoSize> textFieldAutoSizeFromString(std::string_view s) {
    if (s == "none") return TextFieldAutoSize::NONE;
    if (s == "left") return TextFieldAutoSize::LEFT;
    if (s == "center") return TextFieldAutoSize::CENTER;
    if (s == "right") return TextFieldAutoSize::RIGHT;
    return std::nullopt;
}

} // namespace flash::text
