#include "swf/records/SWFMatrix.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFMatrix::parse(datastream::SWFData& data) {
    data.resetBitsPending();
    scaleX = scaleY = 1;
    if (data.readU(1) == 1) {
        const int n = static_cast<int>(data.readU(5));
        scaleX = data.readF(n);
        scaleY = data.readF(n);
    }
    rotateSkew0 = rotateSkew1 = 0;
    if (data.readU(1) == 1) {
        const int n = static_cast<int>(data.readU(5));
        rotateSkew0 = data.readF(n);
        rotateSkew1 = data.readF(n);
    }
    const int n = static_cast<int>(data.readU(5));
    translateX = data.readS(n);
    translateY = data.readS(n);
    // The record is byte-aligned: what follows starts on the next byte, even a bit field.
    data.resetBitsPending();
}

flash::geom::Matrix SWFMatrix::get_matrix() const {
    return {scaleX, rotateSkew0, rotateSkew1, scaleY, translateX / 20.0, translateY / 20.0};
}

std::string SWFMatrix::toString() const {
    return utils::StringUtils::printf(
        "(%g,%g,%g,%g,%d,%d)", {scaleX, scaleY, rotateSkew0, rotateSkew1, int64_t(translateX), int64_t(translateY)});
}

} // namespace swfnew::readingStructures
