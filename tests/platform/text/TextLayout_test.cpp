/*
 * Tests TextLayout::build, which turns a StyledText, a default TextStyle and LayoutParams (box
 * width, word wrap, fit) into lines, placed glyphs, a font table and underline spans. Each test
 * registers DejaVu Sans through the FontFixture registry and lays text out through the fixture's
 * helpers. It then checks line positions, heights and widths against the face's own ascent and
 * descent. The box has a 2 px gutter on each side: the first line starts at x 2 and top 2, and a
 * line may use the box width minus 4.
 */
#include "FontFixture.h"

#include "platform/text/TextLayout.h"

#include <cmath>

namespace {

using platform::text::Align;
using platform::text::LayoutParams;
using platform::text::StyledText;
using platform::text::TextLayout;
using platform::text::TextStyle;

class TextLayoutTest : public FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        // The base SetUp may skip the test, and fonts are only registered when it did not.
        if (IsSkipped()) return;
        // The returned face is kept so tests can ask it for ascent, descent and glyph coverage at
        // a given size.
        m_sans = registry().registerFile(fontPath("DejaVuSans.ttf"));
        ASSERT_TRUE(m_sans);
        m_style.font = "DejaVu Sans";
        m_style.size = 20;
    }

    // Plain text becomes a single run in m_style, and m_style is also the layout's default style,
    // so a test changes m_style before calling this.
    TextLayout layout(const std::u32string& text, double width = 400, bool wrap = false, bool fit = false) const {
        return layout(StyledText(text, m_style), width, wrap, fit);
    }
    TextLayout layout(const StyledText& text, double width = 400, bool wrap = false, bool fit = false) const {
        return TextLayout::build(text, m_style, LayoutParams{width, wrap, fit});
    }
    // A line's begin and end are indices into the laid-out text, so this only works on the same
    // string that was laid out.
    std::u32string lineText(const TextLayout& l, int i, const std::u32string& all) const {
        const auto& line = l.lines()[static_cast<std::size_t>(i)];
        return all.substr(line.begin, line.end - line.begin);
    }

    std::shared_ptr<platform::text::FontFace> m_sans;
    TextStyle m_style;
};

TEST_F(TextLayoutTest, OneLineIsAsHighAsAscentPlusDescentAndStartsInsideTheGutter) {
    const TextLayout l = layout(U"Hello");
    ASSERT_EQ(l.numLines(), 1);
    // A single line is exactly ascent plus descent high, with no leading.
    const double a = m_sans->ascent(20), d = m_sans->descent(20);
    EXPECT_NEAR(l.textHeight(), a + d, 1e-6);
    EXPECT_NEAR(a + d, 23.28, 0.01) << "DejaVu Sans at 20 px";
    // The line's baseline is its top (2) plus the ascent.
    EXPECT_EQ(l.lines()[0].x, 2);
    EXPECT_NEAR(l.lines()[0].baseline(), 2 + a, 1e-6);
    EXPECT_NEAR(l.textWidth(), l.lines()[0].width, 1e-9);
    EXPECT_GT(l.textWidth(), 40);
    EXPECT_LT(l.textWidth(), 70);
}

TEST_F(TextLayoutTest, WidthGrowsWithSizeAndAddsUpOverCharacters) {
    const double ab = layout(U"ab").textWidth();
    // With no kerning between a and b, the pair measures the sum of the single letters. Width
    // scales linearly with size, so going from 20 to 40 doubles it.
    EXPECT_NEAR(ab, layout(U"a").textWidth() + layout(U"b").textWidth(), 1e-4);
    m_style.size = 40;
    EXPECT_NEAR(layout(U"ab").textWidth(), 2 * ab, 1e-4);
    m_style.letterSpacing = 3;
    // Letter spacing 3 adds 3 px for each of the two characters: 2 * ab + 6.
    EXPECT_NEAR(layout(U"ab").textWidth(), 2 * ab + 6, 1e-4);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogetherUnlessTurnedOff) {
    const double apart = layout(U"A").textWidth() + layout(U"V").textWidth();
    // The kerned pair must be more than half a pixel narrower than the two letters measured apart.
    EXPECT_LT(layout(U"AV").textWidth(), apart - 0.5);
    m_style.kerning = false;
    EXPECT_NEAR(layout(U"AV").textWidth(), apart, 1e-4);
}

