/*
 * Reads numbers from text leniently. Leading blanks are skipped and an optional sign is read.
 * Parsing stops at the first character that does not fit, so trailing text is ignored. parseInt
 * accepts decimal or 0x hexadecimal and clamps to the int range. parseFloat finds the longest
 * decimal prefix and converts it with std::from_chars.
 */
#include "engine/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace corecode {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

size_t skipBlanks(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && isBlank(t[i])) ++i;
    return i;
}

} // namespace

std::optional<int> NumberText::parseInt(std::string_view text) {
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    // The 0x prefix only switches to hex when a hex digit follows it. "0x" alone or "0xg" read as
    // 0 in decimal, stopping at the x.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0) {
        base = 16;
        i += 2;
    }
    std::int64_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? hexDigit(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (d < 0) break;
        any = true;
        if (value <= (std::int64_t{1} << 40)) value = value * base + d; // saturates well above the int range
    }
    if (!any) return std::nullopt;
    if (negative) value = -value;
    // For example, "99999999999" gives INT_MAX and "-99999999999" gives INT_MIN.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double NumberText::parseFloat(std::string_view text) {
    const size_t start = skipBlanks(text);
    size_t i = start;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    // Digits on either side of the point are enough: "5." and ".5" both count.
    bool any = i > digitsStart;
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) ++j;
        any = any || j > i + 1;
        i = j;
    }
    // With no digit before or after the point, as in "abc", "-" or ".", the result is NaN.
    if (!any) return std::numeric_limits<double>::quiet_NaN();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        const size_t expDigits = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        // An exponent without digits is left out, so "2e" and "2e+" both read as 2.
        if (j > expDigits) i = j;
    }
    std::string number(text.substr(start, i - start));
    // from_chars does not accept a leading plus sign, so it is dropped here.
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: infinity with the sign; too small: zero.
        const bool neg = !number.empty() && number[0] == '-';
        // A negative exponent marks an underflow. For example, "1e-400" gives 0 and "-1e-400"
        // gives -0, while "1e400" gives infinity.
        const bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        if (tiny) return neg ? -0.0 : 0.0;
        return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

} // namespace corecode
