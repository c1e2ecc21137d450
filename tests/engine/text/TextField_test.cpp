#include "tests/engine/text/GameFontFolder.h"

#include "engine/CFunctions.h"
#include "engine/app/TextField.h"
#include "platform/backend/headless/PngWriter.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using flash::display::BitmapData;
using flash::text::TextField;
using flash::text::TextFieldAutoSize;

// The box of the pixels with any alpha; empty when there are none.
struct Ink {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
    bool empty() const { return x1 <= x0; }
    double centreX() const { return (x0 + x1) / 2.0; }
};

Ink inkOf(const BitmapData& b, int fromY = 0, int toY = -1) {
    Ink ink{b.width(), b.height(), 0, 0};
    for (int y = fromY; y < (toY < 0 ? b.height() : toY); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if ((b.getPixel32(x, y) >> 24) == 0) continue;
            ink.x0 = std::min(ink.x0, x);
            ink.y0 = std::min(ink.y0, y);
            ink.x1 = std::max(ink.x1, x + 1);
            ink.y1 = std::max(ink.y1, y + 1);
        }
    }
    return ink.x1 == 0 ? Ink{} : ink;
}

// Runs of rows holding ink: one per line of text.
std::vector<std::pair<int, int>> inkRows(const BitmapData& b) {
    std::vector<std::pair<int, int>> rows;
    for (int y = 0; y < b.height(); ++y) {
        bool any = false;
        for (int x = 0; x < b.width() && !any; ++x) any = (b.getPixel32(x, y) >> 24) != 0;
        if (!any) continue;
        if (!rows.empty() && rows.back().second == y)
            rows.back().second = y + 1;
        else
            rows.emplace_back(y, y + 1);
    }
    return rows;
}

std::vector<std::uint32_t> pixelsOf(const BitmapData& b) { return b.getPixels(b.rect()); }

class TextFieldTest : public GameFontFolder {
protected:
    static std::shared_ptr<TextField> made(const std::string& text, const std::string& font = "plain", double size = 20,
                                           const std::string& align = "left", bool wrap = false, int width = 0) {
        auto tf = std::make_shared<TextField>();
        tf->init(0, 0, text, font, size, 0xFFFFFF, align, wrap, wrap, width);
        return tf;
    }
    // What the field shows.
    static const BitmapData& picture(const TextField& tf) {
        static BitmapData none(1, 1);
        return tf.m_pTextBitmap ? *tf.m_pTextBitmap->bitmapData() : none;
    }
};

TEST_F(TextFieldTest, InitShowsTheTextAsOneBitmapAsWideAsTheFieldAndAsHighAsTheText) {
    auto tf = made("A &amp; <b>B</b> <blink>C</blink>");
    EXPECT_EQ(tf->get_text(), "A & B C");
    ASSERT_TRUE(tf->m_pTextBitmap);
    ASSERT_EQ(tf->numChildren(), 1);
    EXPECT_EQ(tf->getChildAt(0), tf->m_pTextBitmap);
    EXPECT_EQ(tf->m_pTextField->parent(), nullptr);
    const BitmapData& b = picture(*tf);
    EXPECT_EQ(b.width(), static_cast<int>(tf->get_width()));
    EXPECT_EQ(b.height(), static_cast<int>(tf->get_textHeight()) + 4);
    EXPECT_TRUE(b.transparent());
    EXPECT_TRUE(tf->m_pTextBitmap->smoothing());
    const Ink ink = inkOf(b);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    EXPECT_EQ(tf->get_textColor(), 0xFFFFFFu);
    EXPECT_FALSE(tf->get_selectable());
    EXPECT_TRUE(tf->get_embedFonts());
    EXPECT_EQ(tf->get_autoSize(), TextFieldAutoSize::LEFT);
    EXPECT_EQ(tf->m_szFontName, "plain");
    EXPECT_EQ(tf->get_defaultTextFormat().font, "DejaVu_Sans");
}

