// The drained barrel rolled aside in the cellar: a quarter of the finger's movement while held, a
// spring to the nearer end when let go, a quarter turn and a rise on an arc over its run.
#include "locations/house/cellar/BarrelRoll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Step = BarrelRoll::Step;

// Start 40, end 240 (middle 140, run 200), resting at y 100.
BarrelRoll rollAt(double x) {
    BarrelRoll roll;
    roll.place(40, 100);
    roll.x = x;
    return roll;
}

} // namespace

TEST(BarrelRoll, HeldItFollowsAQuarterOfTheFingersMovement) {
    struct Move {
        double pointerX;
        double x;
    };
    const std::vector<Move> moves{{40, 50}, {100, 65}, {60, 55}, {-200, 40}, {-100, 65}};
    BarrelRoll roll = rollAt(40);
    roll.press(0);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.pointerX);
        EXPECT_EQ(roll.update(m.pointerX), Step::Moved);
        EXPECT_DOUBLE_EQ(roll.x, m.x);
    }
}

TEST(BarrelRoll, LetGoItSpringsToTheNearerEndByAtLeastOnePixelAFrame) {
    struct Case {
        const char* name;
        double from;
        double next; // after one frame
    };
    const std::vector<Case> cases{
        {"below the middle it goes back", 100, 100 + (40.0 - 100) / 7 - 1},
        {"just below the middle", 139, 139 + (40.0 - 139) / 7 - 1},
        {"above the middle it goes on", 180, 180 + (240.0 - 180) / 7 + 1},
        {"near the start the last pixel", 40.5, 40},
        {"at the start it stays", 40, 40},
        {"exactly at the middle it stays", 140, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarrelRoll roll = rollAt(c.from);
        EXPECT_EQ(roll.update(0), Step::Moved);
        EXPECT_DOUBLE_EQ(roll.x, c.next);
    }
    // From anywhere past the middle it arrives: at least a pixel a frame, never back.
    for (const double from : {140.001, 200.0, 239.9}) {
        SCOPED_TRACE(from);
        BarrelRoll roll = rollAt(from);
        int frames = 0;
        double last = from;
        while (roll.update(0) == Step::Moved && frames < 500) {
            EXPECT_GE(roll.x - last, 1);
            last = roll.x;
            ++frames;
        }
        EXPECT_LT(frames, 500);
        EXPECT_DOUBLE_EQ(roll.x, 240);
    }
}

TEST(BarrelRoll, TurnsAndRisesAlongItsRun) {
    struct Case {
        double x; // where the frame leaves it (held, no movement)
        double rotation;
        double y;
    };
    // y = 100 - 14 x (1 - (1 - t)^3), t the distance from the nearer end over half the run.
    const std::vector<Case> cases{
        {40, 0, 100}, {90, 22.5, 100 - 14 * 0.875}, {140, 45, 86}, {190, 67.5, 100 - 14 * 0.875}, {240, 90, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BarrelRoll roll = rollAt(c.x);
        roll.press(0);
        EXPECT_EQ(roll.update(0), Step::Moved);
        EXPECT_DOUBLE_EQ(roll.rotation, c.rotation);
        EXPECT_NEAR(roll.y, c.y, 1e-9);
    }
}

TEST(BarrelRoll, PastTheFarEndTheRunIsOverAndItStaysThere) {
    BarrelRoll roll = rollAt(238);
    roll.press(0);
    roll.update(8); // 2 px: at 240, not past it
    EXPECT_DOUBLE_EQ(roll.x, 240);
    EXPECT_TRUE(roll.down);
    roll.update(16);
    EXPECT_DOUBLE_EQ(roll.x, 240);
    EXPECT_FALSE(roll.down);
    EXPECT_DOUBLE_EQ(roll.rotation, 90) << "the turn of the frame before";
}

TEST(BarrelRoll, CountsAsMovedAwayOnlyBeyondTenPixels) {
    BarrelRoll roll = rollAt(40);
    roll.press(0);
    roll.update(40); // 10 px
    EXPECT_FALSE(roll.movedAway);
    roll.update(41); // 10.25 px
    EXPECT_TRUE(roll.movedAway);
    roll.release();
    for (int i = 0; i < 10; ++i) roll.update(0);
    EXPECT_DOUBLE_EQ(roll.x, 40);
    EXPECT_TRUE(roll.movedAway) << "once moved, for good";
}
