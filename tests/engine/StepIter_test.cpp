/*
 * Checks an iterator over a half-open integer range walked by a signed step, which refuses a step
 * of zero.
 */
#include "engine/StepIter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects every value the iterator yields, in order.
std::vector<int> walk(int start, int end, int step) {
    std::vector<int> out;
    StepIter it(start, end, step);
    while (it.hasNext()) out.push_back(it.next());
    return out;
}

TEST(StepIterTest, WalksUpOrDownAndNeverReachesTheEnd) {
    EXPECT_EQ(walk(0, 9, 3), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(walk(5, 0, -2), (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(walk(0, 3, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(walk(4, 4, 1).empty());
    // A step pointing away from the end yields nothing.
    EXPECT_TRUE(walk(4, 9, -1).empty());
}

TEST(StepIterTest, AStepOfZeroIsRefused) {
    try {
        StepIter it(0, 5, 0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Must step over the range");
    }
}

} // namespace
