#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace swfnew::utils {

// Text helpers for the engine's diagnostic texts.
class StringUtils {
public:
    using Value = std::variant<int64_t, double, std::string>;

    // printf-style formatting: %[index$][flags][width][.precision][length]conversion, with "*" widths
    // and precisions, indexed or sequential placeholders (never both in one format). A malformed format
    // traces what is wrong and returns the text formatted up to that point.
    static std::string printf(std::string_view format, const std::vector<Value>& values);
    static std::string printf(std::string_view format, std::initializer_list<Value> values) {
        return printf(format, std::vector<Value>(values));
    }

    // The text repeated count times; empty for a count below 1.
    static std::string repeat(int count, std::string_view text = " ");
};

} // namespace swfnew::utils
