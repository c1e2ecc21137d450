/*
 * Reads a rectangle record's four signed edges, which share one bit width, and turns them into a
 * pixel rectangle or debug strings.
 */
#include "swf/records/SWFRectangle.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/NumberUtils.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFRectangle::parse(datastream::SWFData& data) {
    // The record is byte-aligned: it starts on a byte, and what follows starts on the next byte.
    datastream::SWFData::AlignedBits bits(data);
    // The 5-bit width allows up to 31 bits per edge, and a width of 0 makes every edge 0.
    const int n = static_cast<int>(bits.u(5));
    xmin = bits.s(n);
    xmax = bits.s(n);
    ymin = bits.s(n);
    ymax = bits.s(n);
}

flash::geom::Rectangle SWFRectangle::get_rect() const {
    using utils::NumberUtils;
    const double left = NumberUtils::roundPixels20(xmin / 20.0);
    const double right = NumberUtils::roundPixels20(xmax / 20.0);
    const double top = NumberUtils::roundPixels20(ymin / 20.0);
    const double bottom = NumberUtils::roundPixels20(ymax / 20.0);
    // Width and height come from the rounded edges. Example: xmin 0 and xmax 11000 give left 0 and
    // width 550.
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