// Guards against a picture only textHeight high, which cut off the descenders of the last line.
TEST_F(TextFieldTest, DescendersOfTheLastLineAreNotCutOff) {
    for (double size : {20.0, 36.0, 42.0}) {
        auto tf = made("gjpqy", "plain", size);
        flash::geom::Matrix placement;
        const auto whole = tf->m_pTextField->rasterizedContent(1, 1, placement); // the field itself, uncut
        ASSERT_TRUE(whole);
        const Ink expected = inkOf(*whole), shown = inkOf(picture(*tf));
        EXPECT_EQ(shown.y1, expected.y1) << "size " << size;
        EXPECT_LT(shown.y1, picture(*tf).height()) << "size " << size;
    }
}

// Guards against the lookup tracing twice, or showing nothing, for a font the game lacks.
TEST_F(TextFieldTest, AMissingFontGivesOneWarningAndTheDefaultFont) {
    auto reference = made("Readable text", "hinttext1"); // DejaVu Sans, the default font here too
    m_traces.clear();
    auto tf = made("Readable text", "nofont");
    EXPECT_EQ(messages(), std::vector<std::string>{"TextField Warning! : Font not found : nofont"});
    EXPECT_FALSE(tf->get_defaultTextFormat().font.has_value() && *tf->get_defaultTextFormat().font == "nofont");
    EXPECT_DOUBLE_EQ(tf->get_textWidth(), reference->get_textWidth());
    EXPECT_FALSE(inkOf(picture(*tf)).empty());

    m_traces.clear();
    auto unnamed = std::make_shared<TextField>();
    unnamed->init(0, 0, std::string("x"), std::nullopt);
    EXPECT_EQ(messages(), std::vector<std::string>{"TextField Warning! : Font not found : null"});
    EXPECT_FALSE(inkOf(picture(*unnamed)).empty());
}

struct FamilyCase {
    const char* font;
    bool warned;
};

TEST_F(TextFieldTest, AFontWhoseFamilyNameHoldsABlankAfterItsFirstCharacterIsWarnedAboutAndUsed) {
    for (const FamilyCase c : {FamilyCase{"hinttext1", true}, FamilyCase{"serif", true}, FamilyCase{"plain", false},
                               FamilyCase{"leading", false}}) {
        m_traces.clear();
        auto tf = made("Text", c.font);
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back(std::string("CText Warning! : Please don't put spaces in font names : ") + c.font);
        EXPECT_EQ(messages(), expected) << c.font;
        EXPECT_FALSE(inkOf(picture(*tf)).empty()) << c.font;
    }
    // The serif font is really used: it measures differently from the sans one.
    EXPECT_NE(made("Wide words", "serif")->get_textWidth(), made("Wide words", "plain")->get_textWidth());
}

TEST_F(TextFieldTest, AWidthOf300GivesA300WideBitmapAndWrapsOnlyWhenAsked) {
    const std::string longText = "This sentence is far too long to fit in three hundred pixels at this size";
    auto oneLine = made(longText, "plain", 20, "left", false, 300);
    EXPECT_EQ(oneLine->get_autoSize(), TextFieldAutoSize::NONE);
    EXPECT_EQ(oneLine->get_numLines(), 1);
    EXPECT_EQ(picture(*oneLine).width(), 300);

    auto wrapped = made(longText, "plain", 20, "left", true, 300);
    EXPECT_GT(wrapped->get_numLines(), 2);
    EXPECT_EQ(picture(*wrapped).width(), 300);
    EXPECT_LE(inkOf(picture(*wrapped)).x1, 298);
    EXPECT_EQ(inkRows(picture(*wrapped)).size(), static_cast<size_t>(wrapped->get_numLines()));
}

struct AlignCase {
    const char* align;
    int edge;        // what is measured: 0 the ink's left edge, 1 its centre, 2 its right edge
    double expected; // in a 300-wide field
};

TEST_F(TextFieldTest, AlignmentPlacesEachWrappedLineInTheField) {
    // "justify" is not one of the three alignments a field takes here, so it stays left.
    for (const AlignCase c : {AlignCase{"left", 0, 2}, AlignCase{"center", 1, 150}, AlignCase{"right", 2, 298},
                              AlignCase{"justify", 0, 2}}) {
        auto tf = made("Short line<br>A longer second line", "plain", 20, c.align, true, 300);
        const BitmapData& b = picture(*tf);
        const auto rows = inkRows(b);
        ASSERT_EQ(rows.size(), 2u) << c.align;
        // The second line starts one line height below the first.
        EXPECT_NEAR(rows[1].first - rows[0].first, tf->get_textHeight() / 2, 2) << c.align;
        for (const auto& [top, bottom] : rows) {
            const Ink line = inkOf(b, top, bottom);
            const double measured = c.edge == 0 ? line.x0 : c.edge == 1 ? line.centreX() : line.x1;
            EXPECT_NEAR(measured, c.expected, 3) << c.align << " line at " << top;
        }
    }
}

