#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

// What each 64 x 64 block of a premultiplied ARGB32 image holds: nothing at all (every pixel 0),
// only opaque pixels, or anything else. A 1:1 draw skips the clear blocks without reading them
// and copies the opaque ones: a page whose middle is see-through, text on a clear band.
//
// The map is kept with the image's cairo surface and learnt from its pixels on the second draw of
// the same content (an image drawn once per change would pay for the scan and gain nothing).
// Whoever owns the pixels must call invalidate() when they change.
class BlockOccupancy {
public:
    static constexpr int kBlock = 64;
    enum class Block : uint8_t { Clear, Opaque, Mixed };

    // Lets the surface's blocks be learnt (an ARGB32 image surface whose content is versioned).
    static void attach(cairo_surface_t* surface);
    // The surface's pixels changed: what was learnt of them is forgotten.
    static void invalidate(cairo_surface_t* surface);
    // For a draw of the surface: its map once learnt, null while it is not (or never attached).
    static const BlockOccupancy* forDraw(cairo_surface_t* surface);

    // Learnt from pixels directly (tests and the first learning).
    BlockOccupancy(const uint32_t* pixels, int width, int height, int strideWords);
    BlockOccupancy() = default;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Block at(int column, int row) const {
        return m_blocks[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)];
    }

private:
    int m_columns = 0, m_rows = 0;
    std::vector<Block> m_blocks;
    // Draws of the current content so far, and whether m_blocks describes it.
    int m_draws = 0;
    bool m_learnt = false;
};

} // namespace platform::render
