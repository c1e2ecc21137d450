// An edit-text definition reads its DefineEditText body and sets up the game's text field from it.
#include "SwfTestFiles.h"

#include "engine/app/TextField.h"
#include "swf/definitions/CSwfTextDef.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using swfnew::dictionaryObjects::CSwfTextDef;
using swftest::Backend;
using swfwriter::EditText;
using swfwriter::TagStream;

namespace {

// The arguments of one init call.
struct InitArgs {
    int x = 0, y = 0;
    // An absent text or font stays nullopt, which compares unequal to an empty string; the cases
    // below expect both.
    std::optional<std::string> text;
    std::optional<std::string> font;
    double size = 0;
    std::uint32_t colour = 0;
    std::string align;
    bool multiline = false, wordWrap = false;
    int width = 0, height = 0;
    // The defaulted comparison lets a test check a whole recorded call against one expected row at
    // once.
    bool operator==(const InitArgs&) const = default;
};

// Lets gtest print a failing call readably: absent optionals show as null and the colour in hex,
// with the stream switched back to decimal after it.
std::ostream& operator<<(std::ostream& os, const InitArgs& a) {
    return os << "init(" << a.x << ", " << a.y << ", " << a.text.value_or("null") << ", " << a.font.value_or("null")
              << ", " << a.size << ", " << std::hex << a.colour << std::dec << ", " << a.align << ", " << a.multiline
              << ", " << a.wordWrap << ", " << a.width << ", " << a.height << ")";
}

// Records what it is asked to do instead of drawing.
class RecordingTextField : public flash::text::TextField {
public:
    void init(int x, int y, const std::optional<std::string>& text, const std::optional<std::string>& font, double size,
              std::uint32_t colour, const std::string& align, bool multiline, bool wordWrap, int width,
              int height) override {
        // Every call is kept, so a test can check that setup calls init exactly once.
        calls.push_back({x, y, text, font, size, colour, align, multiline, wordWrap, width, height});
    }
    std::vector<InitArgs> calls;
};

class EditTextDefinition : public ::testing::Test {
protected:
    // The definition of id 1 from a file holding the edit text and the font name "hinttext1" for id 9.
    const CSwfTextDef& loaded(const EditText& text) {
        // The font name for id 9 comes before the edit text in the stream, so a box with font id 9
        // resolves to "hinttext1".
        TagStream t;
        t.defineFontName(9, "hinttext1").defineEditText(text);
        const std::string error = swftest::load(swf, Backend::Memory, swftest::fileWith(t));
        // An empty string means the load succeeded; any other text is reported as a failure, but
        // the test goes on.
        EXPECT_EQ(error, "");
        auto def = swf.getObjectFromDictionaryByID(text.id);
        // When the id is missing after a failed load, an empty default definition is returned so
        // the checks fail instead of dereferencing null.
        static const CSwfTextDef none;
        return def ? static_cast<const CSwfTextDef&>(*def) : none;
    }
    InitArgs initOf(const EditText& text) {
        RecordingTextField field;
        loaded(text).setupTextField(field);
        // Setup must call init once. With no call, a default InitArgs is returned, so the
        // comparison fails with a message instead of indexing an empty vector.
        EXPECT_EQ(field.calls.size(), 1u);
        return field.calls.empty() ? InitArgs{} : field.calls[0];
    }

