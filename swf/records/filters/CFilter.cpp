/*
 * Shared helpers for filter records: the range clamps that get_filter applies, and the decoder for
 * the flag byte of drop shadows and glows.
 */
#include "swf/records/filters/CFilter.h"

#include "swf/reader/SWFData.h"

#include <algorithm>
#include <cmath>

namespace swfnew::readingStructures::filters {

double CFilter::clampBlur(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 255.0) : 0.0; }
double CFilter::clampStrength(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 255.0) : 0.0; }
int CFilter::clampPasses(int v) { return std::clamp(v, 0, 15); }

CFilter::Flags CFilter::readFlags(datastream::SWFData& data) {
    const uint32_t flags = data.readUI8();
    // Example: 0xA3 gives inner, no knockout, composite source and passes 3. Up to 31 passes fit
    // here, and clampPasses caps them at 15 later.
    return {(flags & 0x80) != 0, (flags & 0x40) != 0, (flags & 0x20) != 0, static_cast<int>(flags & 0x1F)};
}

} // namespace swfnew::readingStructures::filters
