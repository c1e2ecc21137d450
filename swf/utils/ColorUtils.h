#pragma once
#include <cstdint>
#include <string>

namespace swfnew::utils {

// Taking packed 32-bit ARGB colours apart, and their diagnostic text forms.
class ColorUtils {
public:
    static uint32_t rgb(uint32_t color) { return color & 0xFFFFFFu; }
    // The alpha byte as a fraction 0..1.
    static double alpha(uint32_t color) { return static_cast<double>(color >> 24) / 255.0; }

    static std::string rgbToString(uint32_t color);  // "#rrggbb"
    static std::string rgbaToString(uint32_t color); // "#rrggbb(aa)"
    static std::string argbToString(uint32_t color); // "#(aa)rrggbb"
};

} // namespace swfnew::utils
