#pragma once
#include "platform/flash/geom/Matrix.h"

#include <string>

namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::readingStructures {

// MATRIX: scale and skew as read, translation in twips.
class SWFMatrix {
public:
    double scaleX = 1;
    double scaleY = 1;
    double rotateSkew0 = 0;
    double rotateSkew1 = 0;
    int translateX = 0;
    int translateY = 0;

    SWFMatrix() = default;
    explicit SWFMatrix(datastream::SWFData& data) { parse(data); }

    void parse(datastream::SWFData& data);
    SWFMatrix clone() const { return *this; }
    // (a, b, c, d, tx, ty) = (scaleX, rotateSkew0, rotateSkew1, scaleY, translateX / 20, translateY / 20).
    flash::geom::Matrix get_matrix() const;
    std::string toString() const;
    bool operator==(const SWFMatrix&) const = default;
};

} // namespace swfnew::readingStructures
