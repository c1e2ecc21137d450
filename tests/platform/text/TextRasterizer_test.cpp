/*
 * Tests TextRasterizer, which draws a TextLayout, filled rectangles and one-pixel box outlines
 * into a target of 32-bit premultiplied pixels read as 0xAARRGGBB. Placement and clipping come
 * from RasterParams: offset, scale, alpha, clip size and colour transform. Each test draws into a
 * Canvas from the fixture's helpers and inspects its pixels or the bounds of its ink. The
 * process-wide GlyphCache is also exercised directly, and the last test writes a PNG for viewing.
 */
#include "Canvas.h"
#include "FontFixture.h"
#include "PngWriter.h"

#include "platform/flash/geom/ColorTransform.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"

#include <cmath>
#include <limits>

namespace {

using platform::text::Align;
using platform::text::GlyphCache;
using platform::text::LayoutParams;
using platform::text::RasterParams;
using platform::text::StyledText;
using platform::text::TextLayout;
using platform::text::TextRasterizer;
using platform::text::TextStyle;

class TextRasterizerTest : public FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(registry().registerFile(fontPath("DejaVuSans.ttf")));
        m_style.font = "DejaVu Sans";
        m_style.size = 20;
        // The colour is 0xRRGGBB with no alpha, and fully covered pixels come out as 0xFF336699.
        m_style.color = 0x336699;
    }

    TextLayout layout(const std::u32string& text, double width = 300, bool wrap = false) const {
        // m_style serves both as the single run's style and as the default style, with fit off.
        return TextLayout::build(StyledText(text, m_style), m_style, LayoutParams{width, wrap, false});
    }

    TextStyle m_style;
};

TEST_F(TextRasterizerTest, InkStaysInsideTheMeasuredLine) {
    const TextLayout l = layout(U"Hxgjp");
    Canvas c(200, 60);
    TextRasterizer::drawText(l, c.target(), {});
    const auto ink = c.ink();
    ASSERT_FALSE(ink.empty());
    const auto& line = l.lines()[0];
    // Ink may spill 1 px past the measured width on either side. Vertically it stays between the
    // line's top and its ascent plus descent, rounded outward.
    EXPECT_GE(ink.x0, line.x - 1);
    EXPECT_LE(ink.x1, line.x + line.width + 1);
    EXPECT_GE(ink.y0, std::floor(line.top));
    EXPECT_LE(ink.y1, std::ceil(line.top + line.ascent + line.descent));
    // 'H' reaches cap height above the baseline and 'g' goes below it.
    EXPECT_LT(ink.y0, line.baseline() - 12);
    EXPECT_GT(ink.y1, line.baseline() + 2);
}

TEST_F(TextRasterizerTest, GlyphsArePremultipliedWithSolidCoresInTheTextColour) {
    Canvas c(200, 60);
    TextRasterizer::drawText(layout(U"HIL"), c.target(), {});
    int solid = 0, partial = 0;
    for (std::uint32_t p : c.pixels) {
        const std::uint32_t a = p >> 24;
        // In premultiplied pixels no colour channel may exceed alpha.
        EXPECT_LE((p >> 16) & 0xFF, a);
        EXPECT_LE((p >> 8) & 0xFF, a);
        EXPECT_LE(p & 0xFF, a);
        if (a == 255) {
            // Fully covered pixels carry exactly the text colour, with no rounding loss.
            EXPECT_EQ(p, 0xFF336699u);
            ++solid;
        } else if (a > 0) {
            ++partial;
        }
    }
    EXPECT_GT(solid, 40) << "vertical stems are fully covered";
    EXPECT_GT(partial, 0) << "edges are antialiased";
}

TEST_F(TextRasterizerTest, AlphaAndColourTransformChangeTheDrawnColour) {
    Canvas half(200, 60);
    RasterParams p;
    p.alpha = 0.5;
    TextRasterizer::drawText(layout(U"HIL"), half.target(), p);
    std::uint32_t maxAlpha = 0;
    for (std::uint32_t px : half.pixels) maxAlpha = std::max(maxAlpha, px >> 24);
    // Half alpha gives 255 * 0.5 = 127.5, so the fullest pixel is 127 or 128.
    EXPECT_NEAR(static_cast<double>(maxAlpha), 128, 1);

    Canvas red(200, 60);
    // Zero colour multipliers, alpha multiplier 1 and a red offset of 255 turn every colour red
    // while keeping coverage, so solid pixels read 0xFFFF0000.
    const flash::geom::ColorTransform toRed(0, 0, 0, 1, 255, 0, 0, 0);
    // Params are reset so the earlier alpha of 0.5 does not carry over.
    p = {};
    p.colorTransform = &toRed;
    TextRasterizer::drawText(layout(U"HIL"), red.target(), p);
    bool sawSolid = false;
    for (std::uint32_t px : red.pixels) {
        if ((px >> 24) == 255) {
            EXPECT_EQ(px, 0xFFFF0000u);
            sawSolid = true;
        }
    }
    EXPECT_TRUE(sawSolid);
}

