#pragma once
#include "tools/swfwriter/Records.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace swfwriter {

// Fill style types: 0x00 solid, 0x10/0x12/0x13 gradients, 0x40-0x43 bitmaps; any other byte is written as is.
struct FillStyle {
    int type = 0x00;
    uint32_t color = 0xFF000000; // ARGB; RGB only in DefineShape and DefineShape2
    int bitmapId = 0;
    Matrix matrix;                                  // bitmap and gradient fills
    std::vector<std::pair<int, uint32_t>> gradient; // (ratio, ARGB) records of a gradient fill

    static FillStyle solid(uint32_t argb) { return {0x00, argb, 0, {}, {}}; }
    static FillStyle bitmap(int id, const Matrix& m, int type = 0x41) { return {type, 0, id, m, {}}; }
};

// LINESTYLE (versions 1-3) or LINESTYLE2 (version 4).
struct LineStyle {
    int width = 20;
    uint32_t color = 0xFF000000;
    // LINESTYLE2 only.
    int startCap = 0, joinStyle = 0, endCap = 0; // joinStyle 2 = miter, which adds a miter limit
    double miterLimit = 3;
    std::optional<FillStyle> fill; // HasFill: the line's fill replaces its colour
    bool noHScale = false, noVScale = false, pixelHinting = false, noClose = false;
};

struct StyleSet {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
};

struct StyleChange {
    std::optional<std::pair<int32_t, int32_t>> moveTo; // twips
    std::optional<int> fill0, fill1, line;
    std::optional<StyleSet> newStyles; // not in DefineShape (version 1)
};

struct StraightEdge {
    int32_t dx = 0, dy = 0;
    bool forceGeneral = false; // write a general line even when one delta is 0
};

struct CurvedEdge {
    int32_t controlDx = 0, controlDy = 0, anchorDx = 0, anchorDy = 0;
};

using ShapeRecord = std::variant<StyleChange, StraightEdge, CurvedEdge>;

// A DefineShape of version 1 to 4.
struct Shape {
    int id = 1;
    int version = 1;
    Rect bounds{0, 2000, 0, 2000};
    Rect edgeBounds{0, 2000, 0, 2000}; // version 4
    int shape4Flags = 0;               // version 4
    StyleSet styles;
    std::vector<ShapeRecord> records;
    bool endRecord = true; // leave it out to make a record stream without its end
    // Counts of 255 or more use the 0xFF extension, which exists from version 2 on; this forces it.
    bool forceExtendedCounts = false;

    // The tag body, character id included.
    std::vector<uint8_t> body() const;
    int tagCode() const;
};

} // namespace swfwriter
