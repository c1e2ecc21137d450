// The telephone's memory of the digits dialled, and how a number is matched against it.
#include "locations/house/bedroom/DialledDigits.h"

#include <gtest/gtest.h>

#include <vector>

// Seven digits go in and only the last six stay, oldest first, with the leading 1 dropped; clear
// leaves none.
TEST(DialledDigits, KeepsTheLastSixDigitsOldestFirst) {
    DialledDigits dialled;
    for (const int digit : {1, 5, 5, 5, 7, 9, 1}) dialled.add(digit);
    EXPECT_EQ(std::vector<int>(dialled.digits().begin(), dialled.digits().end()), (std::vector<int>{5, 5, 5, 7, 9, 1}));
    dialled.clear();
    EXPECT_TRUE(dialled.digits().empty());
}

// endsWith lines the number up with the end of what was dialled. Dialled digits before it are
// ignored, as {4,9,9,9} ends with {9,9,9}. Places of the number with nothing dialled must be 0, so
// {2,3} matches {0,2,3} but not {1,2,3}, and nothing dialled matches {0}.
TEST(DialledDigits, ANumberMatchesTheLastDigitsFromTheEndWithMissingOnesCountingAsZero) {
    const struct {
        std::vector<int> dialled;
        std::vector<int> number;
        bool matches;
    } cases[] = {
        {{1, 5, 5, 5, 7, 9, 1}, {5, 5, 5, 7, 9, 1}, true},
        {{5, 5, 5, 7, 9}, {5, 5, 5, 7, 9, 1}, false},
        {{4, 9, 9, 9}, {9, 9, 9}, true},
        {{9, 9, 9, 4}, {9, 9, 9}, false},
        {{9, 9}, {9, 9, 9}, false},
        {{2, 3}, {0, 2, 3}, true}, // the missing first digit counts as 0
        {{2, 3}, {1, 2, 3}, false},
        {{}, {0}, true},
        {{}, {9, 1, 1}, false},
        {{3, 9, 2, 4, 6, 0}, {3, 9, 2, 4, 6, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.dialled) + " against " + ::testing::PrintToString(c.number));
        DialledDigits dialled;
        for (const int digit : c.dialled) dialled.add(digit);
        EXPECT_EQ(dialled.endsWith(c.number), c.matches);
    }
}
