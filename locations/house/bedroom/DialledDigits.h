#pragma once
#include <cstddef>
#include <deque>
#include <vector>

// The telephone's memory of what was dialled: the last six digits, oldest first. A number matches
// when the last digits dialled equal it, compared from the end; where the memory is shorter than
// the number, the missing digits count as 0.
class DialledDigits {
public:
    static constexpr std::size_t kKept = 6;

    // Appends the digit and forgets the oldest beyond six.
    void add(int digit);
    void clear() { m_aDialled.clear(); }
    bool endsWith(const std::vector<int>& number) const;

    const std::deque<int>& digits() const { return m_aDialled; }

private:
    std::deque<int> m_aDialled;
};
