#pragma once
#include <string_view>

namespace flash::display {

enum class BlendMode {
    NORMAL,
    LAYER,
    MULTIPLY,
    SCREEN,
    LIGHTEN,
    DARKEN,
    DIFFERENCE,
    ADD,
    SUBTRACT,
    INVERT,
    ALPHA,
    ERASE,
    OVERLAY,
    HARDLIGHT
};

// Flash's lower-case names ("normal", "add", ...); unknown names give NORMAL.
BlendMode blendModeFromName(std::string_view name);
std::string_view blendModeName(BlendMode mode);

} // namespace flash::display
