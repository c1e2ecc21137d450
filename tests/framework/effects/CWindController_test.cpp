/*
 * Checks that the sway rotation is three weighted sines within bounds, that a controller drives
 * its clip from a random starting count and stops when destroyed, and that a null object never
 * advances.
 */
#include "framework/effects/CWindController.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class WindControllerTest : public EffectsTest {};

TEST_F(WindControllerTest, RotationIsTheSumOfThreeSlowSines) {
    struct Case {
        int n;
        double degrees;
    };
    // Expected degrees are the three terms scaled by k = 6 / 5.6; at n = 0 every sine is 0, so
    // (0.3 + 2 + 1) * k = 3.3 * k ≈ 3.5357, the absolute value checked below.
    const double k = 6 / 5.6;
    for (const Case& c :
         {Case{0, 3.3 * k}, Case{10, ((std::sin(1.5) + 1) * 0.3 + (std::sin(0.18) + 1) * 2 + std::sin(0.6) + 1) * k},
          Case{100, ((std::sin(15.0) + 1) * 0.3 + (std::sin(1.8) + 1) * 2 + std::sin(6.0) + 1) * k}}) {
        EXPECT_NEAR(CWindController::rotationAt(c.n), c.degrees, 1e-9) << c.n;
    }
    EXPECT_NEAR(CWindController::rotationAt(0), 3.5357, 1e-4);
    double lo = 10, hi = -10;
    for (int n = 0; n < 200000; ++n) {
        lo = std::min(lo, CWindController::rotationAt(n));
        hi = std::max(hi, CWindController::rotationAt(n));
    }
    // Each term is a weight times (sine + 1), so none can go below zero.
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 3.6 * 6 / 5.6 * 2 + 1e-9);
    EXPECT_GT(hi, 6.8); // the three peaks never quite meet on whole counts
}

TEST_F(WindControllerTest, EachReedStartsAtARandomCountAndSwaysEveryFrame) {
    auto reed = flash::display::create<flash::display::MovieClip>();
    fixRandom(0.5);
    auto wind = corecode::create<CWindController>(reed);
    // With every draw fixed at 0.5, the starting count is 25.
    EXPECT_EQ(wind->m_updateCount, 25);
    frames(2);
    // One or two passes, as the callback joins in the pass after its registration.
    const int ran = wind->m_updateCount - 25;
    ASSERT_GE(ran, 1);
    // The clip holds the rotation of the last count used, one before the current count.
    EXPECT_NEAR(reed->rotation(), CWindController::rotationAt(25 + ran - 1), 1e-9);

    // The second call must be harmless; afterwards the object is dropped, the rotation freezes and
    // the timer holds no callback under that name.
    wind->destructor();
    wind->destructor();
    EXPECT_FALSE(wind->m_pObject);
    const double r = reed->rotation();
    frames(5);
    EXPECT_EQ(reed->rotation(), r);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CWindController"), 0);
}

TEST_F(WindControllerTest, WithoutAnObjectNothingHappens) {
    auto wind = corecode::create<CWindController>(nullptr);
    const int n = wind->m_updateCount;
    frames(3);
    EXPECT_EQ(wind->m_updateCount, n);
    wind->destructor();
}

} // namespace
