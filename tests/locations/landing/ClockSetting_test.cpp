/*
 * Drives the clock puzzle's logic without a display: each button call returns the turn to animate
 * (element, start and end angle, length, sound), or nothing while locked, and the caller must
 * report turnEnded, and after a wrong check pauseEnded, to move it on. A press locks the clock
 * until turnEnded answers Unlocked; a check turns the holder 150 degrees and then either ends
 * Solved or pauses, turns back and unlocks. calcLoc reads a rotation as an hour, and the puzzle is
 * solved when both the dial and the big hand read 7.
 */
#include "locations/house/landing/ClockSetting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Element = ClockSetting::Element;
using Next = ClockSetting::Next;

// Presses a hand button and lets its turn finish.
void press(ClockSetting& clock, Element element, int times) {
    // ASSERT_* returns from this void helper on failure, so a refused press stops the remaining
    // presses but not the calling test.
    for (int i = 0; i < times; ++i) {
        const auto turn = element == Element::BigHand ? clock.onRotateBigHand() : clock.onRotateDial();
        ASSERT_TRUE(turn);
        ASSERT_EQ(clock.turnEnded(), Next::Unlocked);
    }
}

TEST(ClockSetting, RotationsReadAsTheNearestWholeHour) {
    const struct {
        double rotation;
        int hour;
    } cases[] = {
        {0, 0},      {0.1, 0},  {14.9, 0},   {15, 1},    {30, 1},    {-150, 7}, {210, 7},
        {209.9, 7},  {195, 7},  {194.9, 6},  {224.9, 7}, {225, 8},   {930, 7},  {-510, 7},
        {344.9, 11}, {345, 12}, {359.9, 12}, {360, 0},   {-0.1, 12}, {-30, 11}, {-360, 0},
    };
    // The cases show the rule: the rotation is wrapped into 0 to 360 and rounded to the nearest 30
    // degrees with halves going up, so 195 reads 7, 345 reads 12, 360 reads 0, and -0.1 wraps to
    // 359.9 and reads 12.
    for (const auto& c : cases) EXPECT_EQ(ClockSetting::calcLoc(c.rotation), c.hour) << c.rotation;
}

TEST(ClockSetting, ButtonSequencesSetTheHandsIndependently) {
    const struct {
        int bigHandPresses;
        int dialPresses;
        int bigHandHour;
        int dialHour;
        bool solves;
    } cases[] = {
        {0, 0, 0, 0, false},  {1, 0, 1, 0, false},    {0, 1, 0, 11, false}, {7, 0, 7, 0, false},
        {0, 5, 0, 7, false},  {7, 5, 7, 7, true},     {12, 0, 0, 0, false}, {0, 12, 0, 0, false},
        {19, 17, 7, 7, true}, {13, 13, 1, 11, false}, {5, 7, 5, 5, false},
    };
    // Hand presses add 30 and face presses take 30 away: 19 hand presses give 570, wrapped to 210,
    // and 17 face presses give -510, also 210, so both read 7 and it solves; 5 and 7 presses both
    // read 5, the same hour but not 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bigHandPresses) + " hand, " + std::to_string(c.dialPresses) + " face");
        ClockSetting clock;
        press(clock, Element::BigHand, c.bigHandPresses);
        press(clock, Element::Dial, c.dialPresses);
        EXPECT_EQ(ClockSetting::calcLoc(clock.rotation(Element::BigHand)), c.bigHandHour);
        EXPECT_EQ(ClockSetting::calcLoc(clock.rotation(Element::Dial)), c.dialHour);
        EXPECT_EQ(clock.checkElementPos(), c.solves);
    }
}

TEST(ClockSetting, EachButtonTurnsItsElementByAnHourInFifteenHundredthsOfASecond) {
    ClockSetting clock;
    const auto hand = clock.onRotateBigHand();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->element, Element::BigHand);
    EXPECT_EQ(hand->from, 0);
    EXPECT_EQ(hand->to, 30);
    EXPECT_DOUBLE_EQ(hand->seconds, 0.15);
    EXPECT_EQ(hand->sound, "clock_move_hand");
    clock.turnEnded();

    const auto face = clock.onRotateDial();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->element, Element::Dial);
    EXPECT_EQ(face->from, 0);
    EXPECT_EQ(face->to, -30);
    EXPECT_DOUBLE_EQ(face->seconds, 0.15);
    EXPECT_EQ(face->sound, "clock_move_face");
}

TEST(ClockSetting, PressesDuringATurnAreIgnored) {
    ClockSetting clock;
    ASSERT_TRUE(clock.onRotateDial());
    EXPECT_TRUE(clock.isLocked());
    EXPECT_FALSE(clock.onRotateDial());
    EXPECT_FALSE(clock.onRotateBigHand());
    EXPECT_FALSE(clock.onCheckSolution());
    EXPECT_EQ(clock.rotation(Element::Dial), -30) << "the ignored press did not turn";
    EXPECT_EQ(clock.turnEnded(), Next::Unlocked);
    EXPECT_TRUE(clock.onRotateDial());
}

