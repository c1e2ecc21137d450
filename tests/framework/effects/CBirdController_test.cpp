#include "framework/effects/CBirdController.h"
#include "framework/effects/CFlyingBird.h"
#include "tests/framework/effects/TitleSkyTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

class BirdControllerTest : public TitleSkyTest {
protected:
    void TearDown() override {
        if (birds) birds->destructor();
        birds = nullptr;
        TitleSkyTest::TearDown();
    }
    void make() {
        birds = flash::display::create<CBirdController>();
        CG::root->addChild(birds);
    }
    std::shared_ptr<CBirdController> birds;
};

TEST_F(BirdControllerTest, OneBirdAtATimeAcrossTheWholeWidthInEightSeconds) {
    fixRandom(0); // every chance taken: c = 0, scale 0.4
    make();
    EXPECT_TRUE(birds->m_aItems.empty());
    // Flights are counted by the list going from empty to one bird, never by the birds' addresses:
    // an optimised allocator gives the next bird the address of the one that landed.
    int flights = 0;
    bool flying = false;
    int firstAt = -1;
    for (int f = 1; f <= 1500; ++f) {
        frame();
        ASSERT_LE(birds->m_aItems.size(), 1u) << "frame " << f;
        const bool wasFlying = std::exchange(flying, !birds->m_aItems.empty());
        if (!flying) continue;
        const auto& bird = *birds->m_aItems.front();
        if (!wasFlying) {
            ++flights;
            if (firstAt < 0) firstAt = f;
            ASSERT_TRUE(bird.m_pItemMC);
            EXPECT_DOUBLE_EQ(bird.m_pItemMC->x(), 0);
            EXPECT_DOUBLE_EQ(bird.m_pItemMC->y(), -50);
            EXPECT_DOUBLE_EQ(bird.m_pItemMC->scaleX(), 0.4);
            EXPECT_DOUBLE_EQ(bird.m_pItemMC->rotation(), 8);
        }
        if (f == firstAt + 240) {
            // Half way along its 8 seconds.
            EXPECT_NEAR(bird.m_pItemMC->x(), 750, 8);
            EXPECT_NEAR(bird.m_pItemMC->y(), -25, 1);
        }
    }
    EXPECT_NEAR(firstAt, 122, 2);
    // A flight takes 480 frames; the next one waits for the first to land.
    EXPECT_EQ(flights, 3);
}

TEST_F(BirdControllerTest, NoBirdUnlessTheOneInTwelveChanceComesUp) {
    fixRandom(1.0 / 12); // floor(1) = 1: the chance never comes up
    make();
    frames(1000);
    EXPECT_TRUE(birds->m_aItems.empty());
}

TEST_F(BirdControllerTest, TheDestructorStopsTheFlightAndTheCallbackOnce) {
    fixRandom(0);
    make();
    frames(200);
    ASSERT_EQ(birds->m_aItems.size(), 1u);
    const auto bird = birds->m_aItems.front();
    traces.clear();
    birds->destructor();
    birds->destructor();
    EXPECT_TRUE(tracedPart("CBirdController destructor"));
    EXPECT_EQ(
        std::ranges::count_if(
            traces, [](const std::string& l) { return l.find("CBirdController destructor") != std::string::npos; }),
        1);
    const double x = bird->m_pItemMC->x();
    frames(60);
    // Regression: the bird's tween kept flying it after its controller was gone.
    EXPECT_EQ(bird->m_pItemMC->x(), x);
    EXPECT_FALSE(bird->m_pTween);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CFlyingBirds"), 0);
}

} // namespace
