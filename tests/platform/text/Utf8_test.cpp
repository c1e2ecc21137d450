/*
 * Checks that decodeUtf8 turns one- to four-byte sequences into code points and each malformed
 * sequence into a single U+FFFD without consuming the next valid byte, and that encodeUtf8
 * reverses valid text.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, MalformedBytesDecodeToReplacementCharacters) {
    using platform::text::decodeUtf8;
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD"); // truncated
    EXPECT_EQ(decodeUtf8("\xC0\xAF"
                         "x"),
              U"\uFFFD"
              "x");                                   // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD"); // surrogate
    // The literal is split so that b is not read as part of the \x80 escape.
    EXPECT_EQ(decodeUtf8("\x80"
                         "b"),
              U"\uFFFD"
              "b"); // stray continuation
    EXPECT_EQ(platform::text::encodeUtf8(U"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
}

} // namespace
