// The telephone's rotary dial: where its holes and finger stop lie, what a turn dials, and how it
// turns back.
#include "locations/house/bedroom/RotaryDial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double kRing = 150; // the middle of the ring

// The pointer at a screen angle (degrees, clockwise from the right) on the ring, read in the dial
// turned by `turn`, as the dial's clip sees it.
std::pair<double, double> pointer(double screenAngle, double turn, double radius = kRing) {
    const double a = (screenAngle - turn) * M_PI / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

struct Turn {
    const char* name;
    double pressAt;            // the finger's screen angle at the press
    std::vector<double> moves; // its screen angle on each next frame (unwrapped)
    bool releaseAfter;         // the finger lets go after the last move (unless the stop let go first)
    std::optional<int> hole;   // what it dialled
    double turnAtRelease;
};

// Presses, moves frame by frame (letting go at the stop as the dial does) and releases.
std::optional<RotaryDial::Release> play(RotaryDial& dial, const Turn& t) {
    const auto [px, py] = pointer(t.pressAt, 0);
    EXPECT_TRUE(dial.press(px, py));
    for (const double angle : t.moves) {
        const auto [x, y] = pointer(angle, dial.turn());
        if (dial.drag(x, y).atStop) return dial.release();
    }
    return t.releaseAfter ? dial.release() : std::nullopt;
}

} // namespace

TEST(RotaryDial, TheHolesLie31DegreesApartFrom75AndTheStopFills25To75) {
    const struct {
        double angle;
        int hole;
    } cases[] = {
        {75, 0},   {90.5, 0}, {105.99, 0}, {106, 1},    {137, 2}, {323, 8},   {353.99, 8}, {354, 9}, {0, 9},    {10, 9},
        {24.9, 9}, {25, 10},  {50, 10},    {55.99, 10}, {56, 11}, {74.9, 11}, {435, 0},    {-6, 9},  {-285, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(RotaryDial::holeAt(c.angle), c.hole);
    }
}

TEST(RotaryDial, EachHoleHasItsDigitFrom0At75Round) {
    const int digits[] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int hole = 0; hole < 10; ++hole) EXPECT_EQ(RotaryDial::digitOf(hole), digits[hole]) << hole;
    for (const int notAHole : {-1, 10, 11, 99}) EXPECT_EQ(RotaryDial::digitOf(notAHole), 0) << notAHole;
}

