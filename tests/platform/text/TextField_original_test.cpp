/*
 * Tests the text field display object against real fonts. It covers default state, plain and HTML
 * text, auto-size, word wrap, box sizing, format changes and the bitmap the field rasterizes for
 * the renderer. Each test builds fields through field(), which sets the default format before the
 * text so the text takes it. Pixels are inspected through picture(), which copies the rasterized
 * bitmap into a Canvas. The last test draws sample fields into one image and writes it out as a
 * PNG.
 */
#include "Canvas.h"
#include "FontFixture.h"
#include "PngWriter.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/filters/Filters.h"
#include "platform/flash/text/Font.h"
#include "platform/flash/text/TextField_original.h"

#include <cmath>
#include <limits>

namespace {

using flash::text::TextField_original;
using flash::text::TextFieldAutoSize;
using flash::text::TextFormat;
using flash::text::TextFormatAlign;

class TextFieldTest : public FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        // A skipped base SetUp copied no fonts, so loading one here would fail.
        if (IsSkipped()) return;
        m_font = flash::text::Font::fromFile(fontPath("DejaVuSans.ttf"));
        ASSERT_TRUE(m_font);
    }

    std::shared_ptr<TextField_original> field(const std::string& text, double size = 20,
                                              TextFieldAutoSize autoSize = TextFieldAutoSize::NONE) {
        auto f = std::make_shared<TextField_original>();
        TextFormat format(m_font->fontName(), size, 0xFFFFFF);
        // Format and auto-size are set before the text so the text is laid out with them.
        f->set_defaultTextFormat(format);
        f->set_autoSize(autoSize);
        f->set_text(text);
        return f;
    }

    // The pixels the renderer would get at device scale 1, as a canvas.
    static Canvas picture(const TextField_original& f, double scale = 1) {
        flash::geom::Matrix placement;
        // placement receives the matrix that maps the bitmap back to field space; it is not used
        // here.
        auto bitmap = f.rasterizedContent(scale, scale, placement);
        if (!bitmap) return Canvas(0, 0);
        Canvas c(bitmap->width(), bitmap->height());
        // Copies width * height pixels, so the bitmap data must hold at least that many.
        std::copy(bitmap->data(), bitmap->data() + c.pixels.size(), c.pixels.begin());
        return c;
    }

    std::shared_ptr<flash::text::Font> m_font;
};

TEST_F(TextFieldTest, ANewFieldIsAnEmptyHundredPixelBox) {
    TextField_original f;
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.width(), 100);
    EXPECT_EQ(f.height(), 100);
    EXPECT_EQ(f.autoSize(), TextFieldAutoSize::NONE);
    // Even empty text counts as one line.
    EXPECT_EQ(f.numLines(), 1);
    EXPECT_EQ(f.textWidth(), 0);
    EXPECT_EQ(f.defaultTextFormat().size, 12);
    EXPECT_EQ(f.defaultTextFormat().color, 0u);
    EXPECT_EQ(f.kind(), flash::display::DisplayKind::Text);
    EXPECT_FALSE(f.m_bHasScriptedMatrix);
}

TEST_F(TextFieldTest, HtmlTextReadsBackAsPlainText) {
    auto f = field("");
    // <blink> is not a known tag, so it is dropped while its text "y" stays.
    f->set_htmlText("<p align=\"center\"><b>Hi</b> &amp; <font color=\"#FF0000\">bye</font><br>x<blink>y</blink></p>");
    EXPECT_EQ(f->text(), "Hi & bye\nxy");
    EXPECT_EQ(f->getTextFormat(0, 1).bold, true);
    EXPECT_EQ(f->getTextFormat(5, 6).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(5, 6).size, 20) << "HTML starts from the default format";
    EXPECT_EQ(f->getTextFormat(0, 1).align, TextFormatAlign::CENTER);
    // Both "\r\n" and a lone "\r" become "\n", giving three lines.
    f->set_text("one\r\ntwo\rthree");
    EXPECT_EQ(f->text(), "one\ntwo\nthree");
    EXPECT_EQ(f->numLines(), 3);
}

struct AutoSizeCase {
    TextFieldAutoSize mode;
    double anchor; // 0: left edge stays, 0.5: centre stays, 1: right edge stays
};

