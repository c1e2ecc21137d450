/*
 * Reads the colour transform together with its alpha multiplier and alpha offset.
 */
#include "swf/records/SWFColorTransformWithAlpha.h"

namespace swfnew::readingStructures {

void SWFColorTransformWithAlpha::parse(datastream::SWFData& data) { parseTerms(data, true); }

} // namespace swfnew::readingStructures
