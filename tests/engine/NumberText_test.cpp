/*
 * Checks reading integers and floating-point numbers from the start of a text, stopping at the
 * first character that cannot continue the number.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

namespace {

TEST(NumberText, IntegersAreReadFromThePrefix) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Out-of-range integers clamp to the int limits, and "0xg" reads only its 0. Text with no
    // leading digits, such as "-", gives no value at all.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"  -7", -7},
        {"+3", 3},
        {"12px", 12},
        {"0x1F", 31},
        {"0xg", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"3.9", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(corecode::NumberText::parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, NumbersAreReadFromThePrefixOrAreNotANumber) {
    struct Case {
        const char* text;
        double value;
    };
    // "7e" reads as 7 with the dangling exponent ignored, and 1e-400 underflows to zero.
    const Case cases[] = {
        {"0.5", 0.5}, {" -2.25x", -2.25}, {"+1e3", 1000}, {".5", 0.5}, {"5.", 5}, {"7e", 7}, {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(corecode::NumberText::parseFloat(c.text), c.value) << c.text;
    // With no digit before it, "e5" has no number to carry an exponent, so it is NaN like "." and
    // "-".
    for (const char* bad : {"", "abc", ".", "-", "e5"})
        EXPECT_TRUE(std::isnan(corecode::NumberText::parseFloat(bad))) << bad;
    // Overflow gives infinity rather than NaN.
    EXPECT_TRUE(std::isinf(corecode::NumberText::parseFloat("1e999")));
}

} // namespace
