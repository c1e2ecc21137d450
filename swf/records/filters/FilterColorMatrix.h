/*
 * Declares the color matrix record, filter id 6, which keeps its matrix as read; get_filter pads
 * or cuts it to 20 values.
 */
#pragma once
#include "swf/records/filters/CFilter.h"

#include <vector>

namespace swfnew::readingStructures::filters {

class FilterColorMatrix : public CFilter {
public:
    FilterColorMatrix() : CFilter(6) {}

    std::vector<double> colorMatrix; // 20 values once parsed

    std::string toString() const override;
    void parse(datastream::SWFData& data) override;
    std::shared_ptr<flash::filters::BitmapFilter> get_filter() const override;
};

} // namespace swfnew::readingStructures::filters
