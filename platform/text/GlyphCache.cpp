/*
 * Renders glyphs through FreeType into top-down 8-bit coverage and keeps each result in one map
 * keyed by face id, glyph, 26.6 size, subpixel step and synthetic-style flags. get builds the key,
 * renders on a miss and returns the stored bitmap. Memory is counted per entry, and going over the
 * budget empties the whole map before the new entry goes in, so a pointer from get can dangle
 * after any later get. Failed or inkless renders are stored too, as empty bitmaps, so they are not
 * tried again.
 */
#include "platform/text/GlyphCache.h"

#include "platform/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <cstring>

namespace platform::text {

// Multiplies and xors the fields together so keys differing only in glyph, size or subpixel spread
// over the buckets. Equality still compares each field.
std::size_t GlyphCache::KeyHash::operator()(const Key& k) const noexcept {
    std::uint64_t h = k.face * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(k.glyph) << 32) | k.size64;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= (static_cast<std::uint64_t>(k.subpixel) << 8) | k.flags;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}

GlyphCache& GlyphCache::instance() {
    static GlyphCache cache;
    return cache;
}

const GlyphBitmap* GlyphCache::get(const FontFace& face, std::uint32_t glyph, double pixelSize, int subpixel,
                                   std::uint8_t flags) {
    // Written so NaN is refused too, as are sizes at or below zero and above kMaxPixelSize.
    if (!(pixelSize > 0) || pixelSize > kMaxPixelSize) return nullptr;
    // The size is rounded to 1/64 pixel: 12.3 gives lround(787.2) = 787. The subpixel is masked to
    // 0..3, so 5 gives 1 and -1 gives 3.
    const Key key{face.id(), glyph, static_cast<std::uint32_t>(std::lround(pixelSize * 64)),
                  static_cast<std::uint8_t>(subpixel & (kSubpixelSteps - 1)), flags};
    // Sizes below 1/128 pixel round to 0, which FreeType cannot render.
    if (key.size64 == 0) return nullptr;
    auto it = m_glyphs.find(key);
    if (it == m_glyphs.end()) {
        GlyphBitmap bitmap = render(face, glyph, key.size64, key.subpixel, flags);
        const std::size_t cost = bitmap.coverage.size() + sizeof(GlyphBitmap) + sizeof(Key);
        // Everything is dropped at once rather than per glyph, and m_bytes restarts from zero
        // before this entry's cost is added.
        if (m_bytes + cost > m_budget) clear();
        m_bytes += cost;
        it = m_glyphs.emplace(key, std::move(bitmap)).first;
    }
    // Empty coverage marks a failed or inkless glyph, reported as null.
    return it->second.coverage.empty() ? nullptr : &it->second;
}

void GlyphCache::clear() {
    m_glyphs.clear();
    m_bytes = 0;
}

GlyphBitmap GlyphCache::render(const FontFace& face, std::uint32_t glyph, std::uint32_t size64, int subpixel,
                               std::uint8_t flags) {
    GlyphBitmap out;
    FT_Face ft = face.ftFace();
    // At 72 dpi one point is one pixel, so size64 is the pixel size in 26.6 units.
    if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(size64), 72, 72) != 0) return out;
    // Light hinting snaps heights to the pixel grid but leaves widths alone, so glyphs stay
    // sharp without disturbing the unhinted advances layout measured with.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    if (flags & PlacedGlyph::kSyntheticBold) FT_GlyphSlot_Embolden(slot);
    if (flags & PlacedGlyph::kSyntheticItalic) FT_GlyphSlot_Oblique(slot);
    // The shift is in 26.6 units: each of the 4 steps moves the outline 16/64, a quarter pixel.
    if (subpixel) FT_Outline_Translate(&slot->outline, subpixel * 64 / kSubpixelSteps, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;

    const FT_Bitmap& bm = slot->bitmap;
    // Anything but 8-bit gray coverage, such as an empty glyph like a space, gives an empty
    // bitmap.
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch means FreeType stored rows bottom up. Rows are read from the other end
        // so coverage is always top down.
        const unsigned char* src = bm.pitch >= 0
                                       ? bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch
                                       : bm.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - row) * -bm.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width), src,
                    static_cast<std::size_t>(out.width));
    }
    return out;
}

} // namespace platform::text
