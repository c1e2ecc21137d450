/*
 * Reads and writes comma-separated entry lists: join undoes split, and parseCount turns one entry
 * into a bounded count or nothing.
 */
#include "locations/house/common/SavedListText.h"

std::vector<std::string> SavedListText::split(std::string_view text) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // The last entry runs to the end of the text, so a trailing comma yields a final empty
        // entry.
        if (comma == std::string_view::npos) {
            entries.emplace_back(text.substr(start));
            return entries;
        }
        entries.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string SavedListText::join(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += ',';
        text += entries[i];
    }
    return text;
}

std::optional<int> SavedListText::parseCount(std::string_view entry, int minimum, int maximum) {
    // A few digits are plenty for these lists; more is not a count we wrote.
    if (entry.empty() || entry.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : entry) {
        if (c < '0' || c > '9') return std::nullopt;
        // At most four digits get here, so value stays at or below 9999 and cannot overflow.
        value = value * 10 + (c - '0');
    }
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}
