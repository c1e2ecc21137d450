// Tween objects: property tweens on one display object under the game's ease names.
#include "FrameworkTestEnv.h"

#include "framework/CTweenObject.h"
#include "platform/flash/display/Sprite.h"

#include <cmath>
#include <numbers>

namespace {

// Each test gets a new Sprite on the scene layer as the tween target; it starts at x 0 and y 0,
// which the delay and empty tests rely on.
class CTweenObjectTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        target = flash::display::create<flash::display::Sprite>();
        CG::layers->addChildToLayer(target, "scene");
    }
    std::shared_ptr<flash::display::Sprite> target;
};

double elasticOut(double k) {
    const double p = 0.4, s = p / 4;
    return std::pow(2, -10 * k) * std::sin((k - s) * 2 * std::numbers::pi / p) + 1;
}
// Expected curve for "Bounce.easeIn": at k 0.75, 2^-2.5 times sin(-1.75π) ≈ 0.7071 gives 0.125,
// negated to -0.125.
double elasticIn(double k) {
    const double p = 0.4, s = p / 4;
    return -(std::pow(2, 10 * (k - 1)) * std::sin((k - 1 - s) * 2 * std::numbers::pi / p));
}

} // namespace

// At 12 frames per 0.2 s, 24 frames cover 0.4 s. At 0.2 s the 0.1 s x tween is done but the 0.3 s
// alpha tween is not, so the single ended callback comes only later, with alpha already 0.
TEST_F(CTweenObjectTest, TwoTweensGiveOneEndedCallbackAfterTheSecond) {
    auto obj = corecode::create<CTweenObject>(target);
    std::vector<std::string> calls;
    obj->SetCallback(nullptr, "");
    obj->setTweenCallback([&](const CTweenObject::TargetPtr& t) {
        calls.push_back("ended");
        EXPECT_EQ(t, target);
        EXPECT_EQ(target->alpha(), 0);
    });
    int steps = 0;
    // Called on the tweens' steps, more than ten times over the 24 frames, with false each time
    // here.
    obj->setMotionChangedCallback([&](const CTweenObject::TargetPtr&, bool flag) {
        ++steps;
        EXPECT_FALSE(flag);
    });
    obj->addTween({{"x", 100}}, "Regular.easeOut", 0.1);
    obj->addTween({{"alpha", 0}}, "", 0.3);
    frames(12); // 0.2 s
    EXPECT_EQ(target->x(), 100);
    EXPECT_TRUE(calls.empty());
    frames(12);
    EXPECT_EQ(calls, std::vector<std::string>{"ended"});
    EXPECT_GT(steps, 10);
    // After the last tween ends, the list has no value and the object is marked for deletion.
    EXPECT_FALSE(obj->m_Tweens.has_value());
    EXPECT_TRUE(obj->m_bDelete);
}

// The -1 delay starts at once, so x moves within 3 frames. The 0.5 s delay is 30 frames at this
// rate, so y is still 0 after 3 frames and has moved after 43.
TEST_F(CTweenObjectTest, ADelayOfZeroOrLessStartsAtOnceAndAPositiveOneWaits) {
    auto now = corecode::create<CTweenObject>(target);
    now->addTween({{"x", 100}}, "", 1, -1);
    auto later = corecode::create<CTweenObject>(target);
    later->addTween({{"y", 100}}, "", 1, 0.5);
    frames(3);
    EXPECT_GT(target->x(), 0);
    EXPECT_EQ(target->y(), 0);
    frames(40);
    EXPECT_GT(target->y(), 0);
}

// 0.05 s is 3 frames, so 6 frames finish each round. The second addTween must start even though
// the list was reset when the first round ended.
TEST_F(CTweenObjectTest, AddTweenAfterTheLastEndedStartsANewRound) {
    // Regression: the list was null after completion and the next addTween failed.
    auto obj = corecode::create<CTweenObject>(target);
    int ended = 0;
    obj->setTweenCallback([&](const CTweenObject::TargetPtr&) { ++ended; });
    obj->addTween({{"x", 50}}, "", 0.05);
    frames(6);
    ASSERT_EQ(ended, 1);
    obj->addTween({{"x", 0}}, "", 0.05);
    frames(6);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(target->x(), 0);
}

// Both owners tween one Sprite. Emptying one freezes x where it stood, while the other still
// reaches y 100 and ends once. The emptied list stays present but empty, unlike after completion.
TEST_F(CTweenObjectTest, EmptyStopsOnlyItsOwnTweensOnASharedTarget) {
    // Regression: emptying one owner stopped every tween of the target.
    auto mine = corecode::create<CTweenObject>(target);
    auto theirs = corecode::create<CTweenObject>(target);
    int theirsEnded = 0;
    theirs->setTweenCallback([&](const CTweenObject::TargetPtr&) { ++theirsEnded; });
    mine->addTween({{"x", 100}}, "", 0.5);
    theirs->addTween({{"y", 100}}, "", 0.5);
    frames(6);
    mine->empty();
    const double xWhenEmptied = target->x();
    frames(40);
    EXPECT_EQ(target->x(), xWhenEmptied);
    EXPECT_EQ(target->y(), 100);
    EXPECT_EQ(theirsEnded, 1);
    EXPECT_TRUE(mine->m_Tweens.has_value() && mine->m_Tweens->empty());
}

TEST_F(CTweenObjectTest, EaseNamesGiveTheirCurves) {
    struct Case {
        const char* name;
        std::function<double(double)> expected;
    };
    const Case cases[] = {
        {"Regular.easeOut", [](double k) { return -k * (k - 2); }},
        {"Regular.easeIn", [](double k) { return k * k; }},
        {"Bounce.easeOut", elasticOut},
        {"Bounce.easeIn", elasticIn},
        {"Regular.easeInOut", [](double k) { return k; }},
        {"Linear.easeNone", [](double k) { return k; }},
        {"", [](double k) { return k; }},
    };
    // easeInOut, Linear.easeNone and the empty name all expect the straight line.
    for (const Case& c : cases) {
        const auto ease = CTweenObject::easeFor(c.name);
        for (double k : {0.25, 0.5, 0.75}) EXPECT_NEAR(ease(k), c.expected(k), 1e-9) << c.name << " at " << k;
    }
    // The values themselves, so a wrong formula on both sides shows.
    EXPECT_NEAR(CTweenObject::easeFor("Regular.easeOut")(0.25), 0.4375, 1e-12);
    EXPECT_NEAR(CTweenObject::easeFor("Bounce.easeOut")(0.25), 1.125, 1e-9);
    EXPECT_NEAR(CTweenObject::easeFor("Bounce.easeOut")(0.5), 1.0, 1e-9);
    EXPECT_NEAR(CTweenObject::easeFor("Bounce.easeIn")(0.75), -0.125, 1e-9);
}
