/*
 * Declares the colour transform record without alpha. The alpha form derives from it and reuses
 * parseTerms. Equality compares all eight terms and ignores the two presence flags.
 */
#pragma once
#include "platform/flash/geom/ColorTransform.h"

#include <string>

namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::readingStructures {

// CXFORM: multipliers in 8.8 fixed point as stored (256 = 1.0), offsets as stored.
class SWFColorTransform {
public:
    int rMult = 256, gMult = 256, bMult = 256;
    int rAdd = 0, gAdd = 0, bAdd = 0;
    // In the form without alpha these stay 256 and 0, so the platform transform gets an alpha
    // ratio of 1.0 and an alpha offset of 0.
    int aMult = 256, aAdd = 0;
    bool hasMultTerms = false;
    bool hasAddTerms = false;

    SWFColorTransform() = default;
    explicit SWFColorTransform(datastream::SWFData& data) { parse(data); }

    // Reads the form without alpha terms.
    void parse(datastream::SWFData& data);
    flash::geom::ColorTransform get_colorTransform() const;
    std::string toString() const;

protected:
    void parseTerms(datastream::SWFData& data, bool withAlpha);

public:
    bool operator==(const SWFColorTransform& o) const {
        return rMult == o.rMult && gMult == o.gMult && bMult == o.bMult && aMult == o.aMult && rAdd == o.rAdd &&
               gAdd == o.gAdd && bAdd == o.bAdd && aAdd == o.aAdd;
    }
};

} // namespace swfnew::readingStructures
