/*
 * Formats packed ARGB colours as hex text through StringUtils::printf, masking the low 24 bits for
 * RGB and shifting by 24 for alpha; e.g. 0x80FF0000 gives #ff0000(80).
 */
#include "swf/utils/ColorUtils.h"

#include "swf/utils/StringUtils.h"

namespace swfnew::utils {

std::string ColorUtils::rgbToString(uint32_t color) {
    return StringUtils::printf("#%06x", {int64_t(color & 0xFFFFFFu)});
}

std::string ColorUtils::rgbaToString(uint32_t color) {
    return StringUtils::printf("#%06x(%02x)", {int64_t(color & 0xFFFFFFu), int64_t(color >> 24)});
}

std::string ColorUtils::argbToString(uint32_t color) {
    return StringUtils::printf("#(%02x)%06x", {int64_t(color >> 24), int64_t(color & 0xFFFFFFu)});
}

} // namespace swfnew::utils
