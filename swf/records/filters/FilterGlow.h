/*
 * Declares the glow record, filter id 2: color, blur sizes, strength, pass count and three flags,
 * filled by parse and clamped in get_filter.
 */
#pragma once
#include "swf/records/filters/CFilter.h"

#include <cstdint>

namespace swfnew::readingStructures::filters {

class FilterGlow : public CFilter {
public:
    FilterGlow() : CFilter(2) {}

    uint32_t glowColor = 0; // ARGB
    double blurX = 0, blurY = 0;
    double strength = 0;
    bool innerGlow = false, knockout = false, compositeSource = false;
    int passes = 0;

    std::string toString() const override;
    void parse(datastream::SWFData& data) override;
    std::shared_ptr<flash::filters::BitmapFilter> get_filter() const override;
};

} // namespace swfnew::readingStructures::filters
