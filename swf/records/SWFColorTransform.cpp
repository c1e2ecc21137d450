/*
 * Reads a colour transform record from its bit fields and turns it into a platform ColorTransform
 * or a debug string. The forms with and without alpha share parseTerms, which a flag switches.
 */
#include "swf/records/SWFColorTransform.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFColorTransform::parse(datastream::SWFData& data) { parseTerms(data, false); }

void SWFColorTransform::parseTerms(datastream::SWFData& data, bool withAlpha) {
    // The record is byte-aligned: it starts on a byte, and what follows starts on the next byte.
    datastream::SWFData::AlignedBits bits(data);
    hasAddTerms = bits.u(1) == 1;
    hasMultTerms = bits.u(1) == 1;
    // One width n, from 0 to 15 bits, serves every term. Example: with n = 9, each term holds -256
    // to 255.
    const int n = static_cast<int>(bits.u(4));
    // Terms missing from the record keep neutral values, multipliers 256 and offsets 0, including
    // the alpha terms of the form without alpha.
    rMult = gMult = bMult = aMult = 256;
    if (hasMultTerms) {
        rMult = bits.s(n);
        gMult = bits.s(n);
        bMult = bits.s(n);
        if (withAlpha) aMult = bits.s(n);
    }
    rAdd = gAdd = bAdd = aAdd = 0;
    if (hasAddTerms) {
        rAdd = bits.s(n);
        gAdd = bits.s(n);
        bAdd = bits.s(n);
        if (withAlpha) aAdd = bits.s(n);
    }
}

flash::geom::ColorTransform SWFColorTransform::get_colorTransform() const {
    // Multipliers become ratios, so a stored 128 gives 0.5; offsets pass through unchanged.
    return {rMult / 256.0, gMult / 256.0, bMult / 256.0, aMult / 256.0,
            double(rAdd),  double(gAdd),  double(bAdd),  double(aAdd)};
}

std::string SWFColorTransform::toString() const {
    return utils::StringUtils::printf("(%d,%d,%d,%d,%d,%d,%d,%d)",
                                      {int64_t(rMult), int64_t(gMult), int64_t(bMult), int64_t(aMult), int64_t(rAdd),
                                       int64_t(gAdd), int64_t(bAdd), int64_t(aAdd)});
}

} // namespace swfnew::readingStructures
