/*
 * Implements a display-list text field that holds styled content, a default style and a box, and
 * builds its layout only when something needs it. Every setter that changes what is shown calls
 * changed(), which marks the layout dirty, signals a content change and, for CENTER and RIGHT
 * auto-size, lays out at once to shift the matrix. ensureLayout rebuilds the layout and, under
 * auto-size, rewrites the box from it. Drawing reads that layout through renderTo, and
 * rasterizedContent keeps its last bitmap for reuse by scale and content version.
 */
#include "platform/flash/text/TextField_original.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/text/HtmlText.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace flash::text {

namespace {

using platform::text::TextLayout;
using platform::text::TextStyle;

// Decodes UTF-8 and turns each "\r" or "\r\n" into one "\n", so "a\r\nb\rc" becomes "a\nb\nc" with
// two breaks, not three.
std::u32string plainText(const std::string& utf8) {
    std::u32string in = platform::text::decodeUtf8(utf8);
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == U'\r') {
            out.push_back(U'\n');
            if (i + 1 < in.size() && in[i + 1] == U'\n') ++i;
        } else {
            out.push_back(in[i]);
        }
    }
    return out;
}

// The indices Flash takes: -1 for the whole text, an end of -1 for one character.
std::pair<std::size_t, std::size_t> range(int begin, int end, std::size_t length) {
    // With length 10: (-1, any) gives [0, 10); (3, -1) gives [3, 4); (12, 15) gives [10, 10); (5,
    // 2) gives [5, 5), since the end is clamped up to the begin, and callers treat an empty range
    // as nothing to do.
    if (begin < 0) return {0, length};
    const std::size_t b = std::min(static_cast<std::size_t>(begin), length);
    const std::size_t e = end < 0 ? b + 1 : static_cast<std::size_t>(end);
    return {b, std::clamp(e, b, length)};
}

} // namespace

TextField_original::TextField_original() {
    // A new field draws black 12-pixel text in the default font, as Flash does.
    m_default.size = 12;
    m_default.color = 0x000000;
}

std::string TextField_original::text() const { return platform::text::encodeUtf8(m_content.text()); }

void TextField_original::set_text(const std::string& text) {
    // Replaces all content with the plain text in the default style; existing runs and their
    // styles are discarded.
    m_content = platform::text::StyledText(plainText(text), m_default);
    changed();
}

std::string TextField_original::htmlText() const { return platform::text::toHtml(m_content, m_default); }

void TextField_original::set_htmlText(const std::string& html) {
    m_content = platform::text::parseHtml(html, m_default);
    changed();
}

void TextField_original::set_defaultTextFormat(const TextFormat& format) {
    // Only the set fields change m_default; text already in the field keeps its styles, yet the
    // layout is still marked dirty.
    format.applyTo(m_default);
    changed();
}

void TextField_original::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    // A range that is empty after clamping returns without marking any change.
    const auto [b, e] = range(beginIndex, endIndex, m_content.length());
    if (b >= e) return;
    m_content.editStyles(b, e, [&format](TextStyle& s) {
        // The copy lets the paragraph fields that applyTo wrote be put back, so they never land on
        // part of a paragraph.
        const TextStyle before = s;
        format.applyTo(s);
        // Paragraph fields go to whole paragraphs below, not to a part of one.
        s.align = before.align;
        s.leftMargin = before.leftMargin;
        s.rightMargin = before.rightMargin;
        s.indent = before.indent;
        s.leading = before.leading;
    });
    if (format.hasParagraphFields()) {
        // paragraphRange gives the span of the paragraphs that [b, e) touches, so alignment,
        // margins, indent and leading reach those paragraphs whole.
        const auto [pb, pe] = m_content.paragraphRange(b, e);
        m_content.editStyles(pb, pe, [&format](TextStyle& s) { format.applyParagraphTo(s); });
    }
    changed();
}

TextFormat TextField_original::getTextFormat(int beginIndex, int endIndex) const {
    const auto [b, e] = range(beginIndex, endIndex, m_content.length());
    // An empty range reports the default format rather than one with every field unset.
    if (b >= e) return defaultTextFormat();
    // Starting from the style at b and intersecting with each run overlapping [b, e) leaves set
    // only the fields all touched runs agree on; a range over a bold run and a regular run comes
    // back with bold unset.
    TextFormat result = TextFormat::fromStyle(m_content.styleAt(b));
    for (const auto& run : m_content.runs()) {
        if (run.end <= b || run.begin >= e) continue;
        result.intersect(TextFormat::fromStyle(run.style));
    }
    return result;
}

