/*
 * Checks ChestRings on its own, with no display: which ring a press picks by its distance from the
 * centre, how a held ring follows the pointer's angle through update, the 15-degree snap on
 * release and the five-degree home test. A gesture is onRingDown, then any number of update calls,
 * then onRingUp, whose Release reports which ring it snapped and whether that release solved the
 * puzzle. Rings are indexed 0 for the outer, 1 for the middle and 2 for the inner, and a fresh
 * object starts them at 90, 180 and 270.
 */
#include "locations/house/attic/ChestRings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Pointer radii inside each ring's band: the outer band is above 216 up to 287, the middle above
// 145 up to 216, the inner above 75 up to 145.
constexpr double kOuter = 250, kMiddle = 180, kInner = 110;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Presses at the given distance and angle, moves the pointer round the centre by `turn` degrees in
// steps of at most 10, and releases.
ChestRings::Release turnRing(ChestRings& rings, double distance, double turn, double startAngle = 0) {
    // The press sits at startAngle on the circle of that distance.
    rings.onRingDown(distance * std::cos(radians(startAngle)), distance * std::sin(radians(startAngle)));
    // A turn of 96.5 takes 10 moves of 9.65 degrees each, keeping every move's change of angle
    // small.
    const int steps = static_cast<int>(std::ceil(std::fabs(turn) / 10));
    for (int i = 1; i <= steps; ++i) {
        const double a = startAngle + turn * i / steps;
        rings.update(distance * std::cos(radians(a)), distance * std::sin(radians(a)));
    }
    return rings.onRingUp();
}

// A fresh object is what every visit starts from.
TEST(ChestRings, EveryVisitStartsAtNinetyOneEightyAndTwoSeventy) {
    ChestRings rings;
    EXPECT_EQ(rings.rotation(0), 90);
    EXPECT_EQ(rings.rotation(1), 180);
    EXPECT_EQ(rings.rotation(2), 270);
    EXPECT_FALSE(rings.isSolved());
}

// Each boundary belongs to the band whose top it equals: 216 picks the middle ring and 216.01 the
// outer; 75 or less, or above 287, picks none.
TEST(ChestRings, APressPicksTheRingOfItsDistanceBand) {
    const struct {
        double distance;
        std::optional<int> ring;
    } cases[] = {
        {400, std::nullopt},
        {287.01, std::nullopt},
        {287, 0},
        {216.01, 0},
        {216, 1},
        {145.01, 1},
        {145, 2},
        {75.01, 2},
        {75, std::nullopt},
        {10, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(ChestRings::ringAt(c.distance), c.ring);
        // The same through a press, from the left and from below the centre.
        ChestRings left, below;
        // Pressing from the left at (-d, 0) and from below at (0, d) shows the pick depends on
        // distance only; dragRing then names the held ring.
        EXPECT_EQ(left.onRingDown(-c.distance, 0), c.ring);
        EXPECT_EQ(below.onRingDown(0, c.distance), c.ring);
        EXPECT_EQ(below.dragRing(), c.ring);
    }
}

// Halves round toward positive: 7.5 gives 15 but -7.5 gives 0; 352.5 gives 360 and 727.5 gives
// 735, with no wrap into 0 to 360.
TEST(ChestRings, ReleasedRingsSnapToFifteenDegreeStepsRoundingHalfUp) {
    const struct {
        double rotation;
        double snapped;
    } cases[] = {{0, 0},     {7, 0},      {7.4, 0},       {7.5, 15},   {8, 15},    {-7, 0},
                 {-7.4, 0},  {-7.5, 0},   {-7.6, -15},    {22.4, 15},  {22.5, 30}, {352.5, 360},
                 {97.4, 90}, {97.5, 105}, {-187.5, -180}, {727.5, 735}};
    for (const auto& c : cases) EXPECT_EQ(ChestRings::snap(c.rotation), c.snapped) << c.rotation;
}

// Home means the rotation, taken modulo 360, lies from -5 up to but not including 5: -5 and 355
// are home, 5 and 354.9 are not, 719 is home as -1 and 725 is not.
TEST(ChestRings, ARingIsHomeWithinFiveDegreesOfZero) {
    const struct {
        double rotation;
        bool home;
    } cases[] = {{0, true},     {4.9, true}, {5, false},     {-4.9, true}, {-5, true},
                 {-5.1, false}, {355, true}, {354.9, false}, {360, true},  {-360, true},
                 {725, false},  {719, true}, {180, false},   {15, false},  {-15, false}};
    for (const auto& c : cases) EXPECT_EQ(ChestRings::isHome(c.rotation), c.home) << c.rotation;
}

// The held ring's rotation is its start of 90 plus the pointer's total turn, unwrapped: 170 by 20
// crosses the left seam and 350 by 20 the 0/360 seam, both giving 110, and a turn of 390 gives
// 480, not 120.
TEST(ChestRings, AHeldRingFollowsThePointerAcrossTheSeamAndThroughWholeTurns) {
    const struct {
        double startAngle;
        double turn;
        double rotation; // of the outer ring, before the release
    } cases[] = {{0, 45, 135},   {0, -45, 45},  {170, 20, 110},  {-170, -20, 70},
                 {350, 20, 110}, {0, 390, 480}, {0, -750, -660}, {90, 179, 269}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startAngle) + " by " + std::to_string(c.turn));
        ChestRings rings;
        ASSERT_EQ(rings.onRingDown(kOuter * std::cos(radians(c.startAngle)), kOuter * std::sin(radians(c.startAngle))),
                  0);
        const int steps = static_cast<int>(std::ceil(std::fabs(c.turn) / 10));
        for (int i = 1; i <= steps; ++i) {
            const double a = c.startAngle + c.turn * i / steps;
            rings.update(kOuter * std::cos(radians(a)), kOuter * std::sin(radians(a)));
        }
        // Read before any release, so this is the raw, unsnapped rotation.
        EXPECT_NEAR(rings.rotation(0), c.rotation, 1e-9);
        EXPECT_EQ(rings.rotation(1), 180) << "the other rings stay";
        EXPECT_EQ(rings.rotation(2), 270);
    }
}