TEST_F(TextFieldTest, AutoSizeFitsTheBoxAndKeepsItsAnchor) {
    for (const AutoSizeCase c : {AutoSizeCase{TextFieldAutoSize::LEFT, 0}, AutoSizeCase{TextFieldAutoSize::CENTER, 0.5},
                                 AutoSizeCase{TextFieldAutoSize::RIGHT, 1}}) {
        auto f = field("");
        f->set_x(100);
        // This is the anchored point before auto-size: x for LEFT, x + width / 2 for CENTER and x
        // + width for RIGHT. It must not move when the box resizes.
        const double anchor = f->x() + c.anchor * f->width();
        // set_x may have raised the flag; clearing it lets the last check see only what auto-size
        // does.
        f->m_bHasScriptedMatrix = false;
        f->set_autoSize(c.mode);
        f->set_text("Some text to fit");
        // The box is the text plus 4, matching the 2-pixel gutter the alignment test finds at x =
        // 2 and x = 398 in a 400-wide box.
        EXPECT_NEAR(f->width(), f->textWidth() + 4, 1e-9) << toString(c.mode);
        EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9) << toString(c.mode);
        EXPECT_NEAR(f->x() + c.anchor * f->width(), anchor, 1e-9) << toString(c.mode);
        // Shorter text re-fits the box around the same anchor.
        f->set_text("Shorter");
        EXPECT_NEAR(f->x() + c.anchor * f->width(), anchor, 1e-9) << toString(c.mode);
        EXPECT_FALSE(f->m_bHasScriptedMatrix) << "auto-size moves the field without marking it placed by code";
    }
}

TEST_F(TextFieldTest, AutoSizeWithWordWrapKeepsTheWidthAndFollowsTheHeight) {
    auto f = field("");
    f->set_wordWrap(true);
    f->set_width(150);
    f->set_autoSize(TextFieldAutoSize::LEFT);
    // With word wrap the width stays 150 and only the height follows the text, which must fit in
    // 150 - 4 = 146.
    f->set_text("A caption long enough to need three lines or more in this box");
    EXPECT_EQ(f->width(), 150);
    EXPECT_GE(f->numLines(), 3);
    EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9);
    EXPECT_LE(f->textWidth(), 146);
}

// The box of a 300-wide field wraps only when asked to, and its picture is 300 wide.
TEST_F(TextFieldTest, AFixedWidthWrapsOnlyWithWordWrap) {
    const std::string text = "This sentence is clearly longer than three hundred pixels at size twenty.";
    auto f = field(text);
    f->set_width(300);
    EXPECT_EQ(f->numLines(), 1);
    // Without word wrap the line runs past the 300-wide box.
    EXPECT_GT(f->textWidth(), 300);
    f->set_wordWrap(true);
    EXPECT_GT(f->numLines(), 1);
    EXPECT_LE(f->textWidth(), 296);
    f->set_height(f->textHeight());
    // The picture matches the box, 300 wide, not the text width.
    EXPECT_EQ(picture(*f).width, 300);
    EXPECT_EQ(picture(*f).height, static_cast<int>(std::ceil(f->textHeight())));
}

TEST_F(TextFieldTest, WidthAndHeightSetTheBoxAndMarkTheFieldPlacedByCode) {
    auto f = field("Box");
    f->set_width(250);
    EXPECT_TRUE(f->m_bHasScriptedMatrix);
    f->set_height(40);
    EXPECT_EQ(f->width(), 250);
    EXPECT_EQ(f->height(), 40);
    EXPECT_EQ(f->scaleX(), 1) << "a text field's width is its box, not a scale";
    const auto bounds = f->getBounds(nullptr);
    // Bounds are asked with no target space, and the box starts at 0, 0 because no position was
    // set.
    EXPECT_EQ(bounds, flash::geom::Rectangle(0, 0, 250, 40));
    // Negative and NaN widths both become 0.
    f->set_width(-5);
    EXPECT_EQ(f->width(), 0);
    f->set_width(std::nan(""));
    EXPECT_EQ(f->width(), 0);
}

TEST_F(TextFieldTest, TextColorRecoloursAllTextAndTheDefault) {
    auto f = field("");
    f->set_htmlText("plain <font color=\"#00FF00\">green</font>");
    f->set_textColor(0x123456);
    // getTextFormat with no range covers all text, so a single colour means the green run was
    // recoloured too.
    EXPECT_EQ(f->getTextFormat().color, 0x123456u);
    EXPECT_EQ(f->defaultTextFormat().color, 0x123456u);
    f->set_text("new");
    // New text takes the default format, which set_textColor also changed.
    EXPECT_EQ(f->getTextFormat().color, 0x123456u);
}

