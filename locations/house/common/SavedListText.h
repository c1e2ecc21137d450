#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The comma-separated progress texts the puzzles keep between visits ("safecombo", "puzzlebox",
// "booksorder"). They come from a save file, so every entry is read strictly.
class SavedListText {
public:
    // Split at every ",", keeping empty entries: "" is one empty entry, "a,,b" three.
    static std::vector<std::string> split(std::string_view text);
    static std::string join(const std::vector<std::string>& entries);
    // Only plain decimal digits (no sign, blank or fraction) within minimum..maximum.
    static std::optional<int> parseCount(std::string_view entry, int minimum, int maximum);
};
