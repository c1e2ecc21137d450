#include "swf/records/SWFRectangle.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/NumberUtils.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFRectangle::parse(datastream::SWFData& data) {
    data.resetBitsPending();
    const int n = static_cast<int>(data.readU(5));
    xmin = data.readS(n);
    xmax = data.readS(n);
    ymin = data.readS(n);
    ymax = data.readS(n);
    // The record is byte-aligned: what follows starts on the next byte, even a bit field.
    data.resetBitsPending();
}

flash::geom::Rectangle SWFRectangle::get_rect() const {
    using utils::NumberUtils;
    const double left = NumberUtils::roundPixels20(xmin / 20.0);
    const double right = NumberUtils::roundPixels20(xmax / 20.0);
    const double top = NumberUtils::roundPixels20(ymin / 20.0);
    const double bottom = NumberUtils::roundPixels20(ymax / 20.0);
    return {left, top, right - left, bottom - top};
}

std::string SWFRectangle::toString() const {
    return utils::StringUtils::printf("(%d,%d,%d,%d)", {int64_t(xmin), int64_t(xmax), int64_t(ymin), int64_t(ymax)});
}

std::string SWFRectangle::toStringSize() const {
    const auto r = get_rect();
    return utils::StringUtils::printf("(%g,%g)", {r.width, r.height});
}

} // namespace swfnew::readingStructures
