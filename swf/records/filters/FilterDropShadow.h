/*
 * Declares the drop shadow record, filter id 0. Its fields hold the file's values unchanged;
 * get_filter is where blur, strength and passes are clamped and the angle converted.
 */
#pragma once
#include "swf/records/filters/CFilter.h"

#include <cstdint>

namespace swfnew::readingStructures::filters {

class FilterDropShadow : public CFilter {
public:
    FilterDropShadow() : CFilter(0) {}

    uint32_t dropShadowColor = 0; // ARGB
    double blurX = 0, blurY = 0;
    double angle = 0; // radians, as stored
    double distance = 0;
    double strength = 0;
    bool innerShadow = false, knockout = false, compositeSource = false;
    int passes = 0;

    std::string toString() const override;
    void parse(datastream::SWFData& data) override;
    std::shared_ptr<flash::filters::BitmapFilter> get_filter() const override;
};

} // namespace swfnew::readingStructures::filters
