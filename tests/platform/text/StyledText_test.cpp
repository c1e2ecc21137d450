/*
 * Tests how styled text keeps its style runs while text is replaced, styles are edited and
 * paragraph ranges are computed. After each edit, expectWellFormed checks the run invariant.
 */
#include "platform/text/StyledText.h"

#include <gtest/gtest.h>

namespace {

using platform::text::StyledText;
using platform::text::StyleRun;
using platform::text::TextStyle;

TextStyle colored(std::uint32_t c) {
    TextStyle s;
    s.color = c;
    return s;
}

// Checks the run invariant every edit must keep: sorted, contiguous, covering, neighbours differ.
void expectWellFormed(const StyledText& t) {
    // Each run must begin where the previous one ended, starting at 0; empty text with no runs
    // passes.
    std::size_t at = 0;
    for (std::size_t i = 0; i < t.runs().size(); ++i) {
        const StyleRun& r = t.runs()[i];
        EXPECT_EQ(r.begin, at);
        EXPECT_LT(r.begin, r.end);
        if (i > 0) {
            EXPECT_FALSE(t.runs()[i - 1].style == r.style);
        }
        at = r.end;
    }
    EXPECT_EQ(at, t.length());
}

TEST(StyledText, ReplacingInsideARunSplitsItAroundTheNewText) {
    StyledText t(U"hello world", colored(1));
    t.replace(6, 11, U"there", colored(2));
    EXPECT_EQ(t.text(), U"hello there");
    expectWellFormed(t);
    ASSERT_EQ(t.runs().size(), 2u);
    // Deleting "ll" with an empty insertion leaves no run of style 3: the space at 3 keeps style 1
    // and the 't' at 4 keeps style 2.
    t.replace(2, 4, U"", colored(3));
    EXPECT_EQ(t.text(), U"heo there");
    EXPECT_EQ(t.styleAt(3).color, 1u);
    EXPECT_EQ(t.styleAt(4).color, 2u);
    expectWellFormed(t);
}

TEST(StyledText, ReplaceClampsIndicesPastTheEnd) {
    StyledText t(U"abc", colored(1));
    // Indices past the end clamp to 3, so "d" is appended, and its equal style merges into the
    // single run.
    t.replace(10, 20, U"d", colored(1));
    EXPECT_EQ(t.text(), U"abcd");
    ASSERT_EQ(t.runs().size(), 1u);
    t.replace(2, 99, U"", colored(1));
    EXPECT_EQ(t.text(), U"ab");
    expectWellFormed(t);
}

TEST(StyledText, EditingStylesMergesRunsThatBecomeEqual) {
    StyledText t(U"abcdef", colored(1));
    t.editStyles(2, 4, [](TextStyle& s) { s.bold = true; });
    ASSERT_EQ(t.runs().size(), 3u);
    EXPECT_TRUE(t.styleAt(2).bold);
    EXPECT_FALSE(t.styleAt(4).bold);
    // Making the rest bold leaves all three runs equal, so they merge into one.
    t.editStyles(0, 6, [](TextStyle& s) { s.bold = true; });
    EXPECT_EQ(t.runs().size(), 1u);
    expectWellFormed(t);
}

TEST(StyledText, ParagraphRangeCoversWholeParagraphsWithTheirBreaks) {
    const StyledText t(U"one\ntwo\nthree", colored(1));
    using Range = std::pair<std::size_t, std::size_t>;
    // In "one\ntwo\nthree" the breaks sit at 3 and 7. A range grows to whole paragraphs including
    // their break, but an end at 8, the start of the third paragraph, does not pull that paragraph
    // in.
    EXPECT_EQ(t.paragraphRange(1, 2), (Range{0, 4}));
    EXPECT_EQ(t.paragraphRange(5, 9), (Range{4, 13}));
    EXPECT_EQ(t.paragraphRange(4, 8), (Range{4, 8}));
    EXPECT_EQ(t.paragraphRange(13, 13), (Range{8, 13}));
}

} // namespace
