/*
 * Shapes one run of a UTF-32 text with HarfBuzz into glyph ids, clusters and pixel offsets,
 * appending them to the caller's vector. The whole string is passed as context. Shaping uses a
 * thread-local buffer that is cleared and reused on each call.
 */
#include "platform/text/TextShaper.h"

#include <hb.h>

#include <memory>

namespace platform::text {

namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

hb_buffer_t* reusableBuffer() {
    thread_local std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

} // namespace

void TextShaper::shape(const FontFace& face, double size, const std::u32string& text, std::size_t begin,
                       std::size_t end, bool kerning, std::vector<ShapedGlyph>& out) {
    // An empty or reversed range, or one that runs past the string's end, appends nothing.
    if (begin >= end || end > text.size()) return;
    hb_buffer_t* buffer = reusableBuffer();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Text fields lay out left to right; the script still picks the right shaping rules.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // With kerning off, a single feature turns kern off over the whole buffer; with kerning on,
    // the font's defaults apply.
    hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.hbFont(), buffer, kerning ? nullptr : &noKerning, kerning ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Positions are scaled by size / unitsPerEm: at size 12 with 2048 units per em, an advance of
    // 1024 becomes 6 pixels.
    const double scale = size / face.unitsPerEm();
    out.reserve(out.size() + count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.glyph = info[i].codepoint;
        g.cluster = info[i].cluster;
        g.xAdvance = static_cast<float>(pos[i].x_advance * scale);
        g.xOffset = static_cast<float>(pos[i].x_offset * scale);
        g.yOffset = static_cast<float>(pos[i].y_offset * scale);
        out.push_back(g);
    }
}

} // namespace platform::text
