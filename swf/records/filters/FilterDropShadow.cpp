/*
 * Reads a drop shadow record and builds a platform DropShadowFilter from it. parse keeps the raw
 * values in file order. get_filter clamps blur, strength and passes, splits the ARGB color into
 * color and alpha, and turns the angle into degrees.
 */
#include "swf/records/filters/FilterDropShadow.h"

#include "platform/flash/filters/Filters.h"
#include "swf/reader/SWFData.h"
#include "swf/utils/ColorUtils.h"
#include "swf/utils/StringUtils.h"

#include <numbers>

namespace swfnew::readingStructures::filters {

// The field order is fixed by the record: color, blur x and y, angle, distance, strength, then the
// shared flag byte.
void FilterDropShadow::parse(datastream::SWFData& data) {
    dropShadowColor = data.readRGBA();
    blurX = data.readFIXED();
    blurY = data.readFIXED();
    angle = data.readFIXED();
    distance = data.readFIXED();
    strength = data.readFIXED8();
    const Flags flags = readFlags(data);
    innerShadow = flags.inner;
    knockout = flags.knockout;
    compositeSource = flags.compositeSource;
    passes = flags.passes;
}

std::shared_ptr<flash::filters::BitmapFilter> FilterDropShadow::get_filter() const {
    using utils::ColorUtils;
    // The angle goes from radians to degrees, so 0.785398 becomes 45. Distance is passed on
    // without clamping.
    return std::make_shared<flash::filters::DropShadowFilter>(
        distance, angle * 180.0 / std::numbers::pi, ColorUtils::rgb(dropShadowColor),
        ColorUtils::alpha(dropShadowColor), clampBlur(blurX), clampBlur(blurY), clampStrength(strength),
        clampPasses(passes), innerShadow, knockout);
}

std::string FilterDropShadow::toString() const {
    return utils::StringUtils::printf(
        "[DropShadowFilter] DropShadowColor: %s, BlurX: %g, BlurY: %g, Angle: %g, Distance: %g, Strength: %g, "
        "Passes: %d, Flags: %d%d%d",
        {utils::ColorUtils::rgbaToString(dropShadowColor), blurX, blurY, angle, distance, strength, int64_t(passes),
         int64_t(innerShadow), int64_t(knockout), int64_t(compositeSource)});
}

} // namespace swfnew::readingStructures::filters
