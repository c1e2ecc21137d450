/*
 * Checks both angle helpers against worked cases. The app's CAngle gives the angle between two
 * points, the hypotenuse and wrapping into a turn. The engine's corecode::CAngle places a point by
 * angle and distance and finds where two lines cross.
 */
#include "engine/CAngle.h"
#include "engine/corecode/CAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

TEST(CAngleTest, CalcAngleMeasuresFromTheSecondPointCounterClockwiseInScreenTerms) {
    struct Case {
        double x1, y1, x2, y2;
        double expected;
    };
    // Each case is the first point relative to the second. Results run from 0 up to a full turn,
    // so (0,-10) reads 3π/2, not −π/2, and (15,15) seen from (5,5) is π/4.
    const Case cases[] = {
        {10, 0, 0, 0, 0}, {0, 10, 0, 0, PI / 2}, {0, -10, 0, 0, 3 * PI / 2}, {-10, 0, 0, 0, PI}, {15, 15, 5, 5, PI / 4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CAngle::CalcAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12) << c.x1 << "," << c.y1;
        // The true flag gives the same angle in degrees: the radian result times 180/π.
        EXPECT_NEAR(CAngle::CalcAngle(c.x1, c.y1, c.x2, c.y2, true), c.expected * 180 / PI, 1e-9);
    }
    // Two equal points have no direction and give NaN, not 0.
    EXPECT_TRUE(std::isnan(CAngle::CalcAngle(3, 3, 3, 3)));
    EXPECT_DOUBLE_EQ(CAngle::CalcHyp(0, 0, 3, 4), 5);
}

TEST(CAngleTest, NormalizeWrapsIntoTheFullAndTheHalfTurn) {
    struct Case {
        double in, full, half;
    };
    // Normalize wraps into [0, 360) and Normalize180 into (−180, 180]. So −180 and 540 both land
    // on +180, 190 becomes −170, and 720 becomes 0.
    const Case degrees[] = {{190, 190, -170}, {-180, 180, 180}, {540, 180, 180}, {-30, 330, -30}, {720, 0, 0}};
    for (const auto& c : degrees) {
        EXPECT_NEAR(CAngle::Normalize(c.in, true), c.full, 1e-12) << c.in;
        EXPECT_NEAR(CAngle::Normalize180(c.in, true), c.half, 1e-12) << c.in;
    }
    // Without the flag the angles are radians: −π/2 wraps up to 3π/2, and 3π/2 wraps back down to
    // −π/2.
    EXPECT_NEAR(CAngle::Normalize(-PI / 2), 3 * PI / 2, 1e-12);
    EXPECT_NEAR(CAngle::Normalize180(3 * PI / 2), -PI / 2, 1e-12);
}

TEST(CAngleTest, EngineSetAddsPointsFromAnglesAndLineCrossings) {
    // The angle is in degrees by default: 90° at distance 10 from (1,1) gives (1,11). The false
    // flag in the next call takes radians, so π at distance 2 gives x = −2.
    const auto p = corecode::CAngle::getPointFromAngle(90, 10, 1, 1);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 11, 1e-12);
    const auto q = corecode::CAngle::getPointFromAngle(PI, 2, 0, 0, false);
    EXPECT_NEAR(q.x, -2, 1e-12);

    using flash::geom::Point;
    const auto cross = corecode::CAngle::getLinesCrossPoint({0, 0}, {10, 10}, {0, 10}, {10, 0});
    ASSERT_TRUE(cross);
    EXPECT_NEAR(cross->x, 5, 1e-12);
    EXPECT_NEAR(cross->y, 5, 1e-12);
    // Parallel lines have no crossing and give no point.
    EXPECT_FALSE(corecode::CAngle::getLinesCrossPoint({0, 0}, {10, 0}, {0, 5}, {10, 5}));
    // The lines cross at (20, 20), beyond both segments: found only without the segment check.
    EXPECT_FALSE(corecode::CAngle::getLinesCrossPoint({0, 0}, {10, 10}, {40, 0}, {30, 10}));
    EXPECT_TRUE(corecode::CAngle::getLinesCrossPoint({0, 0}, {10, 10}, {40, 0}, {30, 10}, false));
    EXPECT_NEAR(corecode::CAngle::getDegreeFromRadian(corecode::CAngle::getRadianFromDegree(33)), 33, 1e-12);
}

} // namespace
