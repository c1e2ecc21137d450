#pragma once
#include "swf/records/SWFColorTransform.h"

namespace swfnew::readingStructures {

// CXFORMWITHALPHA: the colour transform of place tags, with alpha terms.
class SWFColorTransformWithAlpha : public SWFColorTransform {
public:
    SWFColorTransformWithAlpha() = default;
    explicit SWFColorTransformWithAlpha(datastream::SWFData& data) { parse(data); }

    void parse(datastream::SWFData& data) override;
};

} // namespace swfnew::readingStructures
