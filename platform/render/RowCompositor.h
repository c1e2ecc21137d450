#pragma once
#include "platform/render/IntRect.h"
#include "platform/render/Steps.h"

#include <cstdint>
#include <vector>

namespace platform::render {

// Adds a group of images to a target as a layer of their own would: the images laid over one
// another on a cleared layer, each under its own alpha, and the layer then added under the group's
// alpha. It works one run of a row at a time with the layer's pixel held in registers, so no layer
// is allocated, cleared or read back; the pixels are those the compositor gives the layer (its
// rounding, bytes clamped after each source).
// Overlapping fog copies drawn with ADD each frame are the case it is for.
class RowCompositor {
public:
    // A premultiplied ARGB32 image placed on whole target pixels (`rect`, its size the image's),
    // under an alpha factor (0..255, as TileRasterizer::factorOf gives); `opaque` reads its alpha
    // as 255 (an RGB24 surface).
    struct Piece {
        const uint32_t* pixels = nullptr;
        int strideWords = 0;
        IntRect rect;
        uint32_t alpha = 255;
        bool opaque = false;
    };

    // Adds the group of pieces (drawn in order) to the target pixels inside clip.
    void add(uint32_t* target, int strideWords, const IntRect& clip, const std::vector<Piece>& pieces,
             uint32_t groupAlpha);

    // Groups added one after another (sibling fogs): pieces [first, first + count) under the
    // group's alpha, changing only the target pixels in `area`.
    struct Group {
        size_t first = 0, count = 0;
        uint32_t alpha = 255;
        IntRect area;
    };
    // Adds each group in order, as add() one group after another does, in one pass down the rows.
    void addGroups(uint32_t* target, int strideWords, const IntRect& clip, const std::vector<Piece>& pieces,
                   const std::vector<Group>& groups);

    // The widest steps to take (see Steps); every width gives the same pixels.
    void setSteps(Steps widest) { m_steps = widest; }

private:
    // A group's runs on a row, which hold down to row `until`: x0, x1 and the first and count of
    // its sources in `sources` (piece indices) for each run.
    struct Layout {
        int until = 0;
        std::vector<int> runs;
        std::vector<size_t> sources;
    };
    void layOut(Layout& layout, const std::vector<Piece>& pieces, const Group& group, const IntRect& area, int y);

    // Scratch: a row's run ends and one run's sources.
    std::vector<int> m_edges;
    std::vector<const uint32_t*> m_src;
    std::vector<uint32_t> m_alpha, m_force;
    std::vector<Group> m_groups;
    std::vector<IntRect> m_areas;
    std::vector<Layout> m_layouts;
    Steps m_steps = Steps::Avx512;
};

} // namespace platform::render
