/*
 * Tests the HTML subset parser and writer for styled text. A parameterised table checks the plain
 * characters each input yields. Separate tests check the style attached to each character, and
 * check that toHtml output parses back to equal text and styles. Every parse starts from base(), a
 * white 20-point DejaVu Sans style, so each change shows up as a difference from it.
 */
#include "platform/text/HtmlText.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using platform::text::Align;
using platform::text::decodeUtf8;
using platform::text::encodeUtf8;
using platform::text::parseHtml;
using platform::text::StyledText;
using platform::text::TextStyle;
using platform::text::toHtml;

TextStyle base() {
    TextStyle s;
    s.font = "DejaVu Sans";
    s.size = 20;
    s.color = 0xFFFFFF;
    return s;
}

struct TextCase {
    const char* name;
    const char* html;
    const char* text;
};

// Lets gtest print a failing case by its name instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class HtmlTextTable : public ::testing::TestWithParam<TextCase> {};

// Only the characters are compared here, encoded back to UTF-8.
TEST_P(HtmlTextTable, ParsesToTheExpectedCharacters) {
    const TextCase& c = GetParam();
    EXPECT_EQ(encodeUtf8(parseHtml(c.html, base()).text()), c.text);
}

// Entities include &nbsp;, expected as the two UTF-8 bytes of the no-break space, while unknown or
// malformed entities stay literal text. A paragraph ends with one break, so "<p>a</p><br>b" gives
// two breaks. "\r\n" or a lone "\r" becomes "\n". Each invalid or cut-off UTF-8 sequence becomes
// one U+FFFD. The final lambda turns each case name into the test name suffix, so names must stay
// unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Subset, HtmlTextTable,
    ::testing::Values(
        TextCase{"plain", "plain words", "plain words"},
        TextCase{"nested", "<font color=\"#FF0000\">a<b>b<i>c</i></b></font>d", "abcd"},
        TextCase{"entities", "a &lt;b&gt; &amp; &quot;q&quot; &apos;&#65;&#x42;&nbsp;!", "a <b> & \"q\" 'AB\xC2\xA0!"},
        TextCase{"unknownEntityStaysText", "&bogus; & x &#xZZ; &#;", "&bogus; & x &#xZZ; &#;"},
        TextCase{"unknownTagsDropped",
                 "<span class='x'>in</span><img src=\"a.png\"/>side<textformat leading='2'>!</textformat>", "inside!"},
        TextCase{"unclosedTags", "<b>open <i>still", "open still"},
        TextCase{"closingTagsThatCloseNothing", "a</b>b</font></p>c", "abc"},
        TextCase{"lineBreaks", "one<br>two<br/>three<BR />four", "one\ntwo\nthree\nfour"},
        TextCase{"paragraphs", "<p align=\"center\">one</p><p align='right'>two</p>", "one\ntwo"},
        TextCase{"paragraphAfterText", "lead<p>para</p>tail", "lead\npara\ntail"},
        TextCase{"breakAfterParagraph", "<p>a</p><br>b", "a\n\nb"},
        TextCase{"lessThanThatStartsNoTag", "a < b and 3<4", "a < b and 3<4"},
        TextCase{"unterminatedTagIsNotShown", "text <b class=\"x", "text "},
        TextCase{"quotedGreaterThanInAttribute", "<font face=\"a>b\">x</font>", "x"},
        TextCase{"comment", "a<!-- <b> -->b", "ab"},
        TextCase{"declaration", "<!DOCTYPE html><?xml version=\"1.0\"?>x", "x"},
        TextCase{"lineEndings", "a\r\nb\rc", "a\nb\nc"},
        TextCase{"malformedUtf8",
                 "a\xFF"
                 "b\xE2\x82",
                 "a\xEF\xBF\xBD"
                 "b\xEF\xBF\xBD"},
        TextCase{"empty", "", ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(HtmlText, NestedTagsCombineAndUnwindTheirStyles) {
    // The font tag sets colour and size for everything inside it; b and i add to that and are
    // undone at their closing tags.
    const StyledText t = parseHtml("<font color=\"#FF0000\" size=\"30\">a<b>b<i>c</i></b></font>d", base());
    ASSERT_EQ(t.length(), 4u);
    EXPECT_EQ(t.styleAt(0).color, 0xFF0000u);
    EXPECT_EQ(t.styleAt(0).size, 30);
    EXPECT_FALSE(t.styleAt(0).bold);
    EXPECT_TRUE(t.styleAt(1).bold);
    EXPECT_FALSE(t.styleAt(1).italic);
    EXPECT_TRUE(t.styleAt(2).bold);
    EXPECT_TRUE(t.styleAt(2).italic);
    EXPECT_EQ(t.styleAt(2).color, 0xFF0000u);
    // After </font> the last character is back to the plain base style.
    EXPECT_EQ(t.styleAt(3), base());
}

// Guards against a closing tag leaving inner styles open when tags are crossed.
TEST(HtmlText, ACrossedClosingTagClosesEverythingOpenedInside) {
    // </b> also closes the <i> opened inside it, so c is plain and the later </i> closes nothing.
    const StyledText t = parseHtml("<b>a<i>b</b>c</i>", base());
    ASSERT_EQ(encodeUtf8(t.text()), "abc");
    EXPECT_TRUE(t.styleAt(1).bold && t.styleAt(1).italic);
    EXPECT_EQ(t.styleAt(2), base());
}

TEST(HtmlText, UnclosedTagsLastToTheEnd) {
    const StyledText t = parseHtml("<b>open <i>still", base());
    EXPECT_TRUE(t.styleAt(0).bold);
    EXPECT_FALSE(t.styleAt(0).italic);
    // Index 9 is the last l of "still", inside both unclosed tags.
    EXPECT_TRUE(t.styleAt(9).bold && t.styleAt(9).italic);
}

TEST(HtmlText, FontAttributesAreReadInAnyCaseAndBadValuesIgnored) {
    TextStyle expected = base();
    expected.font = "DejaVu Serif";
    expected.size = 24;
    expected.color = 0x00FF00;
    // Attribute names and values ignore case, and SIZE="+4" is relative: 20 + 4 = 24.
    EXPECT_EQ(parseHtml("<FONT FACE=\"DejaVu Serif\" SIZE=\"+4\" COLOR='#00ff00'>x</FONT>", base()).styleAt(0),
              expected);
    // Values may be unquoted, and the short #0f0 widens to 0x00FF00.
    EXPECT_EQ(parseHtml("<font size=16 color=#0f0>x</font>", base()).styleAt(0).color, 0x00FF00u);
    EXPECT_EQ(parseHtml("<font size=16>x</font>", base()).styleAt(0).size, 16);
    // A minus size is relative as well: 20 - 5 = 15.
    EXPECT_EQ(parseHtml("<font size=\"-5\">x</font>", base()).styleAt(0).size, 15);
    // Values that do not parse, including an empty face, leave the style as it was.
    EXPECT_EQ(parseHtml("<font size=\"huge\" color=\"red\" face=\"\">x</font>", base()).styleAt(0), base());
    // Sizes above the maximum are clamped rather than rejected.
    EXPECT_EQ(parseHtml("<font size=\"99999\">x</font>", base()).styleAt(0).size, platform::text::kMaxFontSize);
}

TEST(HtmlText, ParagraphAlignmentGoesToTheParagraphsFirstCharacter) {
    // Indices 0, 4 and 8 are the first character of each paragraph; an unknown align value gives
    // Left.
    const StyledText t = parseHtml("<p align=\"center\">one</p><p align=\"RIGHT\">two</p><p align=\"x\">3</p>", base());
    ASSERT_EQ(encodeUtf8(t.text()), "one\ntwo\n3");
    EXPECT_EQ(t.styleAt(0).align, Align::Center);
    EXPECT_EQ(t.styleAt(4).align, Align::Right);
    EXPECT_EQ(t.styleAt(8).align, Align::Left);
}

TEST(HtmlText, UnderlineTagUnderlines) {
    const StyledText t = parseHtml("a<u>b</u>", base());
    EXPECT_FALSE(t.styleAt(0).underline);
    EXPECT_TRUE(t.styleAt(1).underline);
}

// Guards against writing HTML that reads back differently (lost breaks, escaped text, styles).
TEST(HtmlText, WrittenHtmlReadsBackToTheSameText) {
    // The text mixes characters HTML must escape with non-ASCII letters, a fractional size, letter
    // spacing and kerning off, so toHtml has to carry each of them.
    StyledText t(decodeUtf8("Tom & <Jerry>\n"), base());
    TextStyle red = base();
    red.color = 0xFF0000;
    red.bold = true;
    red.underline = true;
    red.align = Align::Center;
    t.append(decodeUtf8("second \xC3\xA9t\xC3\xA9 \"quoted\""), red);
    TextStyle serif = base();
    serif.font = "DejaVu Serif";
    serif.italic = true;
    serif.size = 31.5;
    serif.letterSpacing = 2;
    serif.kerning = false;
    t.append(U"\ntail\n", serif);

    const StyledText back = parseHtml(toHtml(t, base()), base());
    EXPECT_EQ(encodeUtf8(back.text()), encodeUtf8(t.text()));
    for (std::size_t i = 0; i < t.length(); ++i) {
        if (t.text()[i] == U'\n') continue; // a break takes the look of the text before it
        EXPECT_EQ(back.styleAt(i), t.styleAt(i)) << "at character " << i;
    }
    // Empty text must write HTML that reads back as empty.
    EXPECT_EQ(parseHtml(toHtml(StyledText(), base()), base()).length(), 0u);
}

} // namespace
