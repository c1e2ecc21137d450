/*
 * Stores a per-block summary on a cairo ARGB32 image surface as user data, marking each block as
 * Clear, Opaque or Mixed. attach installs an unlearnt record and invalidate resets it. forDraw
 * scans the pixels once its draw count reaches two, and returns the record only after it has been
 * learnt.
 */
#include "platform/render/BlockOccupancy.h"

#include <algorithm>

namespace platform::render {
namespace {
// The key's address, not its value, identifies the record among the surface's user data.
const cairo_user_data_key_t kKey{};

BlockOccupancy* recordOf(cairo_surface_t* surface) {
    if (!surface) return nullptr;
    return static_cast<BlockOccupancy*>(cairo_surface_get_user_data(surface, &kKey));
}
} // namespace

// There are (width + kBlock - 1) / kBlock columns and as many rows by height; edge blocks are cut
// to the surface.
BlockOccupancy::BlockOccupancy(const uint32_t* pixels, int width, int height, int strideWords)
    : m_columns((std::max(width, 0) + kBlock - 1) / kBlock), m_rows((std::max(height, 0) + kBlock - 1) / kBlock),
      m_blocks(size_t(m_columns) * size_t(m_rows), Block::Clear), m_learnt(true) {
    for (int by = 0; by < m_rows; ++by)
        for (int bx = 0; bx < m_columns; ++bx) {
            const int x0 = bx * kBlock, x1 = std::min(width, x0 + kBlock);
            const int y0 = by * kBlock, y1 = std::min(height, y0 + kBlock);
            uint32_t any = 0, all = 0xFF000000u;
            for (int y = y0; y < y1 && !(any != 0 && all != 0xFF000000u); ++y) {
                const uint32_t* row = pixels + size_t(y) * size_t(strideWords);
                for (int x = x0; x < x1; ++x) {
                    any |= row[x];
                    all &= row[x];
                }
            }
            // A block whose pixels are all zero is Clear, one whose every alpha is 0xFF is Opaque,
            // and anything else is Mixed. For example, one 0x80000000 pixel among zeros makes the
            // block Mixed.
            m_blocks[size_t(by) * size_t(m_columns) + size_t(bx)] = any == 0                             ? Block::Clear
                                                                    : (all & 0xFF000000u) == 0xFF000000u ? Block::Opaque
                                                                                                         : Block::Mixed;
        }
}

void BlockOccupancy::attach(cairo_surface_t* surface) {
    // Only ARGB32 image surfaces get a record, one per surface. Opaque RGB24 wraps get none, so
    // forDraw returns nullptr for them.
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || recordOf(surface))
        return;
    auto* record = new BlockOccupancy();
    // Cairo deletes the record through this callback when the surface is destroyed; if storing
    // fails, the record is freed here instead.
    if (cairo_surface_set_user_data(surface, &kKey, record, [](void* p) { delete static_cast<BlockOccupancy*>(p); }) !=
        CAIRO_STATUS_SUCCESS)
        delete record;
}

void BlockOccupancy::invalidate(cairo_surface_t* surface) {
    // Assigning a fresh record discards what was learnt.
    if (BlockOccupancy* record = recordOf(surface)) *record = BlockOccupancy();
}

const BlockOccupancy* BlockOccupancy::forDraw(cairo_surface_t* surface) {
    BlockOccupancy* record = recordOf(surface);
    if (!record) return nullptr;
    // The stride is in bytes, so dividing it by 4 gives 32-bit words per row.
    if (!record->m_learnt && ++record->m_draws >= 2) {
        cairo_surface_flush(surface);
        const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
        // Without pixel data the record stays unlearnt and nullptr is returned.
        if (!pixels) return nullptr;
        *record = BlockOccupancy(pixels, cairo_image_surface_get_width(surface),
                                 cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface) / 4);
    }
    return record->m_learnt ? record : nullptr;
}

} // namespace platform::render
