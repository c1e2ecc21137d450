/*
 * Reads a color matrix filter record as 20 floats and builds a platform ColorMatrixFilter from
 * them, with non-finite values replaced by 0.
 */
#include "swf/records/filters/FilterColorMatrix.h"

#include "platform/flash/filters/Filters.h"
#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

#include <array>
#include <cmath>

namespace swfnew::readingStructures::filters {

void FilterColorMatrix::parse(datastream::SWFData& data) {
    // Cleared first, so a second parse replaces the values instead of appending to them.
    colorMatrix.clear();
    for (int i = 0; i < 20; ++i) colorMatrix.push_back(data.readFLOAT());
}

std::shared_ptr<flash::filters::BitmapFilter> FilterColorMatrix::get_filter() const {
    std::array<double, 20> m{};
    // A missing value counts as 0, and so does a NaN or infinity, which would poison every pixel.
    for (size_t i = 0; i < m.size() && i < colorMatrix.size(); ++i)
        m[i] = std::isfinite(colorMatrix[i]) ? colorMatrix[i] : 0.0;
    return std::make_shared<flash::filters::ColorMatrixFilter>(m);
}

std::string FilterColorMatrix::toString() const {
    std::string s = "[ColorMatrixFilter]";
    // Each group of five values, one matrix row, starts on a new indented line; the others follow
    // after commas.
    for (size_t i = 0; i < colorMatrix.size(); ++i)
        s += i % 5 == 0 ? utils::StringUtils::printf("\n%s%g", {utils::StringUtils::repeat(2), colorMatrix[i]})
                        : utils::StringUtils::printf(", %g", {colorMatrix[i]});
    return s;
}

} // namespace swfnew::readingStructures::filters
