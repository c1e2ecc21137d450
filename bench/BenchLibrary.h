#pragma once
// The large generated art library of the SWF benchmarks: mostly image bodies, as the real
// libraries are, plus rectangles filled with them.
#include "tools/swfwriter/SwfFile.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bench {

// Adds JPEG-looking image bodies of 256 KB (ids 1..n) up to about `totalBytes`; returns n.
inline int addImageBodies(swfwriter::TagStream& tags, std::size_t totalBytes) {
    const std::size_t imageBytes = 256u << 10;
    const int images = static_cast<int>(totalBytes / imageBytes);
    std::vector<uint8_t> body(imageBytes);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    body[0] = 0xFF;
    body[1] = 0xD8;
    for (int id = 1; id <= images; ++id) tags.defineBitsJPEG(21, id, body);
    return images;
}

// A 200 x 150 rectangle filled with the image, scaled up twenty times; `version` is the shape tag's.
inline swfwriter::Shape bitmapRectangle(int id, int imageId, int version = 1) {
    swfwriter::Shape s;
    s.id = id;
    s.version = version;
    s.styles.fills = {
        swfwriter::FillStyle::bitmap(imageId, swfwriter::Matrix{std::pair{20.0, 20.0}, std::nullopt, 0, 0}),
        swfwriter::FillStyle::solid(0xFF808080)};
    swfwriter::StyleChange start;
    start.moveTo = std::pair{0, 0};
    start.fill1 = 1;
    s.records = {start, swfwriter::StraightEdge{4000, 0}, swfwriter::StraightEdge{0, 3000},
                 swfwriter::StraightEdge{-4000, 0}, swfwriter::StraightEdge{0, -3000}};
    return s;
}

} // namespace bench