    swfnew::CSwf swf;
};

TEST_F(EditTextDefinition, ReadsEveryFieldOfTheTag) {
    // Bounds are xmin, xmax, ymin, ymax in twips, as the checks of xmin -40 and ymax 420 below
    // show.
    EditText full{.id = 1,
                  .bounds = {-40, 1960, 20, 420},
                  .wordWrap = true,
                  .password = true,
                  .noSelect = true,
                  .html = true,
                  .fontId = 9,
                  .fontClass = "Embedded",
                  .fontHeight = 360,
                  .textColor = 0x80FF8800,
                  .maxLength = 12,
                  .layout = EditText::Layout{2, 5, 6, 7, -3},
                  .variableName = "score",
                  .initialText = "Hello <b>you</b>"};
    const CSwfTextDef& d = loaded(full);
    EXPECT_TRUE(d.m_bLoaded);
    EXPECT_EQ(d.m_rBoundRect.xmin, -40);
    EXPECT_EQ(d.m_rBoundRect.ymax, 420);
    // Flags the tag does not set, such as multiline and read-only, must read false, which catches
    // a flag taken from the wrong bit.
    EXPECT_TRUE(d.m_bHasText && d.m_bWordWrap && !d.m_bMultiline && d.m_bPassword && !d.m_bReadOnly);
    EXPECT_TRUE(d.m_bHasTextColor && d.m_bHasMaxLength && d.m_bHasFont && d.m_bHasFontClass && d.m_bHasLayout);
    EXPECT_TRUE(!d.m_bAutoSize && d.m_bNoSelect && !d.m_bBorder && !d.m_bWasStatic && d.m_bHtml && !d.m_bUseOutlines);
    EXPECT_EQ(d.m_nFontId, 9);
    EXPECT_EQ(d.m_szFontClass, "Embedded");
    EXPECT_EQ(d.m_nFontHeight, 360);
    EXPECT_EQ(d.m_nTextColor, 0x80FF8800u);
    EXPECT_EQ(d.m_nMaxLength, 12);
    EXPECT_EQ(d.m_nAlign, 2);
    EXPECT_EQ(d.m_nLeftMargin, 5);
    EXPECT_EQ(d.m_nRightMargin, 6);
    EXPECT_EQ(d.m_nIndent, 7);
    EXPECT_EQ(d.m_nLeading, -3);
    EXPECT_EQ(d.m_szVariableName, "score");
    EXPECT_EQ(d.m_szInitialText, "Hello <b>you</b>");

    // A tag with nothing but an id: the missing text is nullopt, while the missing variable name
    // is an empty string.
    const CSwfTextDef& bare = loaded({.id = 1});
    EXPECT_FALSE(bare.m_bHasText || bare.m_bHasFont || bare.m_bHasLayout || bare.m_bHasTextColor);
    EXPECT_EQ(bare.m_szInitialText, std::nullopt);
    EXPECT_EQ(bare.m_szVariableName, "");
}

// Guards against the font height being skipped for a box that names its font only by class, which
// shifted every later field (colour, text) by two bytes.
TEST_F(EditTextDefinition, AFontClassWithoutAFontIdStillCarriesTheHeight) {
    const CSwfTextDef& d =
        loaded({.id = 1, .fontClass = "Embedded", .fontHeight = 480, .textColor = 0xFF112233, .initialText = "Hi"});
    // There is no font id, so hasFont stays false. The colour and text read after the height show
    // whether its two bytes were consumed.
    EXPECT_FALSE(d.m_bHasFont);
    EXPECT_EQ(d.m_nFontHeight, 480);
    EXPECT_EQ(d.m_nTextColor, 0xFF112233u);
    EXPECT_EQ(d.m_szInitialText, "Hi");
}

struct SetupCase {
    const char* what;
    EditText text;
    InitArgs expected;
};

TEST_F(EditTextDefinition, SetsUpTheTextFieldWithTheseArguments) {
    // Sizes are twips over 20, cut toward zero: 0..2011 by 0..1001 gives 100 by 50, 390 twips give
    // 19, and font height 400 gives 20. Only the box's extent counts: 100..2111 by -40..961 also
    // gives 100 by 50, with x and y at 0. A tag with no bounds gives 100 by 20.
    const SetupCase cases[] = {
        {"a full box",
         {.id = 1,
          .bounds = {0, 2011, 0, 1001},
          .wordWrap = true,
          .multiline = true,
          .fontId = 9,
          .fontHeight = 400,
          .textColor = 0xFF336699,
          .layout = EditText::Layout{3},
          .initialText = "Hi"},
         {0, 0, "Hi", "hinttext1", 20, 0xFF336699, "justify", true, true, 100, 50}},
        {"390 twips",
         {.id = 1, .bounds = {0, 390, 0, 390}, .fontId = 9, .fontHeight = 390},
         {0, 0, std::nullopt, "hinttext1", 19, 0, "left", false, false, 19, 19}},
        {"the box's offset is dropped",
         {.id = 1, .bounds = {100, 2111, -40, 961}},
         {0, 0, std::nullopt, "", 0, 0, "left", false, false, 100, 50}},
        {"an unnamed font id",
         {.id = 1, .fontId = 5, .fontHeight = 240},
         {0, 0, std::nullopt, std::nullopt, 12, 0, "left", false, false, 100, 20}},
        {"align 1",
         {.id = 1, .layout = EditText::Layout{1}},
         {0, 0, std::nullopt, "", 0, 0, "right", false, false, 100, 20}},
        {"align 2",
         {.id = 1, .layout = EditText::Layout{2}},
         {0, 0, std::nullopt, "", 0, 0, "center", false, false, 100, 20}},
        {"align 0",
         {.id = 1, .layout = EditText::Layout{0}},
         {0, 0, std::nullopt, "", 0, 0, "left", false, false, 100, 20}},
        {"an unknown align",
         {.id = 1, .layout = EditText::Layout{7}},
         {0, 0, std::nullopt, "", 0, 0, "left", false, false, 100, 20}},
        {"an empty text", {.id = 1, .initialText = ""}, {0, 0, "", "", 0, 0, "left", false, false, 100, 20}},
    };
    // The font is "" when the tag has no font id and nullopt when the id has no font name. Align
    // 0, 1, 2 and 3 map to left, right, center and justify, and any other value maps to left. An
    // empty initial text reaches init as "", not null.
    for (const SetupCase& c : cases) EXPECT_EQ(initOf(c.text), c.expected) << c.what;
}

// Guards against the timeline's text fields starting out marked as placed by code, or in the wrong box.
TEST_F(EditTextDefinition, CreatesAFieldReadyForTheTimelineToPlace) {
    swftest::TraceCapture traces; // no font files here: the field says so and uses the default font
    const CSwfTextDef& d = loaded({.id = 1,
                                   .bounds = {0, 2011, 0, 1001},
                                   .fontId = 9,
                                   .fontHeight = 400,
                                   .textColor = 0xFFECE1CD,
                                   .initialText = "Cellar &amp; key"});
    // The field must start unmarked by code, at (0, 0), and sized from the bounds as 100 by 50.
    auto field = d.createTextField();
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->m_bHasScriptedMatrix);
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->y(), 0);
    EXPECT_EQ(field->get_width(), 100);
    EXPECT_EQ(field->get_height(), 50);
    // The entity in the initial text is decoded, so &amp; reads back as &.
    EXPECT_EQ(field->get_text(), "Cellar & key");
    // The colour's top byte, FF here, is dropped: the field keeps only the red, green and blue
    // part.
    EXPECT_EQ(field->get_textColor(), 0xECE1CDu);
    EXPECT_EQ(field->m_szFontName, "hinttext1");
}

