/*
 * Keeps the last six dialled digits and checks whether a number matches the end of them.
 */
#include "locations/house/bedroom/DialledDigits.h"

void DialledDigits::add(int digit) {
    m_aDialled.push_back(digit);
    while (m_aDialled.size() > kKept) m_aDialled.pop_front();
}

bool DialledDigits::endsWith(const std::vector<int>& number) const {
    for (std::size_t i = 1; i <= number.size(); ++i) {
        // For example, with memory {4,2} and number {0,4,2}: i=1 compares 2 with 2, i=2 compares 4
        // with 4, and i=3 reads 0 for the missing digit, so the number matches.
        const int dialled = i <= m_aDialled.size() ? m_aDialled[m_aDialled.size() - i] : 0;
        if (dialled != number[number.size() - i]) return false;
    }
    return true;
}