TEST_F(TextRasterizerTest, OffsetMovesAndScaleEnlargesTheInk) {
    const TextLayout l = layout(U"Scale");
    Canvas one(300, 120), moved(300, 120), twice(300, 120);
    TextRasterizer::drawText(l, one.target(), {});
    RasterParams p;
    p.x = 17;
    p.y = 9;
    TextRasterizer::drawText(l, moved.target(), p);
    p = {};
    p.scale = 2;
    TextRasterizer::drawText(l, twice.target(), p);
    const auto a = one.ink(), b = moved.ink(), c = twice.ink();
    // A whole-pixel offset shifts the ink by exactly that amount without changing its shape.
    EXPECT_EQ(b.x0, a.x0 + 17);
    EXPECT_EQ(b.y0, a.y0 + 9);
    EXPECT_EQ(b.width(), a.width());
    // Scale 2 roughly doubles the ink box, within 3 px for rounding and antialiasing.
    EXPECT_NEAR(c.width(), 2 * a.width(), 3);
    EXPECT_NEAR(c.height(), 2 * a.height(), 3);
}

TEST_F(TextRasterizerTest, TheClipKeepsInkInsideTheBox) {
    const TextLayout l = layout(U"Clipped text");
    Canvas c(200, 60);
    RasterParams p;
    p.x = 5;
    p.y = 5;
    p.clipWidth = 30;
    p.clipHeight = 12;
    TextRasterizer::drawText(l, c.target(), p);
    const auto ink = c.ink();
    ASSERT_FALSE(ink.empty());
    // The clip rectangle starts at the offset, so ink stays within x 5 to 35 and rows up to 5 + 12
    // = 17.
    EXPECT_GE(ink.x0, 5);
    EXPECT_LE(ink.x1, 35);
    EXPECT_LE(ink.y1, 17);
}

// Drawing skips the lines far from the clip's rows: every strip of a long text of mixed sizes, drawn
// on its own, must still hold exactly the same pixels as those rows of the whole text.
TEST_F(TextRasterizerTest, AStripOfALongTextEqualsThoseRowsOfTheWholeText) {
    StyledText text;
    TextStyle big = m_style;
    big.size = 64;
    for (int i = 0; i < 12; ++i) {
        text.append(U"small line gjpqy\n", m_style);
        if (i % 4 == 1) text.append(U"BIG Q\n", big);
    }
    const TextLayout l = TextLayout::build(text, m_style, LayoutParams{300, true, false});
    // The canvas height is the text height plus 4 px of top and bottom gutter. Requiring more than
    // 300 rows means each 40-row strip leaves most lines outside.
    const int h = static_cast<int>(std::ceil(l.textHeight())) + 4;
    ASSERT_GT(h, 300);
    Canvas whole(300, h);
    TextRasterizer::drawText(l, whole.target(), {});
    // Strip tops include rows that are not line boundaries, and the last 40 rows.
    for (const int top : {0, 37, 100, 161, h - 40}) {
        Canvas strip(300, 40);
        RasterParams p;
        // A negative y offset moves the text up, so row `top` of the whole picture lands on strip
        // row 0.
        p.y = -top;
        TextRasterizer::drawText(l, strip.target(), p);
        // Rows beyond the whole canvas's height are not compared.
        for (int y = 0; y < 40 && top + y < h; ++y)
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(strip.at(x, y), whole.at(x, top + y)) << "strip at " << top << ", pixel " << x << "," << y;
    }
}

