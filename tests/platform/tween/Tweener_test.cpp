/*
 * Tests Tweener, which animates named properties of display objects. tween(target, seconds,
 * {{property, end value}}, overwrite) returns a shared pointer to a Tween, configured by chained
 * ease, delay, onUpdate and onComplete calls. Tweens advance only when the Runtime advances time
 * and runs a frame, which frames() does in 1/60 s steps. The fixture resets the Runtime before
 * each test, then stops all tweens and resets it again afterwards, so no tween reaches the next
 * test.
 */
#include "platform/tween/Tweener.h"

#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using flash::system::Runtime;
using platform::tween::Easing;
using platform::tween::Tweener;

namespace {
class TweenerTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::instance().reset(); }
    void TearDown() override {
        Tweener::stopAll();
        Runtime::instance().reset();
    }
    // One frame of 1/60 s.
    void frames(int n, double ms = 1000.0 / 60) {
        for (int i = 0; i < n; ++i) {
            // Time is advanced before each frame runs, so a tween sees one step of the given
            // length per frame.
            Runtime::instance().advanceTime(ms);
            Runtime::instance().runFrame();
        }
    }
};
} // namespace

TEST(TweenerEasing, NamedCurvesHitTheirKnownValues) {
    struct Case {
        double (*f)(double);
        double k, v;
    };
    // Each case is a curve, an input and its expected value. For example, quadInOut(0.25) = 2 *
    // 0.25² = 0.125.
    const Case cases[] = {
        {Easing::linear, 0.3, 0.3},
        {Easing::quadIn, 0.5, 0.25},
        {Easing::quadOut, 0.5, 0.75},
        {Easing::expoIn, 0, 0},
        {Easing::expoOut, 1, 1},
        {Easing::quadInOut, 0.25, 0.125},
        {Easing::expoOut, 0.5, 1 - std::pow(2, -5)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.f(c.k), c.v, 1e-12) << c.k;
    // Elastic out with a small amplitude acts as amplitude 1 and overshoots past 1 early on.
    auto out = Easing::elasticOut(0.1, 0.4);
    // At t = 0.1 the decay term is 2^-1 and the phase shift is 0.1, a quarter of the 0.4 period.
    // The sine is therefore 0 and the value is exactly 1.
    EXPECT_NEAR(out(0.1), std::pow(2, -1) * std::sin((0.1 - 0.1) * 2 * M_PI / 0.4) + 1, 1e-12);
    EXPECT_GT(out(0.2), 1.0);
    EXPECT_EQ(out(1), 1);
    auto in = Easing::elasticIn(0.1, 0.4);
    // Elastic in is exactly 0 at the start, and elastic out exactly 1 at the end.
    EXPECT_EQ(in(0), 0);
    EXPECT_NEAR(in(1), 1, 1e-12);
}

TEST_F(TweenerTest, MovesAPropertyOverTimeAndCompletesOnce) {
    auto s = std::make_shared<flash::display::Sprite>();
    Runtime::instance().stage()->addChild(s);
    int completed = 0, updates = 0;
    // This is a 1 s tween of x and alpha, and the last argument turns overwrite off.
    Tweener::tween(s, 1.0, {{"x", 100}, {"alpha", 0}}, false)
        .get()
        ->ease(Easing::linear)
        .onComplete([&] { ++completed; })
        .onUpdate([&] { ++updates; });
    frames(30);
    // 30 frames are 0.5 s, halfway through the linear 1 s tween, so x is 50 and alpha 0.5.
    EXPECT_NEAR(s->x(), 50, 1e-6);
    EXPECT_NEAR(s->alpha(), 0.5, 1e-6);
    // 70 frames in all pass the 60-frame length, so the tween has ended on its exact end values.
    frames(40);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_TRUE(s->visible()); // fading out never hides the object by itself
    EXPECT_EQ(completed, 1);
    EXPECT_GE(updates, 60); // one per frame while running (float steps may need one more)
    EXPECT_LE(updates, 61);
    // A finished tween no longer counts as active.
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

// Guards against a reset leaving tweens of the earlier game running, or a second enter-frame
// listener on the same stage that would run every tween twice per frame.
TEST_F(TweenerTest, AResetStopsEveryTweenAndTheNextOnesRunOncePerFrame) {
    auto s = flash::display::create<flash::display::Sprite>();
    Runtime::instance().stage()->addChild(s);
    bool completed = false;
    Tweener::tween(s, 1, {{"x", 100}}, false)->ease(Easing::linear).onComplete([&] { completed = true; });
    frames(30);
    const double stoppedAt = s->x();
    // reset halts the tween where it is and never completes it.
    Tweener::reset();
    EXPECT_EQ(Tweener::activeCount(), 0u);
    frames(60);
    EXPECT_DOUBLE_EQ(s->x(), stoppedAt);
    EXPECT_FALSE(completed);

    int updates = 0;
    s->set_x(0);
    Tweener::tween(s, 1, {{"x", 100}}, false)->ease(Easing::linear).onUpdate([&] { ++updates; });
    frames(30);
    EXPECT_NEAR(s->x(), 50, 1e-6);
    // Exactly 30 updates in 30 frames means one update per frame, so only a single frame listener
    // drives the tweens.
    EXPECT_EQ(updates, 30);
}

TEST_F(TweenerTest, ADelayPostponesTheStartAndReadsTheStartValueThen) {
    auto s = std::make_shared<flash::display::Sprite>();
    // The tween waits 0.5 s, then moves for 0.5 s.
    Tweener::tween(s, 0.5, {{"x", 10}}, false)->ease(Easing::linear).delay(0.5);
    frames(15);    // 250 ms
    s->set_x(-10); // changed before the tween starts: the tween starts from here
    frames(15);
    // At 750 ms the tween is 0.25 s into its 0.5 s run, halfway from -10 to 10, so x is 0.
    frames(15);
    EXPECT_NEAR(s->x(), 0, 1e-6);
}

TEST_F(TweenerTest, StopEndsWithoutCompletingUnlessAsked) {
    auto a = std::make_shared<flash::display::Sprite>();
    auto b = std::make_shared<flash::display::Sprite>();
    int aDone = 0, bDone = 0;
    Tweener::tween(a, 1, {{"y", 100}}, false)->onComplete([&] { ++aDone; });
    Tweener::tween(b, 1, {{"y", 100}}, false)->onComplete([&] { ++bDone; });
    frames(1);
    // stop without the second argument leaves a where it is and drops onComplete. With true, b
    // jumps to its end value and completes once.
    Tweener::stop(a.get());
    Tweener::stop(b.get(), true);
    frames(120);
    EXPECT_EQ(aDone, 0);
    EXPECT_LT(a->y(), 100);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(b->y(), 100);
}

TEST_F(TweenerTest, StopTweenEndsThatTweenOnlyAndTheOthersOnItsTargetRunOn) {
    auto a = std::make_shared<flash::display::Sprite>();
    int xDone = 0, yDone = 0;
    const auto x = Tweener::tween(a, 0.5, {{"x", 100}}, false);
    x->onComplete([&] { ++xDone; });
    Tweener::tween(a, 0.5, {{"y", 100}}, false)->onComplete([&] { ++yDone; });
    frames(3);
    // Only the x tween is stopped, while the y tween on the same sprite runs on to 100 and
    // completes.
    Tweener::stopTween(x);
    const double xStopped = a->x();
    frames(60);
    EXPECT_EQ(a->x(), xStopped);
    EXPECT_EQ(xDone, 0);
    EXPECT_EQ(a->y(), 100);
    EXPECT_EQ(yDone, 1);
}

TEST_F(TweenerTest, OverwriteTakesOverOnlyTheSameProperties) {
    auto s = std::make_shared<flash::display::Sprite>();
    Tweener::tween(s, 1, {{"x", 100}, {"y", 100}}, false)->ease(Easing::linear);
    // With overwrite true, the second tween takes x from the first. It has no y, so the first
    // tween keeps driving y to 100.
    Tweener::tween(s, 1, {{"x", -100}}, true)->ease(Easing::linear);
    frames(70);
    EXPECT_EQ(s->x(), -100);
    EXPECT_EQ(s->y(), 100);
}

TEST_F(TweenerTest, ATweenOfADestroyedObjectEndsQuietly) {
    // Guards a use-after-free: the tween wrote through a pointer to an object nobody owned any more.
    auto s = std::make_shared<flash::display::Sprite>();
    int done = 0;
    Tweener::tween(s, 1, {{"x", 100}}, false)->onComplete([&] { ++done; });
    frames(2);
    // The test drops the only owner of the sprite. The tween must then end without onComplete and
    // leave no active tween.
    s.reset();
    frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

TEST_F(TweenerTest, ACompletionMayStartTheNextTween) {
    auto s = std::make_shared<flash::display::Sprite>();
    // The first 0.1 s tween's completion starts another 0.1 s tween from inside the frame. 30
    // frames (0.5 s) leave time for both.
    Tweener::tween(s, 0.1, {{"x", 10}}, false)->onComplete([&] {
        Tweener::tween(s, 0.1, {{"x", 20}}, false)->ease(Easing::linear);
    });
    frames(30);
    EXPECT_EQ(s->x(), 20);
}

// A screen built ahead of its showing must not move: its tweens wait, then run their whole length
// from the moment they are adopted.
TEST_F(TweenerTest, TweensHeldAsideWaitAndRunTheirWholeLengthOnceAdopted) {
    auto moving = flash::display::create<flash::display::Sprite>();
    auto stopped = flash::display::create<flash::display::Sprite>();
    std::vector<std::shared_ptr<platform::tween::Tween>> held;
    // While a hold vector is set, new tweens go into it instead of running, and passing nullptr
    // ends the hold.
    Tweener::holdNewTweens(&held);
    Tweener::tween(moving, 1.0, {{"x", 60}})->ease(Easing::linear);
    const auto dropped = Tweener::tween(stopped, 1.0, {{"x", 60}});
    Tweener::holdNewTweens(nullptr);
    ASSERT_EQ(held.size(), 2u);
    frames(30);
    EXPECT_EQ(moving->x(), 0);
    // Held tweens do not count as active, and the sprite does not move during these 30 frames.
    EXPECT_EQ(Tweener::activeCount(), 0u);
    // A held tween stopped before adoption never runs.
    Tweener::stopTween(dropped);
    Tweener::adoptTweens(held);
    frames(30);
    // Once adopted, a tween starts from zero time, so 30 frames are half of its 1 s and x is 30.
    EXPECT_NEAR(moving->x(), 30, 1e-9);
    EXPECT_EQ(stopped->x(), 0) << "a tween stopped while held stays stopped";
    frames(30);
    EXPECT_NEAR(moving->x(), 60, 1e-9);
}
