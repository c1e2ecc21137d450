// Pixel rounding, colour texts and the printf-style formatter of the diagnostic texts.
#include "SwfTestFiles.h"

#include "swf/utils/ColorUtils.h"
#include "swf/utils/NumberUtils.h"
#include "swf/utils/StringUtils.h"

#include <gtest/gtest.h>

using swfnew::utils::ColorUtils;
using swfnew::utils::NumberUtils;
using swfnew::utils::StringUtils;

TEST(SwfUtils, RoundsPixelsToHundredthsWithHalvesUp) {
    EXPECT_DOUBLE_EQ(NumberUtils::roundPixels20(0.125), 0.13);
    EXPECT_DOUBLE_EQ(NumberUtils::roundPixels20(-0.125), -0.12);
    EXPECT_DOUBLE_EQ(NumberUtils::roundPixels20(2011 / 20.0), 100.55);
}

TEST(SwfUtils, SplitsAndWritesColours) {
    // In 0x80FF0000 the top byte 0x80 is alpha, 128/255 as a fraction; rgb keeps the low 24 bits,
    // and the string forms put that alpha in hex after or before the colour.
    EXPECT_EQ(ColorUtils::rgb(0x80FF0000u), 0xFF0000u);
    EXPECT_DOUBLE_EQ(ColorUtils::alpha(0x80FF0000u), 128.0 / 255.0);
    EXPECT_EQ(ColorUtils::rgbToString(0x80FF0000u), "#ff0000");
    EXPECT_EQ(ColorUtils::rgbaToString(0x80FF0000u), "#ff0000(80)");
    EXPECT_EQ(ColorUtils::argbToString(0x80FF0000u), "#(80)ff0000");
}

TEST(SwfUtils, FormatsIndexedAndSequentialPlaceholders) {
    EXPECT_EQ(StringUtils::printf("%2$s %1$s", {"a", "b"}), "b a");
    EXPECT_EQ(StringUtils::printf("100%%", {}), "100%");
    // Traced: %-4d pads 7 on the right to four places, %04x gives 255 as 00ff, %+.2f signs 1.5 as
    // +1.50, and %*d takes 3 as its width before printing 9.
    EXPECT_EQ(StringUtils::printf("[%-4d|%04x|%+.2f|%*d]", {int64_t(7), int64_t(255), 1.5, int64_t(3), int64_t(9)}),
              "[7   |00ff|+1.50|  9]");
    EXPECT_EQ(StringUtils::repeat(3, "ab"), "ababab");
    EXPECT_EQ(StringUtils::repeat(0), "");
}

TEST(SwfUtils, StopsAtAMalformedFormatWithItsTrace) {
    struct Case {
        const char* format;
        std::vector<StringUtils::Value> values;
        const char* text;
        const char* trace;
    };
    // Each case keeps the text formatted before the bad placeholder; mixing indexed and sequential
    // placeholders, in either order, stops the output at the switch.
    const Case cases[] = {
        {"%1$s then %s", {"a"}, "a then ", "ERR: indexed placeholder expected"},
        {"%s then %1$s", {"a"}, "a then ", "ERR: non-indexed placeholder expected"},
        {"x%q", {int64_t(1)}, "x", "ERR unknown type: q"},
        {"x%s%s", {"a"}, "xa", "ERR value index out of bounds (2)"},
        {"x%l", {}, "x", "ERR eof after length"},
        {"%*d", {"w", int64_t(1)}, "", "ERR NaN while parsing width"},
        {"%.*d", {}, "", "ERR index out of bounds while parsing precision"},
    };
    for (const auto& c : cases) {
        swftest::TraceCapture traces;
        EXPECT_EQ(StringUtils::printf(c.format, c.values), c.text) << c.format;
        EXPECT_TRUE(traces.contains(c.trace)) << c.format;
    }
}
