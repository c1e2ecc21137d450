#pragma once
#include "platform/flash/filters/BitmapFilter.h"

#include <memory>
#include <string>

namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::readingStructures::filters {

// A filter record of a place tag's filter list; get_filter makes the platform filter it describes.
class CFilter {
public:
    explicit CFilter(int filterId) : id(filterId) {}
    virtual ~CFilter() = default;

    virtual std::string toString() const { return "Filter"; }
    // Reads the record after its id byte.
    virtual void parse(datastream::SWFData& data) = 0;
    virtual std::shared_ptr<flash::filters::BitmapFilter> get_filter() const = 0;

    int id;

protected:
    // Blur sizes, strengths and passes of a hostile file are brought into the ranges the renderer
    // handles (the ranges the authoring tool offers), so one tag cannot ask for a huge blur.
    static double clampBlur(double v);
    static double clampStrength(double v);
    static int clampPasses(int v);

    // The flag byte of drop shadows and glows: inner, knockout, composite source, then five bits of passes.
    struct Flags {
        bool inner, knockout, compositeSource;
        int passes;
    };
    static Flags readFlags(datastream::SWFData& data);
};

} // namespace swfnew::readingStructures::filters