// Guards against the setters redrawing: the picture is made at setText, and only there.
TEST_F(TextFieldTest, SettersChangeNoPixelsUntilTheNextSetText) {
    auto tf = made("Colour", "plain", 20);
    const auto before = pixelsOf(picture(*tf));
    const auto bitmap = tf->m_pTextBitmap;

    tf->set_textColor(0xFF0000);
    tf->set_background(true);
    tf->set_border(true);
    tf->set_wordWrap(true);
    tf->set_width(40);
    tf->set_height(5);
    tf->set_filters({std::make_shared<flash::filters::GlowFilter>(0x00FF00)});
    EXPECT_EQ(tf->m_pTextBitmap, bitmap);
    EXPECT_EQ(pixelsOf(picture(*tf)), before);
    EXPECT_TRUE(tf->m_pTextBitmap->filtersView().empty());
    EXPECT_EQ(tf->get_textColor(), 0xFF0000u);

    tf->setText("Changed", false);
    EXPECT_EQ(tf->get_text(), "Changed");
    EXPECT_EQ(pixelsOf(picture(*tf)), before);

    tf->set_width(300);
    tf->set_height(100);
    tf->set_background(false);
    tf->set_border(false);
    tf->setText("Colour");
    EXPECT_NE(tf->m_pTextBitmap, bitmap);
    EXPECT_EQ(tf->numChildren(), 1);
    EXPECT_EQ(tf->m_pTextBitmap->filtersView().size(), 1u);
    const BitmapData& now = picture(*tf);
    EXPECT_EQ(now.width(), 300);
    const Ink ink = inkOf(now);
    ASSERT_FALSE(ink.empty());
    std::uint32_t strongest = 0;
    for (int y = ink.y0; y < ink.y1; ++y)
        for (int x = ink.x0; x < ink.x1; ++x) strongest = std::max(strongest, now.getPixel32(x, y));
    EXPECT_EQ(strongest, 0xFFFF0000u);
}

// Guards against the text field's own width, height and filters being skipped when code holds it
// as a plain display object (a timeline, the tweener, a parent's measurements).
TEST_F(TextFieldTest, SizeAndFiltersAreTheFieldsOwnThroughADisplayObjectPointer) {
    auto parent = flash::display::create<flash::display::Sprite>();
    auto tf = made("Short", "plain", 20, "left", false, 300);
    tf->set_height(100);
    tf->set_x(10);
    tf->set_y(20);
    parent->addChild(tf);
    const std::shared_ptr<flash::display::DisplayObject> obj = tf;

    // The box, not the bounds of the one-line picture.
    EXPECT_DOUBLE_EQ(obj->width(), 300);
    EXPECT_DOUBLE_EQ(obj->height(), 100);

    obj->set_filters({std::make_shared<flash::filters::GlowFilter>(0x00FF00)});
    EXPECT_EQ(obj->filters().size(), 1u);
    EXPECT_EQ(tf->get_filters().size(), 1u);
    EXPECT_TRUE(tf->filtersView().empty()); // the sprite itself is never filtered
    EXPECT_TRUE(tf->m_pTextBitmap->filtersView().empty());

    // A parent measures the picture, which changes only at the next redraw; the sprite keeps scale 1.
    obj->set_width(200);
    EXPECT_DOUBLE_EQ(obj->width(), 200);
    EXPECT_DOUBLE_EQ(parent->getBounds(parent.get()).width, 300);
    tf->setText("Short");
    const flash::geom::Rectangle bounds = parent->getBounds(parent.get());
    EXPECT_DOUBLE_EQ(bounds.x, 10);
    EXPECT_DOUBLE_EQ(bounds.y, 20);
    EXPECT_DOUBLE_EQ(bounds.width, 200);
    EXPECT_DOUBLE_EQ(bounds.height, picture(*tf).height());
    EXPECT_DOUBLE_EQ(tf->scaleX(), 1);
    EXPECT_EQ(tf->m_pTextBitmap->filtersView().size(), 1u);
    EXPECT_TRUE(tf->filtersView().empty());

    obj->set_filters({});
    EXPECT_TRUE(tf->get_filters().empty());
}

