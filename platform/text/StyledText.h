#pragma once
#include "platform/text/TextStyle.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::text {

struct StyleRun {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last character
    TextStyle style;
    bool operator==(const StyleRun&) const = default;
};

// Text with a style per character, kept as contiguous runs. '\n' ends a paragraph;
// the line break character belongs to the paragraph it ends.
class StyledText {
public:
    StyledText() = default;
    StyledText(std::u32string text, const TextStyle& style);

    const std::u32string& text() const { return m_text; }
    std::size_t length() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    // Sorted, non-empty, covering the whole text; neighbours always differ.
    const std::vector<StyleRun>& runs() const { return m_runs; }
    // index must be below length().
    const TextStyle& styleAt(std::size_t index) const;

    void append(std::u32string_view text, const TextStyle& style);
    // Replaces [begin, end) by `text` in `style`; indices past the end are clamped.
    void replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextStyle& style);
    // Runs `edit` on the style of every character in [begin, end).
    void editStyles(std::size_t begin, std::size_t end, const std::function<void(TextStyle&)>& edit);
    // The smallest range of whole paragraphs covering [begin, end).
    std::pair<std::size_t, std::size_t> paragraphRange(std::size_t begin, std::size_t end) const;

    bool operator==(const StyledText&) const = default;

private:
    // Splits the run containing `index` so that a run starts there.
    void splitAt(std::size_t index);
    void normalize();

    std::u32string m_text;
    std::vector<StyleRun> m_runs;
};

} // namespace platform::text