TEST_F(TextRasterizerTest, TextOnAnOpaquePlateKeepsThePlateOpaque) {
    Canvas c(200, 60);
    RasterParams p;
    TextRasterizer::fillRect(c.target(), p, 0, 0, 200, 60, 0xFF000000);
    m_style.color = 0xFFFFFF;
    TextRasterizer::drawText(layout(U"White"), c.target(), p);
    int white = 0;
    for (std::uint32_t px : c.pixels) {
        // Blending onto an opaque pixel keeps it opaque, so every pixel, including antialiased
        // glyph edges, keeps alpha 255.
        EXPECT_EQ(px >> 24, 255u);
        if (px == 0xFFFFFFFFu) ++white;
    }
    EXPECT_GT(white, 10);
}

TEST_F(TextRasterizerTest, TranslucentColourBlendsOverWhatIsBelow) {
    // The canvas is filled with opaque blue, and pixel 3 is replaced by half-transparent blue.
    Canvas c(4, 1, 0xFF0000FF);
    c.pixels[3] = 0x80000080; // half-transparent blue, premultiplied
    // The fill colour has straight alpha. The expected pixels follow from premultiplying it to
    // alpha 128, red 128 and blending it source-over.
    TextRasterizer::fillRect(c.target(), {}, 0, 0, 4, 1, 0x80FF0000);
    // Over opaque blue: alpha 128 + 255 * 127/255 = 255, red 128, blue 255 * 127/255 = 127, giving
    // 0xFF80007F.
    EXPECT_EQ(c.at(0, 0), 0xFF80007Fu);
    // Over 0x80000080: alpha 128 + 128 * 127/255 ≈ 192 (0xC0), red 128, blue 128 * 127/255 ≈ 64
    // (0x40).
    EXPECT_EQ(c.at(3, 0), 0xC0800040u);
}

TEST_F(TextRasterizerTest, BoxBorderIsOnePixelInsideTheBox) {
    Canvas c(120, 60);
    RasterParams p;
    p.x = 10;
    p.y = 5;
    TextRasterizer::fillRect(c.target(), p, 0, 0, 100, 50, 0xFF202020);
    // With offset (10, 5), the 100 × 50 box covers x 10 to 109 and y 5 to 54. The border is drawn
    // on those outermost pixels, not outside them.
    TextRasterizer::strokeBox(c.target(), p, 100, 50, 0xFFFF0000);
    EXPECT_EQ(c.at(10, 5), 0xFFFF0000u);
    EXPECT_EQ(c.at(109, 54), 0xFFFF0000u);
    EXPECT_EQ(c.at(60, 5), 0xFFFF0000u);
    EXPECT_EQ(c.at(60, 30), 0xFF202020u);
    // Just inside the corner is the fill. Just outside the box, at x 9 and x 110, nothing was
    // drawn.
    EXPECT_EQ(c.at(11, 6), 0xFF202020u);
    EXPECT_EQ(c.at(110, 30), 0u);
    EXPECT_EQ(c.at(9, 30), 0u);
}

TEST_F(TextRasterizerTest, UnderlineIsASolidRowUnderTheText) {
    m_style.underline = true;
    const TextLayout l = layout(U"under");
    Canvas c(200, 60);
    TextRasterizer::drawText(l, c.target(), {});
    const auto& u = l.underlines().at(0);
    // The underline row is its rounded y. Its end pixels are left out of the check because they
    // may be only partly covered.
    const int y = static_cast<int>(std::lround(u.y));
    for (int x = static_cast<int>(std::ceil(u.x0)) + 1; x < static_cast<int>(u.x1) - 1; ++x) {
        EXPECT_EQ(c.at(x, y), 0xFF336699u) << "x " << x;
    }
}

TEST_F(TextRasterizerTest, UnusableTargetsAndParametersDrawNothing) {
    const TextLayout l = layout(U"Nothing");
    Canvas c(100, 40);
    // The first call has a null pixel pointer. The second has a stride of 10 bytes, smaller than
    // 100 pixels of 4 bytes.
    TextRasterizer::drawText(l, {nullptr, 100, 40, 400}, {});
    TextRasterizer::drawText(l, {reinterpret_cast<std::uint8_t*>(c.pixels.data()), 100, 40, 10}, {});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each of these gives a NaN offset, a zero, negative or NaN scale, or a fourth field of 0.
    // Every one must make all three calls draw nothing.
    for (RasterParams p : {RasterParams{nan, 0, 1}, RasterParams{0, nan, 1}, RasterParams{0, 0, 0},
                           RasterParams{0, 0, -1}, RasterParams{0, 0, nan}, RasterParams{0, 0, 1, 0}}) {
        TextRasterizer::drawText(l, c.target(), p);
        TextRasterizer::fillRect(c.target(), p, 0, 0, 10, 10, 0xFFFFFFFF);
        TextRasterizer::strokeBox(c.target(), p, 10, 10, 0xFFFFFFFF);
    }
    // Far away or absurdly large: nothing to see and nothing rendered at that size.
    for (RasterParams p : {RasterParams{1e300, -1e300, 1}, RasterParams{-5e8, 0, 1}, RasterParams{0, 0, 1e12}}) {
        TextRasterizer::drawText(l, c.target(), p);
    }
    // None of the calls above may have left any ink.
    EXPECT_TRUE(c.ink().empty());
}