// The font name's own three lines when it is read, then the field's when no such font file exists.
TEST_F(EditTextDefinition, AFontNameWithASpaceIsWarnedAboutAndStillLookedUp) {
    swftest::TraceCapture traces;
    TagStream t;
    // Font id 3 is named with a space, and createTextField looks up that name as it stands.
    t.defineFontName(3, "Hint Text").defineEditText({.id = 1, .fontId = 3, .fontHeight = 400, .initialText = "x"});
    ASSERT_EQ(swftest::load(swf, Backend::Memory, swftest::fileWith(t)), "");
    static_cast<const CSwfTextDef&>(*swf.getObjectFromDictionaryByID(1)).createTextField();

    std::vector<std::string> warnings;
    // Each trace line carries a prefix up to its first ": ", which is cut so the messages can be
    // matched whole. Only the warnings and the rule lines of '=' around them are kept.
    for (const auto& line : traces.lines()) {
        const auto at = line.find(": ");
        const std::string message = at == std::string::npos ? line : line.substr(at + 2);
        if (message.find("Warning!") != std::string::npos || message.find("=====") == 0) warnings.push_back(message);
    }
    const std::string rule(65, '=');
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            rule, "CSwfFontNameDef Warning! : Please don't put spaces in font names : Hint Text", rule,
                            "TextField Warning! : Font not found : Hint Text"}));
}

// Guards against a box cut short reading past its tag: the load ends with an SWF ERROR instead.
TEST_F(EditTextDefinition, ABodyCutShortEndsTheLoadWithAnSwfError) {
    // A full edit-text body with font, colour and text, then cut to 3 bytes, to 5 bytes, and to 4
    // bytes short of its end.
    std::vector<uint8_t> body = EditText{.id = 1, .fontId = 9, .textColor = 0xFF000000, .initialText = "cut"}.body();
    for (std::size_t keep : {std::size_t(3), std::size_t(5), body.size() - 4}) {
        TagStream t;
        // Written under tag code 37 with only the kept bytes as its body.
        t.tag(37, std::vector<uint8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(keep)));
        swfnew::CSwf library;
        EXPECT_TRUE(swftest::startsWith(swftest::load(library, Backend::Memory, swftest::fileWith(t)), "SWF ERROR"))
            << "body cut to " << keep << " bytes";
    }
}

} // namespace
