#pragma once
#include "platform/flash/geom/Rectangle.h"

#include <string>

namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::readingStructures {

// RECT, in twips.
class SWFRectangle {
public:
    int xmin = 0;
    int xmax = 11000;
    int ymin = 0;
    int ymax = 8000;

    SWFRectangle() = default;
    explicit SWFRectangle(datastream::SWFData& data) { parse(data); }

    void parse(datastream::SWFData& data);
    SWFRectangle clone() const { return *this; }
    // Pixels, each edge rounded to hundredths.
    flash::geom::Rectangle get_rect() const;
    std::string toString() const;     // "(xmin,xmax,ymin,ymax)" in twips
    std::string toStringSize() const; // "(width,height)" in pixels
};

} // namespace swfnew::readingStructures
