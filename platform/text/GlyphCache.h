#pragma once
#include "platform/text/FontFace.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::text {

// Antialiased coverage of one glyph: 0 = no ink, 255 = full.
struct GlyphBitmap {
    int left = 0; // from the pen position to the first column
    int top = 0;  // from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // width * height, rows top down
};

// Glyphs rendered by FreeType once per face, size, glyph, quarter-pixel offset and synthetic style,
// then reused by every text that draws them. Main thread only.
class GlyphCache {
public:
    static constexpr int kSubpixelSteps = 4;
    // Bigger glyphs are not drawn: one would take more memory than a whole screen of text.
    static constexpr double kMaxPixelSize = 2048;

    static GlyphCache& instance();

    // The glyph at `pixelSize` pixels per em, shifted right by subpixel / kSubpixelSteps of a pixel.
    // `flags` are PlacedGlyph's synthetic-style flags. Null when the glyph leaves no ink or cannot
    // be drawn. The pointer is valid until the next call.
    const GlyphBitmap* get(const FontFace& face, std::uint32_t glyph, double pixelSize, int subpixel,
                           std::uint8_t flags);

    void clear();
    std::size_t bytes() const { return m_bytes; }
    // Above this the cache starts over, which is cheaper than tracking use per glyph.
    void setBudget(std::size_t bytes) { m_budget = bytes; }

private:
    GlyphCache() = default;

    struct Key {
        std::uint64_t face;
        std::uint32_t glyph;
        std::uint32_t size64; // pixel size in 1/64 pixel
        std::uint8_t subpixel;
        std::uint8_t flags;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    static GlyphBitmap render(const FontFace& face, std::uint32_t glyph, std::uint32_t size64, int subpixel,
                              std::uint8_t flags);

    std::unordered_map<Key, GlyphBitmap, KeyHash> m_glyphs;
    std::size_t m_bytes = 0;
    std::size_t m_budget = 16u << 20;
};

} // namespace platform::text
