/*
 * Reads a blur filter record and turns it into a platform BlurFilter. parse stores the raw values
 * and only get_filter clamps them, so toString shows what the file held.
 */
#include "swf/records/filters/FilterBlur.h"

#include "platform/flash/filters/Filters.h"
#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures::filters {

void FilterBlur::parse(datastream::SWFData& data) {
    blurX = data.readFIXED();
    blurY = data.readFIXED();
    // Passes sit in the top five bits: byte 0x18 gives 3.
    passes = static_cast<int>(data.readUI8() >> 3); // the low three bits are reserved
}

std::shared_ptr<flash::filters::BitmapFilter> FilterBlur::get_filter() const {
    return std::make_shared<flash::filters::BlurFilter>(clampBlur(blurX), clampBlur(blurY), clampPasses(passes));
}

std::string FilterBlur::toString() const {
    return utils::StringUtils::printf("[BlurFilter] BlurX: %g, BlurY: %g, Passes: %d", {blurX, blurY, int64_t(passes)});
}

} // namespace swfnew::readingStructures::filters