void TextField_original::set_textColor(std::uint32_t rgb) {
    // The top byte is masked off; unlike setTextFormat this recolours every character as well as
    // the default, so text set later matches.
    rgb &= 0xFFFFFF;
    m_default.color = rgb;
    m_content.editStyles(0, m_content.length(), [rgb](TextStyle& s) { s.color = rgb; });
    changed();
}

void TextField_original::set_autoSize(TextFieldAutoSize mode) {
    // Settle the box under the old mode first, so only the new mode moves the field.
    ensureLayout();
    m_autoSize = mode;
    changed();
}

void TextField_original::set_wordWrap(bool v) {
    m_wordWrap = v;
    changed();
}

void TextField_original::set_border(bool v) {
    m_border = v;
    changed();
}

void TextField_original::set_borderColor(std::uint32_t rgb) {
    m_borderColor = rgb & 0xFFFFFF;
    changed();
}

void TextField_original::set_background(bool v) {
    m_background = v;
    changed();
}

void TextField_original::set_backgroundColor(std::uint32_t rgb) {
    m_backgroundColor = rgb & 0xFFFFFF;
    changed();
}

// Each side is converted by its own axis scale: scaleX for width, scaleY for height.
void TextField_original::set_width(double v) { setBoxSide(v, scaleX(), m_width); }

void TextField_original::set_height(double v) { setBoxSide(v, scaleY(), m_height); }

void TextField_original::setBoxSide(double v, double scale, double& side) {
    // The field counts as placed by code even when a non-finite value is then ignored.
    m_bHasScriptedMatrix = true;
    if (!std::isfinite(v)) return;
    // Any pending layout is built before the side changes, so it is built against the old box.
    ensureLayout();
    // The value is what width()/height() will read, so it includes the field's own scale.
    const double s = std::fabs(scale);
    // Example: v 200 with scale -2 stores 100, so width() at that scale reads 200 again; a zero
    // scale stores v unchanged and a negative v stores 0.
    side = std::max(0.0, s > 0 ? v / s : v);
    changed();
}

double TextField_original::boxWidth() const {
    ensureLayout();
    return m_width;
}

double TextField_original::boxHeight() const {
    ensureLayout();
    return m_height;
}

const TextLayout& TextField_original::layout() const {
    ensureLayout();
    return m_layout;
}

void TextField_original::changed() {
    m_layoutDirty = true;
    // contentVersion(), which rasterizedContent compares before reusing its bitmap, is what this
    // change signal is meant to move.
    markContentChanged();
    if (m_autoSize != TextFieldAutoSize::CENTER && m_autoSize != TextFieldAutoSize::RIGHT) return;
    // These modes keep the centre or the right edge in place, so the field moves as it resizes;
    // that has to happen now, since x is read directly.
    const double before = m_width;
    ensureLayout();
    // Growth is measured in parent units: a box widening from 100 to 140 at scaleX 2 gives grown
    // 80, and tx moves left 40 for CENTER or 80 for RIGHT.
    const double grown = (m_width - before) * scaleX();
    if (grown == 0 || !std::isfinite(grown)) return;
    geom::Matrix m = matrix();
    m.tx -= m_autoSize == TextFieldAutoSize::CENTER ? grown / 2 : grown;
    set_matrix(m);
}

void TextField_original::ensureLayout() const {
    if (!m_layoutDirty) return;
    // fit is on only for auto-size without word wrap, so a wrapping field keeps its width and only
    // its height is rewritten below.
    const bool fit = m_autoSize != TextFieldAutoSize::NONE && !m_wordWrap;
    m_layout = TextLayout::build(m_content, m_default, platform::text::LayoutParams{m_width, m_wordWrap, fit});
    if (m_autoSize != TextFieldAutoSize::NONE) {
        if (fit) m_width = m_layout.boxWidth();
        // The gutter is added on both sides: text 30 pixels tall gives a box 34 tall.
        m_height = m_layout.textHeight() + 2 * TextLayout::kGutter;
    }
    m_layoutDirty = false;
}