// What the field showed before its picture was reused: the inner field drawn by BitmapData::draw
// into a new transparent bitmap of the picture's size.
std::vector<std::uint32_t> drawnByTheRenderer(const TextField& tf, int width, int height) {
    BitmapData out(width, height, true, 0);
    out.draw(*tf.m_pTextField);
    return pixelsOf(out);
}

// Guards against the picture drawn over in place keeping ink of the text before (a longer line, a
// background, a border, another line count) or differing from what the renderer draws of the field.
TEST_F(TextFieldTest, EachRedrawShowsExactlyWhatTheRendererDrawsOfTheField) {
    struct Step {
        const char* text;
        bool background, border;
        std::uint32_t colour;
    };
    const std::vector<Step> steps = {
        {"The cellar door is locked. Perhaps the key is near.", false, false, 0xECE1CD},
        {"Short.", false, false, 0xECE1CD},
        {"Boxed and framed", true, true, 0x336699},
        {"No box now, longer than the framed one was", false, false, 0xFFFFFF},
        {"ij", false, false, 0x00FF00},
        {"Two lines of text, wrapped because this one is much too long for the field", false, true, 0xFF0000},
        {"Back to one line", false, false, 0xECE1CD},
    };
    for (const char* align : {"left", "center", "right"}) {
        auto tf = made("Start", "plain", 24, align, true, 500);
        for (const Step& step : steps) {
            tf->set_background(step.background);
            tf->set_backgroundColor(0x202020);
            tf->set_border(step.border);
            tf->set_textColor(step.colour);
            tf->setText(step.text);
            const BitmapData& shown = picture(*tf);
            EXPECT_EQ(pixelsOf(shown), drawnByTheRenderer(*tf, shown.width(), shown.height()))
                << align << ": " << step.text;
        }
    }
}

// Guards against the renderer showing the last text from its caches once the picture is drawn over.
TEST_F(TextFieldTest, ANewTextOfTheSameSizeReusesThePictureAndShowsOnceRendered) {
    const auto frameOf = [](const std::shared_ptr<TextField>& tf) {
        auto holder = std::make_shared<flash::display::Sprite>();
        holder->addChild(tf);
        BitmapData frame(420, 60, true, 0);
        frame.draw(*holder);
        holder->removeChild(tf);
        return pixelsOf(frame);
    };
    auto tf = made("First caption", "plain", 24, "left", false, 400);
    const auto first = frameOf(tf);
    const BitmapData* picture = tf->m_pTextBitmap->bitmapData().get();
    tf->setText("Second caption");
    EXPECT_EQ(tf->m_pTextBitmap->bitmapData().get(), picture);
    const auto second = frameOf(tf);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, frameOf(made("Second caption", "plain", 24, "left", false, 400)));
}

// Guards against drawing over a picture someone else still shows or holds: it keeps its text.
TEST_F(TextFieldTest, APictureHeldElsewhereKeepsItsTextAndTheFieldDrawsANewOne) {
    auto tf = made("First caption", "plain", 24, "left", false, 400);
    const auto heldData = tf->m_pTextBitmap->bitmapData();
    const auto before = pixelsOf(*heldData);
    tf->setText("Second caption");
    EXPECT_NE(tf->m_pTextBitmap->bitmapData(), heldData);
    EXPECT_EQ(pixelsOf(*heldData), before);

    const auto heldBitmap = tf->m_pTextBitmap;
    const auto second = pixelsOf(picture(*tf));
    tf->setText("Third caption");
    EXPECT_NE(tf->m_pTextBitmap, heldBitmap);
    EXPECT_EQ(pixelsOf(*heldBitmap->bitmapData()), second);
    EXPECT_EQ(tf->numChildren(), 1);
    EXPECT_EQ(tf->getChildAt(0), tf->m_pTextBitmap);
}