TEST(RotaryDial, APressStartsATurnOnlyInAHoleOnTheRingWhileTheDialRests) {
    const struct {
        const char* name;
        double angle, radius;
        bool starts;
    } cases[] = {
        {"in hole 0", 90, 150, true},
        {"inner edge of the ring", 90, 100, true},
        {"outer edge of the ring", 90, 200, true},
        {"nearer the centre than the ring", 90, 99.9, false},
        {"beyond the ring", 90, 200.1, false},
        {"on the finger stop", 40, 150, false},
        {"on the stop's far end", 74.9, 150, false},
        {"in hole 9, across 0 degrees", 357, 150, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RotaryDial dial;
        const auto [x, y] = pointer(c.angle, 0, c.radius);
        EXPECT_EQ(dial.press(x, y), c.starts);
        EXPECT_EQ(dial.dragging(), c.starts);
    }
    RotaryDial centre;
    EXPECT_FALSE(centre.press(0, 0)) << "the centre has no direction";
}

TEST(RotaryDial, OnlyATurnThatReachesTheStopDialsAndItDialsTheFingersHole) {
    const std::vector<Turn> cases{
        {"hole 0, released exactly at the stop", 90, {150, 250, 350, 410, 420}, true, 0, 330},
        {"hole 9, released exactly at the stop", 10, {30, 50, 60}, true, 9, 50},
        {"hole 5 to the stop: the stop lets go by itself", 250, {300, 350, 400, 420}, false, 5, 170},
        {"hole 0 at its very edge, carried past the stop in one frame", 75.5, {200, 300, 400, 470}, false, 0, 344.5},
        {"hole 9 across 0 degrees", 357, {359, 3, 20, 40, 60, 62}, false, 9, 63},
        {"released short of the stop: nothing", 90, {150, 250, 350}, true, std::nullopt, 260},
        {"a short turn from hole 9: nothing", 10, {20, 30}, true, std::nullopt, 20},
        {"pressed and let go unturned: nothing", 120, {}, true, std::nullopt, 0},
    };
    for (const Turn& t : cases) {
        SCOPED_TRACE(t.name);
        RotaryDial dial;
        const std::optional<RotaryDial::Release> release = play(dial, t);
        ASSERT_TRUE(release.has_value());
        EXPECT_EQ(release->hole, t.hole);
        EXPECT_NEAR(dial.turn(), t.turnAtRelease, 1e-9);
        EXPECT_EQ(release->returning, t.turnAtRelease != 0);
        EXPECT_FALSE(dial.dragging());
        EXPECT_FALSE(dial.release().has_value()) << "a second release is no release";
    }
}

TEST(RotaryDial, TheDialFollowsTheFingerClockwiseOnlyAndTicksEveryTenDegrees) {
    RotaryDial dial;
    const auto [px, py] = pointer(100, 0);
    ASSERT_TRUE(dial.press(px, py));
    const struct {
        double fingerAt; // screen angle
        double turn;
        bool tick;
    } frames[] = {
        {95, 0, false},                           // anticlockwise: the dial stays at rest
        {60, 0, false},                           // far back, still at rest
        {105, 5, false},                          // past the grip again: it follows from there
        {109.9, 9.9, false}, {110.5, 10.5, true}, // past the tenth degree
        {135.5, 35.5, true},                      // two tens in one frame: one tick
        {136, 36, false},    {121, 21, true},     // back a ten
        {90, 0, true},                            // all the way back to rest, not beyond
        {80, 0, false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.fingerAt);
        const auto [x, y] = pointer(f.fingerAt, dial.turn());
        const RotaryDial::Step step = dial.drag(x, y);
        EXPECT_NEAR(dial.turn(), f.turn, 1e-9);
        EXPECT_EQ(step.tick, f.tick);
        EXPECT_FALSE(step.atStop);
    }
    // A pointer on the centre has no direction: the dial keeps its turn that frame.
    const double before = dial.turn();
    EXPECT_FALSE(dial.drag(0, 0).tick);
    EXPECT_EQ(dial.turn(), before);
}

TEST(RotaryDial, LetGoItTurnsBackFiveDegreesAFrameAndTakesNoFingerUntilAtRest) {
    const struct {
        double from;
        std::vector<double> turns; // after each frame
    } cases[] = {
        {22, {17, 12, 7, 2, 0}},
        {7, {2, 0}},
        {3, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        RotaryDial dial;
        const auto [px, py] = pointer(90, 0);
        ASSERT_TRUE(dial.press(px, py));
        const auto [x, y] = pointer(90 + c.from, 0);
        dial.drag(x, y);
        ASSERT_NEAR(dial.turn(), c.from, 1e-9);
        ASSERT_TRUE(dial.release().has_value());
        for (std::size_t i = 0; i < c.turns.size(); ++i) {
            const auto [hx, hy] = pointer(90, dial.turn());
            EXPECT_FALSE(dial.press(hx, hy)) << "still turning back";
            const bool rested = dial.unwind();
            EXPECT_NEAR(dial.turn(), c.turns[i], 1e-9);
            EXPECT_EQ(rested, c.turns[i] == 0);
        }
    }
    // From the stop of hole 0 (exactly 330), all the way back in 66 frames.
    RotaryDial dial;
    const Turn toTheStop{"hole 0 to the stop", 90, {180, 270, 360, 430}, false, 0, 330};
    ASSERT_TRUE(play(dial, toTheStop).has_value());
    int frames = 0;
    while (!dial.unwind()) ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames + 1, 66);
    EXPECT_EQ(dial.turn(), 0);
    RotaryDial resting;
    EXPECT_FALSE(resting.unwind()) << "at rest there is nothing to turn back";
    EXPECT_EQ(resting.turn(), 0);
}

TEST(RotaryDial, TheStopAndTheReadBackMeetAtTheFingersHole) {
    // A finger anywhere in hole k meets the stop at the turn that reads back as k.
    for (int hole = 0; hole < 10; ++hole)
        for (const double into : {0.5, 15.5, 30.5}) {
            const double finger = 75 + 31 * hole + into;
            SCOPED_TRACE(finger);
            EXPECT_EQ(RotaryDial::holeAt(finger), hole);
            EXPECT_EQ(RotaryDial::holeOfTurn(RotaryDial::stopTurn(finger)), hole);
        }
    EXPECT_GE(RotaryDial::holeOfTurn(0), 10) << "a dial at rest reads back as no hole";
    EXPECT_GE(RotaryDial::holeOfTurn(35), 10);
}