TEST(ClockSetting, AWrongCheckWaitsTurnsBackAndUnlocks) {
    ClockSetting clock;
    press(clock, Element::BigHand, 3);
    press(clock, Element::Dial, 5);

    const auto check = clock.onCheckSolution();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->element, Element::Holder);
    EXPECT_EQ(check->from, 0);
    EXPECT_EQ(check->to, 150);
    EXPECT_DOUBLE_EQ(check->seconds, 0.75);
    // The check turn carries this sound even for this wrong setting; whether it solves is already
    // decided, and here it does not.
    EXPECT_EQ(check->sound, "clock_check_win");
    EXPECT_FALSE(clock.isGameDone());

    // Pause means the caller must wait and then call pauseEnded; the clock stays locked until the
    // turn back ends.
    EXPECT_EQ(clock.turnEnded(), Next::Pause);
    EXPECT_TRUE(clock.isLocked()) << "locked through the 1000 ms wait";
    EXPECT_FALSE(clock.onRotateBigHand());
    EXPECT_FALSE(clock.onCheckSolution());

    const auto back = clock.pauseEnded();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->element, Element::Holder);
    EXPECT_EQ(back->from, 150);
    EXPECT_EQ(back->to, 0);
    EXPECT_DOUBLE_EQ(back->seconds, 0.75);
    EXPECT_EQ(back->sound, "clock_combo_wrong");
    EXPECT_FALSE(clock.pauseEnded()) << "one turn back per wait";
    EXPECT_FALSE(clock.onRotateDial()) << "locked while it turns back";

    EXPECT_EQ(clock.turnEnded(), Next::Unlocked);
    EXPECT_FALSE(clock.isLocked());
    EXPECT_EQ(clock.rotation(Element::BigHand), 90) << "the hands keep their positions";
    EXPECT_EQ(clock.rotation(Element::Dial), -150);
    EXPECT_TRUE(clock.onRotateBigHand());
}

// Fault guarded: the turn back went to 150 minus the turned rotation, which is the rest position
// only when the holder rests at 0; from any other rest it drifted away on every wrong check.
TEST(ClockSetting, TheTurnBackReturnsTheHolderToItsRestFromAnyStart) {
    for (const double rest : {0.0, 20.0, -45.0}) {
        SCOPED_TRACE(rest);
        ClockSetting clock(0, 0, rest);
        for (int round = 0; round < 2; ++round) {
            const auto check = clock.onCheckSolution();
            ASSERT_TRUE(check);
            // Two rounds show the holder returns to the same rest each time instead of drifting.
            EXPECT_EQ(check->to, rest + 150);
            clock.turnEnded();
            const auto back = clock.pauseEnded();
            ASSERT_TRUE(back);
            EXPECT_EQ(back->to, rest);
            clock.turnEnded();
        }
        EXPECT_EQ(clock.rotation(Element::Holder), rest);
    }
}

TEST(ClockSetting, SevenOClockSolvesAndKeepsTheButtonsLocked) {
    ClockSetting clock;
    press(clock, Element::Dial, 5);
    press(clock, Element::BigHand, 7);
    // Five face presses give -150 and seven hand presses 210, and both read as 7.
    EXPECT_EQ(clock.rotation(Element::Dial), -150);
    EXPECT_EQ(clock.rotation(Element::BigHand), 210);

    ASSERT_TRUE(clock.onCheckSolution());
    EXPECT_TRUE(clock.isGameDone()) << "decided when the check starts";
    EXPECT_EQ(clock.turnEnded(), Next::Solved);
    EXPECT_TRUE(clock.isLocked());
    EXPECT_FALSE(clock.onRotateBigHand());
    EXPECT_FALSE(clock.onCheckSolution());
    EXPECT_FALSE(clock.pauseEnded());
}

TEST(ClockSetting, ArtRestPositionsCountForTheReading) {
    // A face that rests at 60 degrees reads 2 and needs seven presses instead of five to show 7.
    ClockSetting clock(60, 0, 0);
    // 60 minus seven times 30 is -150, the same reading five presses give from 0.
    press(clock, Element::Dial, 7);
    EXPECT_EQ(ClockSetting::calcLoc(clock.rotation(Element::Dial)), 7);
}

TEST(ClockSetting, TheSkipSolvesAndLocks) {
    ClockSetting clock;
    // Skipping leaves the clock both done and locked, the end state a solving check reaches.
    clock.skipPuzzle();
    EXPECT_TRUE(clock.isGameDone());
    EXPECT_TRUE(clock.isLocked());
    EXPECT_FALSE(clock.onRotateDial());
}

} // namespace
