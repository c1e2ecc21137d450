#pragma once
#include <string>
#include <string_view>

namespace platform::text {

// Text fields work on code points; the rest of the program passes UTF-8.
// Malformed bytes decode to U+FFFD, so any byte string yields a drawable text.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

} // namespace platform::text
