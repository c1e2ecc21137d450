#pragma once
#include <optional>
#include <string_view>

namespace corecode {

// Number parsing for texts from data files, by prefix: leading blanks are skipped and the number
// ends at the first character that cannot continue it ("12px" is 12).
class NumberText {
public:
    // Decimal, or hexadecimal after "0x"; none when no digit starts the text. Clamped to the int range.
    static std::optional<int> parseInt(std::string_view text);
    // A decimal number with optional fraction and exponent; NaN when none starts the text.
    static double parseFloat(std::string_view text);
};

} // namespace corecode
