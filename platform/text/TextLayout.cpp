/*
 * Lays out styled text as lines of placed glyphs and underlines. LayoutBuilder::run cuts the text
 * at each '\n' into paragraphs. Each paragraph is split into items by style run and by fallback
 * font, then shaped into glyphs whose advances are summed per character. The paragraph is then
 * broken into lines greedily, and its glyphs and underlines are placed with x relative to the line
 * start. Lines, glyphs, fonts and underlines accumulate in m_out, while m_frames,
 * m_lineOfUnderline and m_top keep per-line data; once all lines exist, align fixes the box width
 * and shifts every line into place.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/FontRegistry.h"
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace platform::text {

namespace {

// Lets a character fit when the summed advances exceed the available width by rounding error only.
constexpr double kFitTolerance = 1e-3;

// Breakable spaces: lines may end after them and they hang past the line end.
bool isBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

// Characters that leave no ink, so no glyph is placed for them.
bool isBlank(char32_t c) { return isBreakSpace(c) || c < 0x20 || c == 0x7F || c == 0xA0 || c == 0x2007 || c == 0x202F; }

// Scripts written without spaces may break between any two characters.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

} // namespace

// Used once per layout: run fills m_out and then moves it out.
class LayoutBuilder {
public:
    LayoutBuilder(const StyledText& text, const TextStyle& emptyStyle, const LayoutParams& params)
        : m_text(text), m_emptyStyle(emptyStyle), m_params(params), m_registry(FontRegistry::instance()) {}

    TextLayout run() {
        // Control characters shape as spaces so tabs and stray bytes never show as boxes.
        m_shapingText = m_text.text();
        // The substitution keeps the length, so cluster indices from shaping also index the
        // original text.
        for (char32_t& c : m_shapingText) {
            if (c < 0x20 || c == 0x7F) c = U' ';
        }
        const std::u32string& chars = m_text.text();
        std::size_t start = 0;
        // A trailing '\n' and empty text each still yield one empty paragraph. For "a\n" the loop
        // lays out [0,1) and then [2,2), so every layout has at least one line.
        for (;;) {
            std::size_t end = chars.find(U'\n', start);
            if (end == std::u32string::npos) end = chars.size();
            layoutParagraph(start, end);
            if (end >= chars.size()) break;
            start = end + 1;
        }
        align();
        return std::move(m_out);
    }

private:
    // A stretch of one paragraph drawn with one face and one style.
    struct Item {
        std::size_t begin = 0, end = 0;
        int font = -1; // -1: no font at all, measured with rough metrics and not drawn
        const TextStyle* style = nullptr;
        double size = 12;
        std::uint8_t flags = 0;
        double ascent = 0, descent = 0;
        double extraAdvance = 0; // letter spacing and the widening of synthetic bold
    };

    // Per-line data needed after all lines are known, to align them in the final box.
    struct LineFrame {
        double left = 0;  // margin and indent
        double right = 0; // margin
        Align align = Align::Left;
    };

    // A face given as an index into m_out.m_fonts, plus the synthetic-style flags it needs.
    struct Resolved {
        int font = -1;
        std::uint8_t flags = 0;
    };

    // Faces are compared by pointer, so each face appears once in m_out.m_fonts; a missing face
    // maps to -1.
    int fontIndex(const std::shared_ptr<FontFace>& face) {
        if (!face) return -1;
        for (std::size_t i = 0; i < m_out.m_fonts.size(); ++i) {
            if (m_out.m_fonts[i] == face) return static_cast<int>(i);
        }
        m_out.m_fonts.push_back(face);
        return static_cast<int>(m_out.m_fonts.size() - 1);
    }

    Resolved resolve(const TextStyle& style) {
        auto face = m_registry.resolve(style.font, style.bold, style.italic);
        Resolved r;
        r.font = fontIndex(face);
        if (face) {
            // Synthetic bold or italic is flagged only when the resolved face lacks the requested
            // style.
            if (style.bold && !face->bold()) r.flags |= PlacedGlyph::kSyntheticBold;
            if (style.italic && !face->italic()) r.flags |= PlacedGlyph::kSyntheticItalic;
        }
        return r;
    }

    static double clampedSize(const TextStyle& s) {
        // Non-finite sizes fall back to 12; other sizes are clamped to the allowed range.
        return std::isfinite(s.size) ? std::clamp(s.size, kMinFontSize, kMaxFontSize) : 12.0;
    }

    Item makeItem(const TextStyle& style, const Resolved& r, std::size_t begin, std::size_t end) {
        Item item;
        item.begin = begin;
        item.end = end;
        item.font = r.font;
        item.style = &style;
        item.flags = r.flags;
        item.size = clampedSize(style);
        if (r.font >= 0) {
            const FontFace& face = *m_out.m_fonts[static_cast<std::size_t>(r.font)];
            item.ascent = face.ascent(item.size);
            item.descent = face.descent(item.size);
        } else {
            // Example: a fontless item of size 20 gets ascent 16 and descent 4.
            item.ascent = item.size * 0.8;
            item.descent = item.size * 0.2;
        }
        item.extraAdvance = bounded(style.letterSpacing);
        // Matches the widening FreeType applies when it emboldens a glyph.
        if (r.flags & PlacedGlyph::kSyntheticBold) item.extraAdvance += item.size / 24.0;
        return item;
    }

    // Splits [begin, end) into items by style and by which face has the glyphs; characters missing
    // from the chosen font come from the default font when it has them.
    void itemize(std::size_t begin, std::size_t end, std::vector<Item>& items) {
        for (const StyleRun& run : m_text.runs()) {
            const std::size_t b = std::max(run.begin, begin);
            const std::size_t e = std::min(run.end, end);
            if (b >= e) continue;
            // Fallback is resolved lazily, once per run, with the font name cleared so the
            // registry picks its default face.
            const Resolved primary = resolve(run.style);
            Resolved fallback{-1, 0};
            bool fallbackKnown = false;
            std::size_t itemStart = b;
            bool itemUsesFallback = false;
            for (std::size_t i = b; i < e; ++i) {
                const char32_t c = m_text.text()[i];
                bool useFallback = false;
                // Blank characters never trigger fallback, so spaces stay in the item around them.
                if (primary.font >= 0 && !isBlank(c) && !m_out.m_fonts[primary.font]->hasGlyph(c)) {
                    if (!fallbackKnown) {
                        TextStyle plain = run.style;
                        plain.font.clear();
                        fallback = resolve(plain);
                        fallbackKnown = true;
                    }
                    // Fallback applies only when it is a different face that has the glyph;
                    // otherwise the character stays in the primary item.
                    useFallback = fallback.font >= 0 && fallback.font != primary.font &&
                                  m_out.m_fonts[fallback.font]->hasGlyph(c);
                }
                // A new item starts wherever the choice flips. For example, "aXb" with X missing
                // from the primary face gives three items.
                if (i > itemStart && useFallback != itemUsesFallback) {
                    items.push_back(makeItem(run.style, itemUsesFallback ? fallback : primary, itemStart, i));
                    itemStart = i;
                }
                itemUsesFallback = useFallback;
            }
            // Each run that overlaps the paragraph yields at least one item, and the items cover
            // the paragraph in order.
            items.push_back(makeItem(run.style, itemUsesFallback ? fallback : primary, itemStart, e));
        }
    }

    // The style that decides paragraph properties and the height of an empty paragraph.
    const TextStyle& paragraphStyle(std::size_t begin) const {
        // An empty paragraph at the end of the text takes the style of the '\n' before it; empty
        // text uses m_emptyStyle.
        if (begin < m_text.length()) return m_text.styleAt(begin);
        if (begin > 0) return m_text.styleAt(begin - 1);
        return m_emptyStyle;
    }

    void layoutParagraph(std::size_t begin, std::size_t end) {
        const std::u32string& chars = m_text.text();
        const TextStyle& para = paragraphStyle(begin);

        std::vector<Item> items;
        itemize(begin, end, items);
        std::vector<ShapedGlyph> glyphs;
        std::vector<std::uint32_t> glyphItem;
        std::vector<double> advance(end - begin, 0.0);
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Item& item = items[k];
            const std::size_t before = glyphs.size();
            if (item.font >= 0) {
                TextShaper::shape(*m_out.m_fonts[item.font], item.size, m_shapingText, item.begin, item.end,
                                  item.style->kerning, glyphs);
            }
            // glyphItem runs parallel to glyphs and maps each newly shaped glyph to item k.
            glyphItem.resize(glyphs.size(), static_cast<std::uint32_t>(k));
            for (std::size_t g = before; g < glyphs.size(); ++g) {
                const std::size_t cluster = glyphs[g].cluster;
                // Each glyph's advance is charged to the character that its cluster names;
                // characters named by no cluster keep zero from shaping.
                if (cluster >= begin && cluster < end) advance[cluster - begin] += glyphs[g].xAdvance;
            }
            for (std::size_t i = item.begin; i < item.end; ++i) {
                // Fontless items have no glyphs and take half their size per character. Every
                // character also gets the item's extra advance.
                if (item.font < 0) advance[i - begin] += item.size * 0.5;
                advance[i - begin] += item.extraAdvance;
            }
        }

        const double left = bounded(para.leftMargin), right = bounded(para.rightMargin), indent = bounded(para.indent);
        const double inner = m_params.width - 2 * TextLayout::kGutter - left - right;
        // Fitting the width disables wrapping, since the box then grows to fit the widest line.
        const bool wrap = m_params.wordWrap && !m_params.fitWidth;

        std::size_t lineStart = begin;
        std::size_t glyphCursor = 0;
        bool firstLine = true;
        // The do-while gives an empty paragraph one line. Each pass moves lineStart forward,
        // because findLineEnd takes at least one character.
        do {
            const double available =
                wrap ? std::max(0.0, inner - (firstLine ? indent : 0)) : std::numeric_limits<double>::infinity();
            std::size_t lineEnd = end, visibleEnd = end;
            double width = 0;
            findLineEnd(chars, advance, begin, lineStart, end, available, lineEnd, visibleEnd, width);

            TextLine line;
            line.begin = lineStart;
            // The last line of a paragraph also owns its '\n' unless the text ends there: in
            // "ab\ncd" the lines are [0,3) and [3,5).
            line.end = lineEnd < end ? lineEnd : (end < chars.size() ? end + 1 : end);
            line.width = width;
            line.top = m_top;
            lineMetrics(items, lineStart, lineEnd, para, line);

            // Justified lines stretch their spaces to the full width, except a paragraph's last line.
            double spaceExtra = 0;
            if (para.align == Align::Justify && wrap && lineEnd < end) {
                int spaces = 0;
                for (std::size_t i = lineStart; i < visibleEnd; ++i) spaces += isBreakSpace(chars[i]) ? 1 : 0;
                // Example: available 100, visible width 90 and 4 spaces give each space 2.5 more.
                // Trailing spaces past visibleEnd are neither counted nor stretched.
                if (spaces > 0 && available > width) spaceExtra = (available - width) / spaces;
            }
            // charX[k] is the x of the k-th visible character, measured from the line start; its
            // last entry is the end of the visible text.
            std::vector<double> charX(visibleEnd - lineStart + 1, 0.0);
            for (std::size_t i = lineStart; i < visibleEnd; ++i) {
                charX[i - lineStart + 1] =
                    charX[i - lineStart] + advance[i - begin] + (isBreakSpace(chars[i]) ? spaceExtra : 0);
            }

            const double baseline = line.top + line.ascent;
            // Glyphs before lineStart belong to the hanging spaces that ended the previous line,
            // so they are skipped before placing.
            line.firstGlyph = m_out.m_glyphs.size();
            while (glyphCursor < glyphs.size() && glyphs[glyphCursor].cluster < lineStart) ++glyphCursor;
            std::size_t lastCluster = static_cast<std::size_t>(-1);
            double pen = 0;
            for (; glyphCursor < glyphs.size() && glyphs[glyphCursor].cluster < visibleEnd; ++glyphCursor) {
                const ShapedGlyph& sg = glyphs[glyphCursor];
                if (sg.cluster != lastCluster) {
                    // The pen restarts at each cluster's charX, so justification and extra advance
                    // move whole clusters while glyphs inside a cluster follow their own advances.
                    pen = charX[sg.cluster - lineStart];
                    lastCluster = sg.cluster;
                }
                const Item& item = items[glyphItem[glyphCursor]];
                // Blank characters take up space but get no glyph.
                if (!isBlank(chars[sg.cluster])) {
                    PlacedGlyph pg;
                    pg.glyph = sg.glyph;
                    pg.font = static_cast<std::uint16_t>(item.font);
                    pg.flags = item.flags;
                    // x is relative to the line start until align adds line.x.
                    pg.x = static_cast<float>(pen + sg.xOffset);
                    pg.y = static_cast<float>(baseline - sg.yOffset);
                    pg.size = static_cast<float>(item.size);
                    pg.color = item.style->color & 0xFFFFFF;
                    m_out.m_glyphs.push_back(pg);
                }
                pen += sg.xAdvance;
            }
            line.glyphCount = m_out.m_glyphs.size() - line.firstGlyph;

            for (const Item& item : items) {
                // Underlines cover only the visible part of the line, so trailing spaces are not
                // underlined.
                if (!item.style->underline || item.end <= lineStart || item.begin >= visibleEnd) continue;
                const std::size_t b = std::max(item.begin, lineStart), e = std::min(item.end, visibleEnd);
                const FontFace* face = item.font >= 0 ? m_out.m_fonts[item.font].get() : nullptr;
                Underline u;
                u.x0 = static_cast<float>(charX[b - lineStart]);
                u.x1 = static_cast<float>(charX[e - lineStart]);
                // Without a face, thickness is size/16 and offset size/10: at size 16 that gives 1
                // and 1.6.
                u.thickness = static_cast<float>(face ? face->underlineThickness(item.size) : item.size / 16);
                const double position = face ? face->underlinePosition(item.size) : item.size / 10;
                u.y = static_cast<float>(baseline + position - u.thickness / 2);
                u.color = item.style->color & 0xFFFFFF;
                // Records the index the current line is about to get, so align can shift this
                // underline along with it.
                m_lineOfUnderline.push_back(m_out.m_lines.size());
                m_out.m_underlines.push_back(u);
            }

            // One frame per line keeps m_frames parallel to m_out.m_lines for align.
            m_frames.push_back({left + (firstLine ? indent : 0), right, para.align});
            m_out.m_lines.push_back(line);
            m_top += line.height();
            lineStart = lineEnd;
            firstLine = false;
        } while (lineStart < end);
    }

    // Greedy line breaking: after spaces, after hyphens, around ideographs; a word longer than the
    // line is cut between characters. Every line takes at least one character.
    static void findLineEnd(const std::u32string& chars, const std::vector<double>& advance, std::size_t base,
                            std::size_t start, std::size_t end, double available, std::size_t& lineEnd,
                            std::size_t& visibleEnd, double& visibleWidth) {
        // width counts every character so far. visWidth stops before trailing spaces, which hang
        // past the line end and never cause a break. Break points are recorded after a run of
        // spaces, before an ideograph, and after a hyphen or ideograph, each with the visible end
        // and width at that point.
        double width = 0;
        std::size_t visEnd = start;
        double visWidth = 0;
        std::size_t breakAt = start;
        std::size_t breakVisEnd = start;
        double breakVisWidth = 0;
        std::size_t j = start;
        while (j < end) {
            const char32_t c = chars[j];
            const double a = advance[j - base];
            if (isBreakSpace(c)) {
                width += a;
                ++j;
                if (j == end || !isBreakSpace(chars[j])) {
                    breakAt = j;
                    breakVisEnd = visEnd;
                    breakVisWidth = visWidth;
                }
                continue;
            }
            if (isIdeographic(c) && j > start) {
                breakAt = j;
                breakVisEnd = visEnd;
                breakVisWidth = visWidth;
            }
            // The j > start check makes the first character fit however narrow the line is.
            // Example: with available 50 and each advance 10 in "ab cdef", width would reach 60 at
            // 'e'. The line therefore ends at the break after the space, with lineEnd 3,
            // visibleEnd 2 and width 20.
            if (width + a > available + kFitTolerance && j > start) {
                if (breakAt > start) {
                    lineEnd = breakAt;
                    visibleEnd = breakVisEnd;
                    visibleWidth = breakVisWidth;
                } else {
                    // The line has no break point, so it is cut before the overflowing character.
                    lineEnd = visibleEnd = j;
                    visibleWidth = visWidth;
                }
                return;
            }
            width += a;
            ++j;
            visEnd = j;
            visWidth = width;
            if ((c == U'-' || c == 0x2010 || isIdeographic(c)) && j < end) {
                breakAt = j;
                breakVisEnd = visEnd;
                breakVisWidth = visWidth;
            }
        }
        // The whole rest of the paragraph fits on this line.
        lineEnd = end;
        visibleEnd = visEnd;
        visibleWidth = visWidth;
    }

    // Takes the largest ascent, descent and leading over the items that overlap the line, trailing
    // spaces included.
    void lineMetrics(const std::vector<Item>& items, std::size_t begin, std::size_t end, const TextStyle& para,
                     TextLine& line) {
        bool any = false;
        for (const Item& item : items) {
            if (item.end <= begin || item.begin >= end) continue;
            const double leading = bounded(item.style->leading);
            if (!any) {
                line.ascent = item.ascent;
                line.descent = item.descent;
                line.leading = leading;
                any = true;
            } else {
                line.ascent = std::max(line.ascent, item.ascent);
                line.descent = std::max(line.descent, item.descent);
                line.leading = std::max(line.leading, leading);
            }
        }
        if (!any) {
            // An empty line is as high as its paragraph's text would be.
            const Item item = makeItem(para, resolve(para), begin, begin);
            line.ascent = item.ascent;
            line.descent = item.descent;
            line.leading = bounded(para.leading);
        }
    }

    // Non-finite values become 0; other values are clamped to plus or minus kMaxSpacing.
    static double bounded(double v) { return std::isfinite(v) ? std::clamp(v, -kMaxSpacing, kMaxSpacing) : 0; }

    // Lines of zero width do not count toward textWidth. textHeight subtracts the top gutter that
    // m_top started with, and is 0 for empty text.
    void align() {
        double textWidth = 0;
        for (std::size_t i = 0; i < m_out.m_lines.size(); ++i) {
            const TextLine& line = m_out.m_lines[i];
            if (line.width > 0) textWidth = std::max(textWidth, m_frames[i].left + line.width + m_frames[i].right);
        }
        m_out.m_textWidth = textWidth;
        m_out.m_textHeight = m_text.empty() ? 0 : m_top - TextLayout::kGutter;
        // With fitWidth, the box is the widest line plus both gutters; otherwise it is the
        // requested width.
        const double box = m_params.fitWidth ? textWidth + 2 * TextLayout::kGutter : m_params.width;
        m_out.m_boxWidth = box;

        std::vector<double> shift(m_out.m_lines.size(), 0.0);
        for (std::size_t i = 0; i < m_out.m_lines.size(); ++i) {
            TextLine& line = m_out.m_lines[i];
            const LineFrame& f = m_frames[i];
            const double start = TextLayout::kGutter + f.left;
            const double room = box - TextLayout::kGutter - f.right - start;
            double x = start;
            // Example: box 200, gutter 2, left 10, right 0 and line width 100 give start 12 and
            // room 186. A centred line then starts at x 55 and a right-aligned line at x 98.
            if (f.align == Align::Center) x = start + (room - line.width) / 2;
            if (f.align == Align::Right) x = start + room - line.width;
            // Whole-pixel line starts keep left edges crisp and measurements stable.
            line.x = std::round(x);
            shift[i] = line.x;
            for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                m_out.m_glyphs[g].x += static_cast<float>(line.x);
            }
        }
        for (std::size_t u = 0; u < m_out.m_underlines.size(); ++u) {
            // Each underline moves by the rounded x of the line recorded for it.
            const float dx = static_cast<float>(shift[m_lineOfUnderline[u]]);
            m_out.m_underlines[u].x0 += dx;
            m_out.m_underlines[u].x1 += dx;
        }
    }

    const StyledText& m_text;
    const TextStyle& m_emptyStyle;
    LayoutParams m_params;
    FontRegistry& m_registry;
    std::u32string m_shapingText;
    TextLayout m_out;
    // m_frames has one entry per line, and m_lineOfUnderline has one entry per underline.
    std::vector<LineFrame> m_frames;
    std::vector<std::size_t> m_lineOfUnderline;
    // Top of the next line; it starts below the top gutter.
    double m_top = TextLayout::kGutter;
};

// The builder lives only for this call, so the text and style it references outlive it.
TextLayout TextLayout::build(const StyledText& text, const TextStyle& emptyStyle, const LayoutParams& params) {
    return LayoutBuilder(text, emptyStyle, params).run();
}

} // namespace platform::text