// Guards against zero-size text making a bitmap the platform refuses (a trace per redraw) or a crash.
TEST_F(TextFieldTest, EmptyOrZeroSizeTextShowsNoBitmap) {
    auto tf = made("", "plain");
    m_traces.clear();
    EXPECT_EQ(tf->m_pTextBitmap, nullptr);
    EXPECT_EQ(tf->numChildren(), 0);

    tf->setText("Now visible");
    EXPECT_EQ(tf->numChildren(), 1);
    tf->setText("");
    EXPECT_EQ(tf->numChildren(), 0);
    EXPECT_EQ(tf->m_pTextBitmap, nullptr);

    tf->setText("Boxed");
    tf->set_width(0);
    tf->redrawFlattenedMovieclip();
    EXPECT_EQ(tf->numChildren(), 0);
    tf->set_width(0.5); // less than a whole pixel
    tf->redrawFlattenedMovieclip();
    EXPECT_EQ(tf->numChildren(), 0);
    EXPECT_TRUE(m_traces.empty());
}

// Guards against a hostile box size from an art file crashing or allocating without bound.
TEST_F(TextFieldTest, AFieldTooLargeForABitmapShowsNothingAndSaysSo) {
    auto tf = made("Huge", "plain", 20, "left", false, 2000000000);
    EXPECT_EQ(tf->numChildren(), 0);
    EXPECT_EQ(tf->m_pTextBitmap, nullptr);
    ASSERT_FALSE(m_traces.empty());
    EXPECT_NE(m_traces.back().find("BitmapData: refused size"), std::string::npos);
}

// Guards against init marking a new field as placed by code, which would stop its timeline placing it.
TEST_F(TextFieldTest, InitMovesTheSpriteOnlyForANonZeroPosition) {
    auto atOrigin = made("Placed", "plain");
    EXPECT_FALSE(atOrigin->m_bHasScriptedMatrix);
    atOrigin->set_width(120);
    atOrigin->set_height(40);
    EXPECT_FALSE(atOrigin->m_bHasScriptedMatrix);
    EXPECT_EQ(atOrigin->scaleX(), 1);
    EXPECT_EQ(atOrigin->get_width(), 120);
    EXPECT_EQ(atOrigin->width(), 120);
    EXPECT_EQ(atOrigin->get_height(), 40);

    auto moved = std::make_shared<TextField>();
    moved->init(15, 0, std::string("Placed"), std::string("plain"));
    EXPECT_TRUE(moved->m_bHasScriptedMatrix);
    EXPECT_EQ(moved->x(), 15);
    EXPECT_EQ(moved->y(), 0);
}

TEST_F(TextFieldTest, DefaultTextFormatNamesItsFontByFileAndWarnsOnAMissingOne) {
    auto tf = made("Text", "plain");
    m_traces.clear();
    flash::text::TextFormat format(std::string("serif"), 30, 0x123456);
    EXPECT_EQ(tf->set_defaultTextFormat(format).font, "DejaVu Serif");
    EXPECT_EQ(tf->get_defaultTextFormat().font, "DejaVu Serif");
    EXPECT_TRUE(m_traces.empty());

    format.font = "DejaVu Sans"; // a family name, not a file
    EXPECT_EQ(tf->set_defaultTextFormat(format).font, "DejaVu Sans");
    EXPECT_EQ(messages(), std::vector<std::string>{"TextField Warning! : Font not found : DejaVu Sans"});

    m_traces.clear();
    tf->set_defaultTextFormat(flash::text::TextFormat(std::nullopt, 10)); // no font: nothing to look up
    EXPECT_TRUE(m_traces.empty());
}

TEST_F(TextFieldTest, AddBordersMovesTheSpriteAndNarrowsTheField) {
    auto tf = made("Bordered", "plain", 20, "left", false, 300);
    tf->addBorders(10);
    EXPECT_EQ(tf->x(), 10);
    EXPECT_EQ(tf->get_width(), 280);
    EXPECT_EQ(picture(*tf).width(), 300); // no redraw
}

