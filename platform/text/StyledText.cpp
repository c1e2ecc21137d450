/*
 * Stores the characters in m_text and their styles as runs sorted by position. append either grows
 * the last run or adds a new one. replace and editStyles first call splitAt at both ends of the
 * range, so every run lies wholly inside or wholly outside it; they then rework the runs and call
 * normalize, which drops empty runs and merges touching runs of equal style. styleAt finds a run
 * by binary search, so it relies on the runs staying sorted and contiguous.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

namespace platform::text {

// Empty text gets no run, since runs must be non-empty.
StyledText::StyledText(std::u32string text, const TextStyle& style) : m_text(std::move(text)) {
    if (!m_text.empty()) m_runs.push_back({0, m_text.size(), style});
}

const TextStyle& StyledText::styleAt(std::size_t index) const {
    // Finds the first run whose end is past index, which is the run holding that index: with runs
    // [0,3) and [3,5), index 3 gives [3,5). An index at or past the length falls back to the last
    // run.
    auto it = std::upper_bound(m_runs.begin(), m_runs.end(), index,
                               [](std::size_t i, const StyleRun& r) { return i < r.end; });
    if (it == m_runs.end()) return m_runs.back().style;
    return it->style;
}

void StyledText::append(std::u32string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Parsers append a character at a time; extending the last run keeps that linear.
    const std::size_t begin = m_text.size();
    m_text.append(text);
    if (!m_runs.empty() && m_runs.back().style == style) {
        m_runs.back().end = m_text.size();
    } else {
        m_runs.push_back({begin, m_text.size(), style});
    }
}

void StyledText::splitAt(std::size_t index) {
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        StyleRun& r = m_runs[i];
        if (index > r.begin && index < r.end) {
            StyleRun tail{index, r.end, r.style};
            r.end = index;
            m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return;
        }
    }
}

void StyledText::replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextStyle& style) {
    begin = std::min(begin, m_text.size());
    end = std::clamp(end, begin, m_text.size());
    splitAt(begin);
    splitAt(end);
    // Example: on "abcdef" in one run, replace(2, 4, "XYZ") splits the run into [0,2), [2,4) and
    // [4,6), and delta is 1. The loop keeps [0,2), inserts [2,5), drops [2,4) and shifts [4,6) to
    // [5,7).
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(end - begin);

    std::vector<StyleRun> runs;
    runs.reserve(m_runs.size() + 1);
    bool inserted = false;
    for (StyleRun& r : m_runs) {
        if (r.end <= begin) {
            runs.push_back(std::move(r));
            continue;
        }
        if (!inserted) {
            if (!text.empty()) runs.push_back({begin, begin + text.size(), style});
            inserted = true;
        }
        if (r.begin >= end) {
            r.begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.begin) + delta);
            r.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.end) + delta);
            runs.push_back(std::move(r));
        }
    }
    // Reached when every run ends at or before begin, as when inserting at the end or into empty
    // text.
    if (!inserted && !text.empty()) runs.push_back({begin, begin + text.size(), style});
    m_text.replace(begin, end - begin, text);
    m_runs = std::move(runs);
    normalize();
}

void StyledText::editStyles(std::size_t begin, std::size_t end, const std::function<void(TextStyle&)>& edit) {
    begin = std::min(begin, m_text.size());
    end = std::clamp(end, begin, m_text.size());
    if (begin == end) return;
    splitAt(begin);
    splitAt(end);
    for (StyleRun& r : m_runs) {
        if (r.begin >= begin && r.end <= end) edit(r.style);
    }
    normalize();
}

std::pair<std::size_t, std::size_t> StyledText::paragraphRange(std::size_t begin, std::size_t end) const {
    begin = std::min(begin, m_text.size());
    end = std::clamp(end, begin, m_text.size());
    // Example: in "ab\ncd", the range [1,2) widens to [0,3), which includes the line break.
    std::size_t b = begin;
    while (b > 0 && m_text[b - 1] != U'\n') --b;
    std::size_t e = end;
    // A range that ends right after a line break still belongs to that paragraph only.
    if (e > b && e <= m_text.size() && m_text[e - 1] == U'\n') return {b, e};
    while (e < m_text.size() && m_text[e] != U'\n') ++e;
    if (e < m_text.size()) ++e; // the break belongs to its paragraph
    return {b, e};
}

void StyledText::normalize() {
    std::vector<StyleRun> out;
    out.reserve(m_runs.size());
    for (StyleRun& r : m_runs) {
        if (r.begin >= r.end) continue;
        if (!out.empty() && out.back().end == r.begin && out.back().style == r.style) {
            out.back().end = r.end;
        } else {
            out.push_back(std::move(r));
        }
    }
    m_runs = std::move(out);
}

} // namespace platform::text