TEST_F(TextLayoutTest, LinesStackByTheirHeightsWithLeading) {
    m_style.leading = 5;
    const TextLayout l = layout(U"one\ntwo\n\nfour");
    ASSERT_EQ(l.numLines(), 4);
    const double h = m_sans->ascent(20) + m_sans->descent(20) + 5;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(l.lines()[i].top, 2 + i * h, 1e-6) << "line " << i;
    EXPECT_NEAR(l.textHeight(), 4 * h, 1e-6);
}

TEST_F(TextLayoutTest, TheLargestCharacterOfALineSetsItsHeight) {
    StyledText t(U"small ", m_style);
    TextStyle big = m_style;
    big.size = 40;
    t.append(U"BIG", big);
    t.append(U"\nsmall", m_style);
    const TextLayout l = layout(t);
    ASSERT_EQ(l.numLines(), 2);
    // The 40 px run sets the first line's ascent, while the second line keeps the 20 px one.
    EXPECT_NEAR(l.lines()[0].ascent, m_sans->ascent(40), 1e-6);
    EXPECT_NEAR(l.lines()[1].ascent, m_sans->ascent(20), 1e-6);
    // Every glyph of the first line shares its baseline.
    for (std::size_t g = 0; g < l.lines()[0].glyphCount; ++g) {
        EXPECT_FLOAT_EQ(l.glyphs()[g].y, static_cast<float>(l.lines()[0].baseline()));
    }
}

TEST_F(TextLayoutTest, EmptyTextMeasuresNothingButStillHasALine) {
    const TextLayout empty = layout(U"");
    // An empty text has one line of zero height. A lone line break gives two lines, each a full
    // ascent plus descent high.
    EXPECT_EQ(empty.numLines(), 1);
    EXPECT_EQ(empty.textWidth(), 0);
    EXPECT_EQ(empty.textHeight(), 0);
    EXPECT_TRUE(empty.glyphs().empty());
    const TextLayout breakOnly = layout(U"\n");
    EXPECT_EQ(breakOnly.numLines(), 2);
    EXPECT_NEAR(breakOnly.textHeight(), 2 * (m_sans->ascent(20) + m_sans->descent(20)), 1e-6);
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesWithinTheBox) {
    const std::u32string text = U"The quick brown fox jumps over the lazy dog again and again";
    const TextLayout l = layout(text, 200, true);
    ASSERT_GT(l.numLines(), 2);
    // Box 200 less a 2 px gutter on each side leaves 196 px for text.
    const double room = 200 - 4;
    for (int i = 0; i < l.numLines(); ++i) {
        const std::u32string line = lineText(l, i, text);
        EXPECT_LE(l.lines()[i].width, room) << "line " << i;
        // The space a line breaks at is not carried to the start of the next line.
        EXPECT_NE(line.front(), U' ') << "line " << i;
        if (i + 1 < l.numLines()) {
            // The next word would not have fitted.
            const std::u32string next = lineText(l, i + 1, text);
            // This is the greedy check: the line plus the next line's first word, measured alone,
            // must exceed the room, so no word moved down early.
            EXPECT_GT(layout(line + next.substr(0, next.find(U' '))).textWidth(), room) << "line " << i;
        }
    }
    // The last line ends at the text's end, so nothing is dropped.
    EXPECT_EQ(l.lines().back().end, text.size());
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsCutBetweenCharacters) {
    const std::u32string text = U"Supercalifragilistic";
    const TextLayout l = layout(text, 60, true);
    // Box 60 leaves 56 px, less than the word, so the word is cut into more than two pieces.
    ASSERT_GT(l.numLines(), 2);
    std::size_t covered = 0;
    for (const auto& line : l.lines()) {
        // Lines cover the text back to back, each beginning where the previous one ended.
        EXPECT_EQ(line.begin, covered);
        EXPECT_GT(line.end, line.begin) << "every line takes a character";
        EXPECT_LE(line.width, 56);
        covered = line.end;
    }
    EXPECT_EQ(covered, text.size());
    // With width 0 there is no room, yet each line still takes one character, so the 20-letter
    // word gives 20 lines.
    EXPECT_EQ(layout(text, 0, true).numLines(), static_cast<int>(text.size())) << "a box with no room";
}