TEST_F(TextFieldTest, SmoothingAppliesToTheShownBitmapAndLaterOnes) {
    auto tf = made("Smooth", "plain");
    tf->setSmoothing();
    EXPECT_FALSE(tf->m_pTextBitmap->smoothing());
    tf->setText("Again");
    EXPECT_FALSE(tf->m_pTextBitmap->smoothing());
    tf->setSmoothing(true);
    EXPECT_TRUE(tf->m_pTextBitmap->smoothing());
}

// Guards against a scene's tear-down missing its text fields, or a disposed field crashing on use.
TEST_F(TextFieldTest, TheDestructorIsFoundByNameDropsEverythingAndLeavesASafeEmptyField) {
    auto holder = std::make_shared<flash::display::Sprite>();
    auto tf = made("Going", "plain");
    holder->addChild(tf);
    CFunctions::CallDestructorOnAll(holder.get());
    EXPECT_EQ(tf->numChildren(), 0);
    EXPECT_EQ(tf->m_pTextBitmap, nullptr);
    EXPECT_EQ(tf->m_pTextField, nullptr);

    tf->destructor();
    tf->setText("ignored");
    tf->init(5, 5, std::string("ignored"));
    tf->set_width(10);
    tf->redrawFlattenedMovieclip();
    EXPECT_EQ(tf->get_text(), "");
    EXPECT_EQ(tf->get_width(), 0);
    EXPECT_EQ(tf->numChildren(), 0);
}

TEST_F(TextFieldTest, ShowTextBoundariesFillsTheFieldInRed) {
    auto tf = made("Box", "plain", 20, "left", false, 200);
    tf->showTextBoundaries();
    BitmapData out(220, 60, true, 0);
    out.draw(*tf);
    EXPECT_EQ(out.getPixel32(199, 1), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel32(200, 1), 0u);
}

// Game text fields on a dark plate: every field draws its light text inside its own rows, and the
// long caption wraps. With QUILLANE_SHOTS set the picture is kept there for a person to look at.
TEST_F(TextFieldTest, FieldsOfEverySizeDrawTheirTextInsideTheirRowsAndALongCaptionWraps) {
    auto plate = std::make_shared<flash::display::Sprite>();
    std::vector<std::shared_ptr<TextField>> fields;
    double y = 10;
    for (double size : {20.0, 36.0, 42.0}) {
        auto tf = std::make_shared<TextField>();
        tf->init(15, static_cast<int>(y),
                 "Size " + std::to_string(static_cast<int>(size)) +
                     ": the cellar key, AV Wavy, g\xC3\xA9"
                     "ants &amp; jugs",
                 std::string("hinttext1"), size, 0xECE1CD);
        plate->addChild(tf);
        fields.push_back(tf);
        y += tf->get_height() + 6;
    }
    auto caption = std::make_shared<TextField>();
    caption->init(15, static_cast<int>(y),
                  "A centred caption, wrapped when it runs longer than the screen is wide, which this one surely "
                  "does at this size, with a second line under it.",
                  std::string("hinttext1"), 42, 0xECE1CD, "center", true, true, 1333);
    plate->addChild(caption);
    fields.push_back(caption);
    BitmapData frame(1363, static_cast<int>(y + caption->get_height() + 10), false, 0xFF2A2A33);
    frame.draw(*plate);
    // Light pixels (the text's colour, not the plate's) in the rows of a field.
    const auto lightPixelsIn = [&](int top, int bottom) {
        int n = 0;
        for (int py = std::max(top, 0); py < std::min(bottom, frame.height()); ++py)
            for (int px = 0; px < frame.width(); ++px)
                if (((frame.getPixel(px, py) >> 8) & 0xFF) > 0x90) ++n;
        return n;
    };
    for (const auto& field : fields) {
        const int top = static_cast<int>(field->y());
        EXPECT_GT(lightPixelsIn(top, top + static_cast<int>(field->get_height())), 100) << field->get_text();
    }
    EXPECT_GT(caption->get_height(), 2 * 42) << "the caption wraps onto a second line";
    if (const char* shots = std::getenv("QUILLANE_SHOTS"); shots && *shots) {
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(platform::backend::PngWriter::write(
            frame, (std::filesystem::path(shots) / "engine-text-fields.png").string()));
    }
}

} // namespace