void TextField_original::renderTo(const platform::text::PixelTarget& target,
                                  const platform::text::RasterParams& params) const {
    using platform::text::TextRasterizer;
    ensureLayout();
    platform::text::RasterParams p = params;
    // A caller's clip narrower than the box is kept; a negative clip means none was given and the
    // box is used, so nothing outside it is drawn.
    p.clipWidth = p.clipWidth >= 0 ? std::min(p.clipWidth, m_width) : m_width;
    p.clipHeight = p.clipHeight >= 0 ? std::min(p.clipHeight, m_height) : m_height;
    // Background is drawn under the text and the border over it; the 0xFF top byte draws both
    // colours opaque.
    if (m_background) TextRasterizer::fillRect(target, p, 0, 0, m_width, m_height, 0xFF000000u | m_backgroundColor);
    TextRasterizer::drawText(m_layout, target, p);
    if (m_border) TextRasterizer::strokeBox(target, p, m_width, m_height, 0xFF000000u | m_borderColor);
}

std::shared_ptr<const display::BitmapData> TextField_original::rasterizedContent(double scaleX, double scaleY,
                                                                                 geom::Matrix& placement) const {
    ensureLayout();
    // The !(x > 0) form rejects a NaN side as well as a zero or negative one.
    if (!(m_width > 0) || !(m_height > 0)) return nullptr;
    // With no glyphs, underlines, background or border there is nothing visible, so no bitmap is
    // made.
    if (m_layout.glyphs().empty() && m_layout.underlines().empty() && !m_background && !m_border) return nullptr;
    // One scale serves both axes: the larger, so neither axis is drawn below the size it is shown
    // at.
    double s = std::max(std::fabs(scaleX), std::fabs(scaleY));
    if (!std::isfinite(s) || s <= 0) s = 1;
    if (!std::isfinite(m_width) || !std::isfinite(m_height)) return nullptr;
    // A huge zoom or box would ask for more pixels than a bitmap may hold; draw as large as allowed.
    const double side = static_cast<double>(display::BitmapData::MAX_SIDE);
    // (less a little, so rounding each side up cannot pass the pixel cap)
    const double area = std::sqrt(static_cast<double>(display::BitmapData::MAX_PIXELS)) - 8;
    // Splitting the square root keeps the product of two huge sides from overflowing; for a 100 by
    // 25 box the pixel bound is area / 50, since sqrt(100) * sqrt(25) = 50.
    s = std::min({s, side / m_width, side / m_height, area / std::sqrt(m_width) / std::sqrt(m_height)});
    if (!(s > 0)) return nullptr;
    const int pw = static_cast<int>(std::clamp(std::ceil(m_width * s), 1.0, side));
    const int ph = static_cast<int>(std::clamp(std::ceil(m_height * s), 1.0, side));
    // placement maps bitmap pixels back to field units, undoing the drawing scale; it is set
    // before the cache check so a reused bitmap gets it too.
    placement = geom::Matrix(1 / s, 0, 0, 1 / s, 0, 0);
    // The stored bitmap is reused only at the same scale and the same content version.
    if (m_raster && m_rasterScale == s && m_rasterVersion == contentVersion()) return m_raster;

    auto bitmap = std::make_shared<display::BitmapData>(pw, ph, true, 0x00000000);
    // When the new bitmap reports itself invalid, nothing is returned and the stored bitmap is
    // left as it was.
    if (!bitmap->valid()) return nullptr;
    platform::text::PixelTarget target{reinterpret_cast<std::uint8_t*>(bitmap->data()), pw, ph, bitmap->stride()};
    platform::text::RasterParams params;
    params.scale = s;
    renderTo(target, params);
    bitmap->markChanged();
    m_raster = bitmap;
    m_rasterScale = s;
    m_rasterVersion = contentVersion();
    return m_raster;
}

geom::Rectangle TextField_original::ownBoundsIn(const geom::Matrix& m) const {
    ensureLayout();
    // The bounds are the whole box, not the text's extent, so a background or border counts even
    // when the text is smaller.
    return m.transformRect(geom::Rectangle(0, 0, m_width, m_height));
}

} // namespace flash::text
