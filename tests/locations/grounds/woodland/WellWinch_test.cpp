// The well's winch apart from any clip: what each wheel frame does to the chain, what a press
// does, when the bucket comes off, and where it lands in the tunnel.
#include "locations/grounds/woodland/WellWinch.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WellWinch, EachWheelFrameWindsTheChainOrRestsAtAStop) {
    using P = WellWinch::Phase;
    struct Case {
        int frame;
        P phase;
        double dx, dy;
        std::optional<std::string> pressLabel;
    };
    const Case cases[] = {
        {1, P::WindingUp, -0.8, -8, std::nullopt},
        {80, P::WindingUp, -0.8, -8, std::nullopt},
        {81, P::AtTop, 0, 0, "down"},
        {101, P::AtTop, 0, 0, "down"},
        {102, P::WindingDown, 0.8, 8, std::nullopt},
        {181, P::WindingDown, 0.8, 8, std::nullopt},
        {182, P::AtBottom, 0, 0, "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(WellWinch::phase(c.frame), c.phase);
        EXPECT_EQ(WellWinch::winding(c.frame), c.dy != 0);
        const WellWinch::Step step = WellWinch::chainStep(c.frame);
        EXPECT_DOUBLE_EQ(step.dx, c.dx);
        EXPECT_DOUBLE_EQ(step.dy, c.dy);
        EXPECT_EQ(WellWinch::pressLabel(c.frame), c.pressLabel);
    }
}

// Wound all the way down and up again the chain is back where it started: the two runs are the
// same length.
TEST(WellWinch, AWholeTurnOfTheWheelBringsTheChainBackToItsStart) {
    double x = 0, y = 0, lowest = 0;
    for (int f = WellWinch::kStopUp; f <= WellWinch::kStopDown; ++f) {
        x += WellWinch::chainStep(f).dx;
        y += WellWinch::chainStep(f).dy;
    }
    lowest = y;
    for (int f = 1; f < WellWinch::kStopUp; ++f) {
        x += WellWinch::chainStep(f).dx;
        y += WellWinch::chainStep(f).dy;
    }
    EXPECT_DOUBLE_EQ(lowest, 640);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
}

TEST(WellWinch, TheBucketComesOffOnlyExactlyAtTheBottomStop) {
    struct Case {
        int wheel, chain;
        bool falls;
    };
    const Case cases[] = {
        {182, 2, true}, {181, 2, false}, {1, 2, false}, {81, 2, false}, {182, 1, false}, // no bucket hung
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wheel " << c.wheel << ", chain " << c.chain);
        EXPECT_EQ(WellWinch::bucketFalls(c.wheel, c.chain), c.falls);
    }
}

TEST(WellWinch, TheFallenBucketLandsOnOneOfTheTunnelsThreeSpots) {
    struct Case {
        double random;
        int spot;
    };
    const Case cases[] = {
        {0.0001, 2},
        {0.3, 2},
        {0.34, 3},
        {0.66, 3},
        {0.67, 4},
        {0.9999, 4},
        // Outside the generator's open range: still a real spot, never the tunnel's empty frame.
        {0, 2},
        {1, 4},
        {std::numeric_limits<double>::quiet_NaN(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        EXPECT_EQ(WellWinch::tunnelSpot(c.random), c.spot);
    }
}
