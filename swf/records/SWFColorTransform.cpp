#include "swf/records/SWFColorTransform.h"

#include "swf/reader/SWFData.h"
#include "swf/utils/StringUtils.h"

namespace swfnew::readingStructures {

void SWFColorTransform::parse(datastream::SWFData& data) { parseTerms(data, false); }

void SWFColorTransform::parseTerms(datastream::SWFData& data, bool withAlpha) {
    data.resetBitsPending();
    hasAddTerms = data.readU(1) == 1;
    hasMultTerms = data.readU(1) == 1;
    const int n = static_cast<int>(data.readU(4));
    rMult = gMult = bMult = aMult = 256;
    if (hasMultTerms) {
        rMult = data.readS(n);
        gMult = data.readS(n);
        bMult = data.readS(n);
        if (withAlpha) aMult = data.readS(n);
    }
    rAdd = gAdd = bAdd = aAdd = 0;
    if (hasAddTerms) {
        rAdd = data.readS(n);
        gAdd = data.readS(n);
        bAdd = data.readS(n);
        if (withAlpha) aAdd = data.readS(n);
    }
    // The record is byte-aligned: what follows starts on the next byte, even a bit field.
    data.resetBitsPending();
}

flash::geom::ColorTransform SWFColorTransform::get_colorTransform() const {
    return {rMult / 256.0, gMult / 256.0, bMult / 256.0, aMult / 256.0,
            double(rAdd),  double(gAdd),  double(bAdd),  double(aAdd)};
}

std::string SWFColorTransform::toString() const {
    return utils::StringUtils::printf("(%d,%d,%d,%d,%d,%d,%d,%d)",
                                      {int64_t(rMult), int64_t(gMult), int64_t(bMult), int64_t(aMult), int64_t(rAdd),
                                       int64_t(gAdd), int64_t(bAdd), int64_t(aAdd)});
}

} // namespace swfnew::readingStructures
