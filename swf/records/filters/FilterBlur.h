/*
 * Declares the blur record, filter id 1: two blur sizes and a pass count, filled by parse and
 * clamped only in get_filter.
 */
#pragma once
#include "swf/records/filters/CFilter.h"

namespace swfnew::readingStructures::filters {

class FilterBlur : public CFilter {
public:
    FilterBlur() : CFilter(1) {}

    double blurX = 0, blurY = 0;
    int passes = 0;

    std::string toString() const override;
    void parse(datastream::SWFData& data) override;
    std::shared_ptr<flash::filters::BitmapFilter> get_filter() const override;
};

} // namespace swfnew::readingStructures::filters