TEST_F(TextFieldTest, DefaultFormatChangesOnlyTheFieldsItSets) {
    auto f = field("x");
    TextFormat sizeOnly;
    sizeOnly.size = 33;
    // Only size is set in sizeOnly, so font and colour stay as they were.
    f->set_defaultTextFormat(sizeOnly);
    EXPECT_EQ(f->defaultTextFormat().size, 33);
    EXPECT_EQ(f->defaultTextFormat().color, 0xFFFFFFu);
    EXPECT_EQ(f->defaultTextFormat().font, m_font->fontName());
    EXPECT_EQ(f->getTextFormat().size, 20) << "existing text keeps its format";
}

TEST_F(TextFieldTest, SetTextFormatStylesARangeAndAlignsWholeParagraphs) {
    auto f = field("first line\nsecond line");
    TextFormat bold;
    bold.bold = true;
    bold.align = TextFormatAlign::RIGHT;
    // Bold applies to [2, 5) only, but alignment spreads to the whole paragraph that holds it.
    f->setTextFormat(bold, 2, 5);
    EXPECT_EQ(f->getTextFormat(2, 5).bold, true);
    EXPECT_EQ(f->getTextFormat(0, 2).bold, false);
    EXPECT_EQ(f->getTextFormat(0, 10).bold, std::nullopt) << "mixed in the range";
    EXPECT_EQ(f->getTextFormat(0, 1).align, TextFormatAlign::RIGHT);
    // Index 12 lies in the second paragraph, which keeps left alignment.
    EXPECT_EQ(f->getTextFormat(12, 13).align, TextFormatAlign::LEFT);
    TextFormat red;
    red.color = 0xFF0000;
    f->setTextFormat(red, 12);
    EXPECT_EQ(f->getTextFormat(12, 13).color, 0xFF0000u) << "only the character at the begin index";
    EXPECT_EQ(f->getTextFormat(13, 14).color, 0xFFFFFFu);
    f->setTextFormat(red, 50, 60); // out of range: nothing happens
    // A begin of -1 recolours all text, as the next check shows.
    f->setTextFormat(red, -1);
    EXPECT_EQ(f->getTextFormat().color, 0xFF0000u);
}

TEST_F(TextFieldTest, APictureIsMadeOnlyWhenThereIsSomethingToSee) {
    auto f = field("");
    flash::geom::Matrix placement;
    EXPECT_EQ(f->rasterizedContent(1, 1, placement), nullptr);
    f->set_background(true);
    EXPECT_NE(f->rasterizedContent(1, 1, placement), nullptr);
    // An empty auto-sized field gives no picture either.
    EXPECT_EQ(field("", 20, TextFieldAutoSize::LEFT)->rasterizedContent(1, 1, placement), nullptr);
    auto text = field("Text");
    text->set_width(0);
    EXPECT_EQ(text->rasterizedContent(1, 1, placement), nullptr) << "a box with no width";
}

TEST_F(TextFieldTest, ThePictureIsReusedUntilSomethingChanges) {
    auto f = field("Cached", 20, TextFieldAutoSize::LEFT);
    flash::geom::Matrix placement;
    auto first = f->rasterizedContent(1, 1, placement);
    ASSERT_TRUE(first);
    // The same scale returns the same bitmap object.
    EXPECT_EQ(f->rasterizedContent(1, 1, placement), first);
    auto twice = f->rasterizedContent(2, 2, placement);
    ASSERT_TRUE(twice);
    EXPECT_NE(twice, first);
    EXPECT_EQ(twice->width(), static_cast<int>(std::ceil(f->width() * 2)));
    // At scale 2 the bitmap is twice as wide, and placement scales it by 0.5 back to field size.
    EXPECT_EQ(placement, flash::geom::Matrix(0.5, 0, 0, 0.5, 0, 0));
    f->set_textColor(0xFF0000);
    auto red = f->rasterizedContent(1, 1, placement);
    EXPECT_NE(red, first);
    bool sawRed = false;
    // 0xFFFF0000 is opaque red, which premultiplication leaves unchanged.
    for (int i = 0; i < red->width() * red->height(); ++i) sawRed |= red->data()[i] == 0xFFFF0000u;
    EXPECT_TRUE(sawRed);
}

