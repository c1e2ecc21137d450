// Where the hint dialog puts its header, text and picture, worked out from text sizes given by a
// fixed-metric measurer (every character 20 px wide, every line 50 px high, words wrapped).
#include "framework/dialogs/HintLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Measured {
    double width = 0, height = 0;
};

// The field a text gets at this wrapping width: its lines as wide as the widest, 50 px each, plus
// the 2 px gutter on every side that a text field keeps.
Measured measure(const std::string& text, double wrapWidth) {
    constexpr double kChar = 20, kLine = 50, kGutter = 4;
    std::istringstream words(text);
    std::string word;
    double line = 0, widest = 0;
    int lines = 1;
    while (words >> word) {
        const double w = static_cast<double>(word.size()) * kChar;
        const double next = line == 0 ? w : line + kChar + w;
        if (line > 0 && next > wrapWidth - kGutter) {
            ++lines;
            line = w;
        } else {
            line = next;
        }
        widest = std::max(widest, line);
    }
    return {std::min(widest + kGutter, wrapWidth), lines * kLine + kGutter};
}

HintLayout::Sizes sizes(double clipW, double clipH, const std::string& text, double imageW = 0, double imageH = 0) {
    HintLayout::Sizes s;
    s.clipWidth = clipW;
    s.clipHeight = clipH;
    const Measured header = measure("Hint", 1e9);
    s.headerWidth = header.width;
    s.headerHeight = header.height;
    s.hasImage = imageW > 0;
    s.longImage = s.hasImage && HintLayout::isLong(imageW, imageH);
    s.imageWidth = imageW;
    s.imageHeight = imageH;
    const double wrap = HintLayout::textWidthFor(clipW, s.longImage, imageW);
    // A text beside a tall picture keeps its full width (auto-size from the left); elsewhere the
    // field fits its text (auto-size from the centre).
    const Measured body = measure(text, wrap);
    s.textWidth = s.longImage ? wrap : body.width;
    s.textHeight = body.height;
    return s;
}

TEST(HintLayout, ATallPictureIsHigherThan300AndHigherThanWideByMoreThan100) {
    EXPECT_TRUE(HintLayout::isLong(180, 380));
    EXPECT_FALSE(HintLayout::isLong(200, 300)); // not above 300
    EXPECT_FALSE(HintLayout::isLong(250, 350)); // only 100 higher than wide
    EXPECT_TRUE(HintLayout::isLong(249, 350));
    EXPECT_EQ(HintLayout::textWidthFor(800, false, 180), 740);
    EXPECT_EQ(HintLayout::textWidthFor(800, true, 180), 540);
}

TEST(HintLayout, HeaderTextAndPictureGoWhereTheBordersPutThem) {
    // "Hint": 4 x 20 + 4 = 84 wide, 54 high; so the header sits at floor(400 - 42) = 358, y 8.
    const std::string oneLine = "Try the door.";                                    // 13 chars: 264 x 54
    const std::string twoLines = std::string(30, 'a') + " " + std::string(30, 'b'); // two lines: 604 x 104
    struct Case {
        const char* what;
        HintLayout::Sizes in;
        HintLayout::Result out;
    };
    const Case cases[] = {
        // Text only, small clip: centred both ways; total = 54 + 80, y = floor(125 - 67) + 40.
        {"text only", sizes(800, 250, oneLine), {358, 8, 268, 98, 0, 0, 0, 0}},
        // A wide picture under the text: the text starts at floor(20 + 54 + 40) = 114; the room
        // left is floor(450 - (80 + 114 + 104)) = 152 high, so 480 x 240 shrinks to 304 x 152,
        // centred, at floor(76 - 76 + 114 + 104 + 40) - 10.
        {"wide picture", sizes(800, 450, twoLines, 480, 240), {358, 8, 98, 114, 248, 248, 304, 152}},
        // Wider than the room (720): first to the room's width, then to its height.
        {"very wide picture", sizes(800, 450, oneLine, 1440, 200), {358, 8, 268, 114, 40, 249, 720, 100}},
        // A small picture keeps its size.
        {"small picture", sizes(800, 450, oneLine, 100, 50), {358, 8, 268, 114, 350, 274, 100, 50}},
        // A tall picture beside the text: the text is 800 - 80 - 180 = 540 wide, centred in what
        // the picture leaves, + 4; the picture at the left border, centred vertically.
        {"tall picture", sizes(800, 450, twoLines, 180, 380), {358, 8, 244, 114, 40, 35, 180, 380}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HintLayout::Result r = HintLayout::place(c.in);
        EXPECT_DOUBLE_EQ(r.headerX, c.out.headerX);
        EXPECT_DOUBLE_EQ(r.headerY, c.out.headerY);
        EXPECT_DOUBLE_EQ(r.textX, c.out.textX);
        EXPECT_DOUBLE_EQ(r.textY, c.out.textY);
        EXPECT_DOUBLE_EQ(r.imageX, c.out.imageX);
        EXPECT_DOUBLE_EQ(r.imageY, c.out.imageY);
        EXPECT_DOUBLE_EQ(r.imageWidth, c.out.imageWidth);
        EXPECT_DOUBLE_EQ(r.imageHeight, c.out.imageHeight);
    }
}

// Regression: a text filling the dialog left no room, and the picture was scaled by a negative factor.
TEST(HintLayout, ATextThatFillsTheDialogLeavesThePictureTinyNeverNegative) {
    std::string longText;
    for (int i = 0; i < 120; ++i) longText += "word ";
    const HintLayout::Result r = HintLayout::place(sizes(800, 450, longText, 480, 240));
    EXPECT_GT(r.imageWidth, 0);
    EXPECT_DOUBLE_EQ(r.imageHeight, 1);
}

} // namespace
