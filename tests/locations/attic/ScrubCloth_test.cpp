// The path of the cloth scrubbing the attic painting: a fast small circle on a slow big one.
#include "locations/house/attic/ScrubCloth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(ScrubCloth, TheClothCirclesFastOnACircleThatCirclesSlowly) {
    const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180; };
    struct Case {
        int steps;
        double small; // the fast angle after the steps
        double big;
    };
    // The fast angle passes 360 on the 19th step and starts again at 0.
    const std::vector<Case> cases{{1, 20, 4}, {2, 40, 8}, {18, 360, 72}, {19, 0, 76}, {20, 20, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        ScrubCloth cloth(300, 200);
        ScrubCloth::Point p;
        for (int i = 0; i < c.steps; ++i) p = cloth.update();
        EXPECT_DOUBLE_EQ(cloth.m_nAngleSmall, c.small);
        EXPECT_DOUBLE_EQ(cloth.m_nAngleBig, c.big);
        EXPECT_NEAR(p.x, 300 + 50 * std::cos(rad(c.small)) + 120 * std::cos(rad(c.big)), 1e-9);
        EXPECT_NEAR(p.y, 200 + 50 * std::sin(rad(c.small)) + 120 * std::sin(rad(c.big)), 1e-9);
    }
}

TEST(ScrubCloth, ResettingPutsTheFastCircleBackAndLeavesTheSlowOne) {
    ScrubCloth cloth(0, 0);
    cloth.m_nRadSmall = 10;
    cloth.m_nRotSpeedSmall = 3;
    for (int i = 0; i < 5; ++i) cloth.update();
    cloth.resetRotVals();
    EXPECT_EQ(cloth.m_nAngleSmall, 0);
    EXPECT_EQ(cloth.m_nRadSmall, 50);
    EXPECT_EQ(cloth.m_nRotSpeedSmall, 20);
    EXPECT_EQ(cloth.m_nAngleBig, 20);
}