TEST_F(TextLayoutTest, WithoutWordWrapLongLinesRunOutOfTheBox) {
    const TextLayout l = layout(U"a fairly long line that does not fit", 50, false);
    EXPECT_EQ(l.numLines(), 1);
    EXPECT_GT(l.textWidth(), 50);
}

struct AlignCase {
    Align align;
    double expectedX; // for a line `w` wide in a 300-wide box: -1 center, -2 right
};

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    // Left lines start at the gutter, x 2. Center and Right use the sentinels -1 and -2, resolved
    // per line below because they depend on the line's width.
    for (const AlignCase c : {AlignCase{Align::Left, 2}, AlignCase{Align::Center, -1}, AlignCase{Align::Right, -2}}) {
        m_style.align = c.align;
        const TextLayout l = layout(U"Centre me\nand a longer second line", 300);
        for (const auto& line : l.lines()) {
            double expected = c.expectedX;
            // Centring happens inside the 296 px of room after the left gutter, rounded to whole
            // pixels. A 100 px line gives round(2 + 98) = 100.
            if (c.expectedX == -1) expected = std::round(2 + (296 - line.width) / 2);
            // The line's end is aligned with 298, the box less its right gutter, so a 100 px line
            // starts at 198.
            if (c.expectedX == -2) expected = std::round(298 - line.width);
            EXPECT_EQ(line.x, expected) << static_cast<int>(c.align);
            ASSERT_GT(line.glyphCount, 0u);
            // The first glyph of each line lies within 2 px of the line's x.
            EXPECT_NEAR(l.glyphs()[line.firstGlyph].x, line.x, 2.0) << "glyphs follow their line";
        }
    }
}

TEST_F(TextLayoutTest, JustifiedLinesFillTheBoxExceptTheLastOfAParagraph) {
    m_style.align = Align::Justify;
    const std::u32string text = U"one two three four five six seven eight nine ten eleven twelve";
    const TextLayout l = layout(text, 200, true);
    ASSERT_GT(l.numLines(), 2);
    const double em = 20;
    for (int i = 0; i < l.numLines(); ++i) {
        const auto& line = l.lines()[static_cast<std::size_t>(i)];
        const auto& last = l.glyphs()[line.firstGlyph + line.glyphCount - 1];
        const double right = last.x; // origin of the last glyph; its advance is under one em
        if (i + 1 < l.numLines()) {
            // Every line but the last is stretched until its last glyph's origin lies in the final
            // em before 198, the right edge of the text area.
            EXPECT_GT(right, 198 - em) << "line " << i;
            EXPECT_LT(right, 198) << "line " << i;
        } else {
            // The last line is not stretched, so its last glyph ends at least one em short of that
            // edge.
            EXPECT_LT(right + em, 198 - em) << "the last line stays left-aligned";
        }
    }
}

TEST_F(TextLayoutTest, MarginsAndIndentNarrowTheBox) {
    m_style.leftMargin = 10;
    m_style.indent = 20;
    m_style.rightMargin = 30;
    const TextLayout l = layout(U"aaa bbb ccc ddd eee fff ggg hhh iii jjj", 200, true);
    ASSERT_GT(l.numLines(), 1);
    // The first line starts at gutter 2 + left margin 10 + indent 20 = 32. Later lines drop the
    // indent and start at 12.
    EXPECT_EQ(l.lines()[0].x, 32);
    EXPECT_EQ(l.lines()[1].x, 12);
    // The room is 200 - 4 - 10 - 20 - 30 = 136 px on the first line and 156 px on later lines.
    EXPECT_LE(l.lines()[0].width, 200 - 4 - 10 - 20 - 30);
    EXPECT_LE(l.lines()[1].width, 200 - 4 - 10 - 30);
}

TEST_F(TextLayoutTest, AFittedBoxIsTheTextWidthPlusTheGutters) {
    m_style.align = Align::Right;
    // A box width of 10 would force wrapping, but fit sizes the box to the text instead.
    const TextLayout l = layout(U"short\nmuch longer line", 10, true, true);
    EXPECT_NEAR(l.boxWidth(), l.textWidth() + 4, 1e-9);
    EXPECT_EQ(l.numLines(), 2) << "a fitted box never wraps";
    // Right-aligned in a box as wide as its longest line, that line starts at the left gutter.
    EXPECT_EQ(l.lines()[1].x, 2);
}