// A 7.4-degree turn of the middle ring rounds back to 180 and 7.5 rounds to 195; snapped carries
// the ring index, and after the release no ring is held.
TEST(ChestRings, TheReleaseSnapsOnlyTheHeldRing) {
    ChestRings rings;
    const ChestRings::Release r = turnRing(rings, kMiddle, 7.4);
    EXPECT_EQ(r.snapped, 1);
    EXPECT_EQ(rings.rotation(1), 180);
    EXPECT_EQ(turnRing(rings, kMiddle, 7.5).snapped, 1);
    EXPECT_EQ(rings.rotation(1), 195);
    EXPECT_FALSE(rings.dragRing());

    // A press outside the bands holds nothing: the pointer moves, no ring turns, the release snaps nothing.
    const ChestRings::Release none = turnRing(rings, 300, 90);
    EXPECT_FALSE(none.snapped);
    EXPECT_FALSE(none.solved);
    EXPECT_EQ(rings.rotation(0), 90);
    EXPECT_EQ(rings.rotation(1), 195);
    EXPECT_EQ(rings.rotation(2), 270);
}

// Outer 90 - 90 = 0; middle 180 + 177 = 357 snaps to 360; inner 270 + 96.5 = 366.5 snaps to 360;
// after the solving release every ring reads 0.
TEST(ChestRings, TurningEveryRingHomeSolvesOnTheLastRelease) {
    ChestRings rings;
    EXPECT_FALSE(turnRing(rings, kOuter, -90).solved);
    EXPECT_FALSE(turnRing(rings, kMiddle, 177).solved) << "357 snaps to 360";
    EXPECT_EQ(rings.rotation(1), 360);
    const ChestRings::Release last = turnRing(rings, kInner, 96.5);
    EXPECT_EQ(last.snapped, 2);
    EXPECT_TRUE(last.solved);
    EXPECT_TRUE(rings.isSolved());
    for (int i = 0; i < ChestRings::kRingCount; ++i) EXPECT_EQ(rings.rotation(i), 0) << i;

    // Solved for good: the rings no longer move, and no release solves it again.
    EXPECT_FALSE(rings.onRingDown(kOuter, 0));
    rings.update(0, kOuter);
    EXPECT_FALSE(rings.onRingUp().solved);
    EXPECT_EQ(rings.rotation(0), 0);
}

// Fault guarded: the pointer exactly on the centre has no angle (a NaN), which turned the held ring
// to NaN, and a NaN ring read as home.
TEST(ChestRings, ThePointerCrossingTheCentreLeavesTheRingWhereItWas) {
    // Inner ring at 270, pressed at angle 0: the move to 90 degrees reads 360, the move onto the
    // centre changes nothing, the move to 180 degrees adds 90 for 450, and 450 is 90 modulo 360,
    // not home.
    ChestRings rings;
    ASSERT_EQ(rings.onRingDown(kInner, 0), 2);
    rings.update(0, kInner);
    EXPECT_NEAR(rings.rotation(2), 360, 1e-9);
    rings.update(0, 0);
    EXPECT_NEAR(rings.rotation(2), 360, 1e-9);
    EXPECT_FALSE(std::isnan(rings.rotation(2)));
    rings.update(-kInner, 0);
    EXPECT_NEAR(rings.rotation(2), 450, 1e-9) << "the next move turns from the last real angle";
    const ChestRings::Release r = rings.onRingUp();
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(rings.rotation(2), 450);
}

} // namespace
