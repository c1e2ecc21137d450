#pragma once
#include <cstdint>
#include <variant>

namespace swfnew::dictionaryObjects {

// The drawing instructions a shape's records become. Coordinates stay in twips, as the file has them:
// the drawing adds them up in twips and converts the pen to pixels only when it hands a point to the
// platform, so rounding never accumulates along a path.

// Moves the pen to an absolute point.
struct CMoveToRecord {
    int32_t m_nX = 0;
    int32_t m_nY = 0;
};

// A line by a delta; a missing axis has its flag false (and a delta of 0).
struct CStraightEdgeRecord {
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    bool m_bHasX = false;
    bool m_bHasY = false;
};

// A quadratic curve: control point = pen + (m_nX, m_nY); anchor = control point + (m_nAnchorX, m_nAnchorY).
struct CCurvedEdgeRecord {
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nAnchorX = 0;
    int32_t m_nAnchorY = 0;
};

// Starts a new fill with the fill style of this 1-based index into the shape's fill styles; 0 for no fill.
struct CFillStyleRecord {
    int m_nFill = 0;
};

// Kept by value in one flat array per shape.
using CShapeInstruction = std::variant<CMoveToRecord, CStraightEdgeRecord, CCurvedEdgeRecord, CFillStyleRecord>;

} // namespace swfnew::dictionaryObjects