TEST_F(TextFieldTest, BackgroundAndBorderFillTheBox) {
    auto f = field("");
    f->set_width(60);
    f->set_height(30);
    f->set_background(true);
    f->set_backgroundColor(0x102030);
    f->set_border(true);
    f->set_borderColor(0xFFFF00);
    const Canvas c = picture(*f);
    ASSERT_EQ(c.width, 60);
    ASSERT_EQ(c.height, 30);
    // Corner pixels carry the opaque border colour, and the middle carries the opaque background.
    EXPECT_EQ(c.at(0, 0), 0xFFFFFF00u);
    EXPECT_EQ(c.at(59, 29), 0xFFFFFF00u);
    EXPECT_EQ(c.at(30, 15), 0xFF102030u);
}

// The game flattens a field by drawing it into a bitmap as high as its text.
TEST_F(TextFieldTest, DrawingIntoABitmapDataGivesTheFieldsPixels) {
    auto f = field("Flattened gj", 20, TextFieldAutoSize::LEFT);
    const Canvas expected = picture(*f);
    // Widths truncate toward zero, and only rows down to the text height are compared.
    const int w = static_cast<int>(f->width()), h = static_cast<int>(f->textHeight());
    flash::display::BitmapData flat(w, h, true, 0);
    flat.draw(*f);
    int compared = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++compared) {
            // Each pixel must match what rasterizedContent produced at scale 1.
            ASSERT_EQ(flat.data()[y * w + x], expected.at(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 0);

    flash::display::BitmapData moved(w + 20, h + 20, true, 0);
    const flash::geom::Matrix shift(1, 0, 0, 1, 10, 5);
    // The translation (10, 5) must move the ink box by exactly that much.
    moved.draw(*f, &shift);
    Canvas m(moved.width(), moved.height());
    std::copy(moved.data(), moved.data() + m.pixels.size(), m.pixels.begin());
    const auto a = expected.ink(), b = m.ink();
    EXPECT_EQ(b.x0, a.x0 + 10);
    EXPECT_EQ(b.y0, a.y0 + 5);
}

struct AlignCase {
    TextFormatAlign align;
    int edge;        // which part of the ink is measured: 0 left edge, 1 centre, 2 right edge
    double expected; // in a 400-wide box
};

TEST_F(TextFieldTest, AlignmentPlacesTheInkInTheBox) {
    for (const AlignCase c : {AlignCase{TextFormatAlign::LEFT, 0, 2}, AlignCase{TextFormatAlign::CENTER, 1, 200},
                              AlignCase{TextFormatAlign::RIGHT, 2, 398}}) {
        auto f = field("");
        TextFormat format;
        format.align = c.align;
        f->set_defaultTextFormat(format);
        f->set_width(400);
        f->set_height(30);
        f->set_text("Mid");
        // Measures where ink lands in the picture, not the layout numbers.
        const auto ink = picture(*f).ink();
        ASSERT_FALSE(ink.empty());
        // Edge 0 takes the left ink edge, 1 the midpoint of the ink and 2 the exclusive right
        // edge. Each must be within 2 pixels of 2, 200 or 398.
        const double measured = c.edge == 0 ? ink.x0 : c.edge == 1 ? (ink.x0 + ink.x1) / 2.0 : ink.x1;
        EXPECT_NEAR(measured, c.expected, 2) << toString(c.align);
    }
}

// Guards against a font name that is not registered drawing nothing or warning on every layout.
TEST_F(TextFieldTest, AMissingFontDrawsInTheDefaultFontWithOneWarning) {
    auto f = std::make_shared<TextField_original>();
    f->set_defaultTextFormat(TextFormat("NotAFont", 20, 0xFFFFFF));
    f->set_autoSize(TextFieldAutoSize::LEFT);
    f->set_text("Still readable");
    // The text still lays out in the default font, so it has width.
    EXPECT_GT(f->textWidth(), 50);
    EXPECT_FALSE(picture(*f).ink().empty());
    f->set_text("Again");
    EXPECT_FALSE(picture(*f).ink().empty());
    // Two layouts and two pictures produce a single warning.
    ASSERT_EQ(m_traces.size(), 1u);
    EXPECT_NE(m_traces[0].find("Font not found: NotAFont"), std::string::npos);
}

// Guards against absurd numbers from art files turning into infinite sizes or giant bitmaps.
TEST_F(TextFieldTest, AbsurdFormatNumbersStayWithinSaneBounds) {
    auto f = field("Hostile", 20, TextFieldAutoSize::LEFT);
    TextFormat hostile;
    hostile.letterSpacing = 1e300;
    hostile.leading = -1e300;
    hostile.size = std::nan("");
    hostile.indent = std::numeric_limits<double>::infinity();
    // With no range, the hostile format applies to all text: huge spacing, a very negative
    // leading, a NaN size and an infinite indent.
    f->setTextFormat(hostile);
    EXPECT_TRUE(std::isfinite(f->width()));
    EXPECT_TRUE(std::isfinite(f->height()));
    flash::geom::Matrix placement;
    // A bitmap need not be produced here, but if one is, neither side may exceed MAX_SIDE.
    if (auto bitmap = f->rasterizedContent(1, 1, placement)) {
        EXPECT_LE(bitmap->width(), flash::display::BitmapData::MAX_SIDE);
        EXPECT_LE(bitmap->height(), flash::display::BitmapData::MAX_SIDE);
    }
    auto huge = field("Huge");
    huge->set_width(1e308);
    huge->set_height(1e308);
    // A 1e308 box at scale 1e9 must still yield a valid bitmap and a finite placement matrix.
    auto bitmap = huge->rasterizedContent(1e9, 1e9, placement);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->valid());
    EXPECT_TRUE(placement.isFinite());
}