TEST_F(TextRasterizerTest, TheGlyphCacheReusesGlyphsAndStartsOverWhenFull) {
    auto face = registry().find("DejaVu Sans");
    auto& cache = GlyphCache::instance();
    // A request is the face, glyph index 36, pixel size 20 and two further values. Repeating it
    // returns the same cached entry.
    const auto* a = cache.get(*face, 36, 20, 0, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.get(*face, 36, 20, 0, 0), a);
    // A different fourth argument (2 instead of 0) gives a separate entry with its own coverage.
    const auto* shifted = cache.get(*face, 36, 20, 2, 0);
    ASSERT_TRUE(shifted);
    EXPECT_TRUE(shifted->coverage != cache.get(*face, 36, 20, 0, 0)->coverage);
    EXPECT_EQ(cache.get(*face, 3, 20, 0, 0), nullptr) << "a space leaves no ink";
    EXPECT_EQ(cache.get(*face, 36, 5000, 0, 0), nullptr) << "absurd sizes are refused";
    // A 4096-byte budget is far smaller than 50 glyphs at 40 px, so the loop overflows it. Bytes
    // must stay within the budget, and a new request must still succeed.
    cache.setBudget(4096);
    for (std::uint32_t g = 30; g < 80; ++g) cache.get(*face, g, 40, 0, 0);
    EXPECT_LE(cache.bytes(), 4096u);
    EXPECT_TRUE(cache.get(*face, 40, 40, 0, 0));
    // The cache is one instance shared by every test, so the budget is set back to 16 MiB (16 <<
    // 20 bytes).
    cache.setBudget(16u << 20);
}

// Not a check: leaves a picture of typical game texts for a person to look at.
TEST_F(TextRasterizerTest, WritesASamplePictureForPeopleToLookAt) {
    Canvas c(700, 330);
    RasterParams plate;
    TextRasterizer::fillRect(c.target(), plate, 0, 0, 700, 330, 0xFF1E1E28);
    m_style.color = 0xECE1CD;
    double y = 6;
    const std::pair<double, const char32_t*> lines[] = {{20, U"Size 20: The quick brown fox jumps over the lazy dog."},
                                                        {36, U"Size 36: AVA Wavy kerning"},
                                                        {42, U"Size 42: \u00C9t\u00E9 \u00E0 l'\u00E9cole"}};
    for (const auto& [size, text] : lines) {
        m_style.size = size;
        const TextLayout l = layout(text, 700);
        RasterParams p;
        p.y = y;
        TextRasterizer::drawText(l, c.target(), p);
        // Each sample line starts below the previous one's text height plus 4 px.
        y += l.textHeight() + 4;
    }
    m_style.size = 20;
    m_style.align = Align::Center;
    m_style.color = 0xFFD080;
    const TextLayout wrapped = layout(U"A centred caption that wraps inside a box four hundred pixels wide, "
                                      U"as the caption bar does.",
                                      400, true);
    RasterParams p;
    p.x = 150;
    p.y = y + 6;
    p.clipWidth = 400;
    // The caption plate is about 70% opaque black (0xB3 of 0xFF), sized to the wrapped text plus
    // its 4 px of gutters. The outline is drawn over it before the text.
    TextRasterizer::fillRect(c.target(), p, 0, 0, 400, wrapped.textHeight() + 4, 0xB3000000);
    TextRasterizer::strokeBox(c.target(), p, 400, wrapped.textHeight() + 4, 0xFF808080);
    TextRasterizer::drawText(wrapped, c.target(), p);
    // The PNG goes into the parent of the fixture's folder, with rows width * 4 bytes apart.
    const std::string path = (folder().parent_path() / "text_rasterizer_sample.png").string();
    EXPECT_TRUE(writePng(path, reinterpret_cast<const std::uint8_t*>(c.pixels.data()), c.width, c.height, c.width * 4));
}

} // namespace
