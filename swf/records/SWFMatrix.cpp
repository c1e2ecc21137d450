/*
 * Reads a matrix record's optional scale pair, optional rotate/skew pair and its translation from
 * bit fields, and converts the result to a platform matrix in pixels.
 */
#include "swf/records/SWFMatrix.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFMatrix::parse(datastream::SWFData& data) {
    // The record is byte-aligned: it starts on a byte, and what follows starts on the next byte.
    datastream::SWFData::AlignedBits bits(data);
    // Without its flag the scale stays 1, and without theirs the skews stay 0, the identity
    // values.
    scaleX = scaleY = 1;
    if (bits.u(1) == 1) {
        const int n = static_cast<int>(bits.u(5));
        // Scale and skew are 16.16 fixed point, so an 18-bit field holding 65536 reads as 1.0.
        scaleX = bits.f(n);
        scaleY = bits.f(n);
    }
    rotateSkew0 = rotateSkew1 = 0;
    if (bits.u(1) == 1) {
        const int n = static_cast<int>(bits.u(5));
        rotateSkew0 = bits.f(n);
        rotateSkew1 = bits.f(n);
    }
    const int n = static_cast<int>(bits.u(5));
    translateX = bits.s(n);
    translateY = bits.s(n);
}

flash::geom::Matrix SWFMatrix::get_matrix() const {
    // Twips become pixels here, so a translateX of 200 gives tx 10.
    return {scaleX, rotateSkew0, rotateSkew1, scaleY, translateX / 20.0, translateY / 20.0};
}

std::string SWFMatrix::toString() const {
    return utils::StringUtils::printf(
        "(%g,%g,%g,%g,%d,%d)", {scaleX, scaleY, rotateSkew0, rotateSkew1, int64_t(translateX), int64_t(translateY)});
}

} // namespace swfnew::readingStructures
