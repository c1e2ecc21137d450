/*
 * Maps BlendMode values to and from Flash's lower-case names through one table, searched linearly
 * in both directions.
 */
#include "platform/flash/display/BlendMode.h"

#include <array>
#include <utility>

namespace flash::display {
namespace {
constexpr std::array<std::pair<BlendMode, std::string_view>, 14> kNames{{
    {BlendMode::NORMAL, "normal"},
    {BlendMode::LAYER, "layer"},
    {BlendMode::MULTIPLY, "multiply"},
    {BlendMode::SCREEN, "screen"},
    {BlendMode::LIGHTEN, "lighten"},
    {BlendMode::DARKEN, "darken"},
    {BlendMode::DIFFERENCE, "difference"},
    {BlendMode::ADD, "add"},
    {BlendMode::SUBTRACT, "subtract"},
    {BlendMode::INVERT, "invert"},
    {BlendMode::ALPHA, "alpha"},
    {BlendMode::ERASE, "erase"},
    {BlendMode::OVERLAY, "overlay"},
    {BlendMode::HARDLIGHT, "hardlight"},
}};
}

// The comparison is exact, so "Add" or "ADD" counts as unknown and gives NORMAL.
BlendMode blendModeFromName(std::string_view name) {
    for (const auto& [mode, n] : kNames)
        if (n == name) return mode;
    return BlendMode::NORMAL;
}

std::string_view blendModeName(BlendMode mode) {
    for (const auto& [m, n] : kNames)
        if (m == mode) return n;
    // Reached only for a value absent from the table.
    return "normal";
}

} // namespace flash::display
