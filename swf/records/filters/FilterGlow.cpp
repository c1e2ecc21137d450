/*
 * Reads a glow record and builds a platform GlowFilter from it, in the same way as the drop shadow
 * record but without angle and distance. The values are stored raw and clamped only when
 * get_filter builds the filter.
 */
#include "swf/records/filters/FilterGlow.h"

#include "platform/flash/filters/Filters.h"
#include "swf/reader/SWFData.h"
#include "swf/utils/ColorUtils.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures::filters {

// Color, blur x and y, and strength come first, then the flag byte shared with drop shadows.
void FilterGlow::parse(datastream::SWFData& data) {
    glowColor = data.readRGBA();
    blurX = data.readFIXED();
    blurY = data.readFIXED();
    strength = data.readFIXED8();
    const Flags flags = readFlags(data);
    innerGlow = flags.inner;
    knockout = flags.knockout;
    compositeSource = flags.compositeSource;
    passes = flags.passes;
}

std::shared_ptr<flash::filters::BitmapFilter> FilterGlow::get_filter() const {
    using utils::ColorUtils;
    // ColorUtils splits the ARGB color into its color and alpha parts, which the platform filter
    // takes as separate arguments.
    return std::make_shared<flash::filters::GlowFilter>(ColorUtils::rgb(glowColor), ColorUtils::alpha(glowColor),
                                                        clampBlur(blurX), clampBlur(blurY), clampStrength(strength),
                                                        clampPasses(passes), innerGlow, knockout);
}

std::string FilterGlow::toString() const {
    return utils::StringUtils::printf(
        "[GlowFilter] GlowColor: %s, BlurX: %g, BlurY: %g, Strength: %g, Passes: %d, Flags: %d%d%d",
        {utils::ColorUtils::rgbToString(glowColor), blurX, blurY, strength, int64_t(passes), int64_t(innerGlow),
         int64_t(knockout), int64_t(compositeSource)});
}

} // namespace swfnew::readingStructures::filters