TEST_F(TextLayoutTest, BlanksAndControlCharactersPlaceNoGlyphs) {
    // Only a, b, c, d and e place glyphs. The space, tab, U+0001 and no-break space place none.
    // The literal is split so that d is not read into the \x01 escape.
    const TextLayout l = layout(U"a b\tc\x01"
                                U"d\u00A0e");
    EXPECT_EQ(l.glyphs().size(), 5u);
    // Glyph origins still move strictly rightward across the skipped characters.
    for (std::size_t g = 1; g < l.glyphs().size(); ++g) EXPECT_GT(l.glyphs()[g].x, l.glyphs()[g - 1].x);
}

TEST_F(TextLayoutTest, CharactersMissingFromTheFontComeFromTheDefaultFont) {
    auto serif = registry().registerFile(fontPath("DejaVuSerif.ttf"));
    ASSERT_TRUE(serif);
    char32_t missing = 0;
    // Scans code points from U+2190 up to U+2BFF and stops at the first one Sans has and Serif
    // lacks.
    for (char32_t c = 0x2190; c < 0x2C00 && !missing; ++c) {
        if (!serif->hasGlyph(c) && m_sans->hasGlyph(c)) missing = c;
    }
    ASSERT_NE(missing, 0u) << "no character found that only DejaVu Sans has";
    // Making Sans the default family is what lets the missing character fall back to it.
    registry().setDefaultFamily("DejaVu Sans");
    m_style.font = "DejaVu Serif";
    const TextLayout l = layout(std::u32string(U"a") + missing + U"b");
    ASSERT_EQ(l.glyphs().size(), 3u);
    // Each glyph's font field indexes the layout's fonts() table. Only the middle glyph comes from
    // the fallback face.
    EXPECT_EQ(l.fonts()[l.glyphs()[0].font]->family(), "DejaVu Serif");
    EXPECT_EQ(l.fonts()[l.glyphs()[1].font]->family(), "DejaVu Sans");
    EXPECT_EQ(l.fonts()[l.glyphs()[2].font]->family(), "DejaVu Serif");
}

TEST_F(TextLayoutTest, BoldWithoutABoldFaceIsSynthesisedAndWider) {
    m_style.font = "DejaVu Serif";
    // Only the regular Serif face is registered, so bold has no real face; the glyphs are marked
    // kSyntheticBold and come out wider.
    registry().registerFile(fontPath("DejaVuSerif.ttf"));
    const double regular = layout(U"bold").textWidth();
    m_style.bold = true;
    const TextLayout l = layout(U"bold");
    EXPECT_GT(l.textWidth(), regular);
    EXPECT_TRUE(l.glyphs()[0].flags & platform::text::PlacedGlyph::kSyntheticBold);
    m_style.font = "DejaVu Sans";
    // Registering the bold Sans file gives a real bold face, which layout picks without the
    // synthetic flag.
    registry().registerFile(fontPath("DejaVuSans-Bold.ttf"));
    const TextLayout real = layout(U"bold");
    EXPECT_FALSE(real.glyphs()[0].flags & platform::text::PlacedGlyph::kSyntheticBold);
    EXPECT_TRUE(real.fonts()[real.glyphs()[0].font]->bold());
}

TEST_F(TextLayoutTest, UnderlinesSpanTheUnderlinedCharactersBelowTheBaseline) {
    StyledText t(U"plain ", m_style);
    TextStyle under = m_style;
    under.underline = true;
    t.append(U"under", under);
    const TextLayout l = layout(t);
    ASSERT_EQ(l.underlines().size(), 1u);
    const auto& u = l.underlines()[0];
    // The width of "plain x" less "x" is the advance of "plain " including its trailing space.
    // Adding the 2 px gutter gives where the underlined run begins.
    EXPECT_NEAR(u.x0, 2 + layout(U"plain x").textWidth() - layout(U"x").textWidth(), 0.01);
    EXPECT_NEAR(u.x1 - u.x0, layout(U"under").textWidth(), 0.01);
    // The underline lies below the baseline but within the line's descent.
    EXPECT_GT(u.y, l.lines()[0].baseline());
    EXPECT_LT(u.y, l.lines()[0].baseline() + l.lines()[0].descent);
}

} // namespace