TEST_F(TextFieldTest, FiltersAreKeptAsCopies) {
    auto f = field("Glow");
    f->set_filters({std::make_shared<flash::filters::GlowFilter>(0xFF0000)});
    ASSERT_EQ(f->filters().size(), 1u);
    // filters() and filtersView() give different objects for the one filter that was set.
    EXPECT_NE(f->filters()[0], f->filtersView()[0]);
}

// Not a check: typical game text fields on a dark plate, for a person to look at.
TEST_F(TextFieldTest, WritesASamplePictureForPeopleToLookAt) {
    // An opaque dark plate, large enough for three lines and the wrapped caption.
    Canvas c(1363, 330, 0xFF2A2A33);
    auto draw = [&c](const TextField_original& f) {
        platform::text::RasterParams p;
        p.x = f.x();
        p.y = f.y();
        // renderTo draws straight into the canvas, offset by the field's x and y.
        f.renderTo(c.target(), p);
    };
    double y = 10;
    for (double size : {20.0, 36.0, 42.0}) {
        auto f = field("Size " + std::to_string(static_cast<int>(size)) +
                           ": Wavy AV kerning, \"quotes\" & g\xC3\xA9"
                           "ants",
                       size, TextFieldAutoSize::LEFT);
        f->set_textColor(0xECE1CD);
        f->set_x(15);
        f->set_y(y);
        draw(*f);
        // Each field sits 6 pixels below the previous field's box.
        y += f->height() + 6;
    }
    auto caption = field("");
    TextFormat centred;
    centred.align = TextFormatAlign::CENTER;
    centred.size = 42;
    centred.color = 0xECE1CD;
    caption->set_defaultTextFormat(centred);
    caption->set_multiline(true);
    caption->set_wordWrap(true);
    // 1333 leaves a 15-pixel margin on each side of the 1363-wide canvas.
    caption->set_width(1333);
    // Auto-size with word wrap keeps this width and grows the height to fit the wrapped lines, as
    // tested above.
    caption->set_autoSize(TextFieldAutoSize::LEFT);
    caption->set_background(true);
    caption->set_backgroundColor(0x000000);
    caption->set_text("A centred caption of the bar, wrapped when it runs longer than the screen is wide, "
                      "which this one does.");
    caption->set_x(15);
    caption->set_y(y + 4);
    draw(*caption);
    // The file is written beside the per-test folder, because TearDown deletes that folder.
    const std::string path = (folder().parent_path() / "text_field_sample.png").string();
    EXPECT_TRUE(writePng(path, reinterpret_cast<const std::uint8_t*>(c.pixels.data()), c.width, c.height, c.width * 4));
}

} // namespace
