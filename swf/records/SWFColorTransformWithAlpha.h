#pragma once
#include "swf/records/SWFColorTransform.h"

namespace swfnew::readingStructures {

// CXFORMWITHALPHA: the colour transform of place tags, with alpha terms.
class SWFColorTransformWithAlpha : public SWFColorTransform {
public:
    SWFColorTransformWithAlpha() = default;
    explicit SWFColorTransformWithAlpha(datastream::SWFData& data) { parse(data); }

    // Reads the form with alpha terms (hides the base's parse; the records are plain values).
    void parse(datastream::SWFData& data);
};

} // namespace swfnew::readingStructures
