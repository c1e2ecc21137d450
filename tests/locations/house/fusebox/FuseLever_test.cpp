// The fuse box's main switch: a lever pushed down along y from 0 to its stop at 55.
#include "locations/house/fusebox/FuseLever.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Step = FuseLever::Step;

// One frame: the finger's y in the switch's coordinates (the lever's own coordinates are these
// less the lever's y), whether it is held, and what the lever does.
struct Frame {
    double fingerY;
    bool held;
    double y;
    Step step = Step::Moved;
};

struct Case {
    const char* name;
    double startY;
    std::vector<Frame> frames;
    bool onAtEnd;
};

} // namespace

TEST(FuseLever, FollowsTheFingerBetweenItsStopsAndSpringsUpWhenLetGo) {
    const std::vector<Case> cases{
        {"the grabbed point stays under the finger; above the top it stays at 0",
         0,
         {{5, true, 0}, {25, true, 20}, {45, true, 40}, {-30, true, 0}, {10, true, 5}, {40, true, 35}},
         false},
        {"exactly at the stop is not yet past it", 0, {{0, true, 0}, {55, true, 55}, {50, true, 50}}, false},
        {"past the stop it turns on at 55, lets go of the finger and ignores it",
         0,
         {{0, true, 0}, {30, true, 30}, {80, true, 55, Step::ReachedBottom}, {0, true, 55}, {90, false, 55}},
         true},
        {"let go halfway it rises 10 px a frame to 0 and stays",
         0,
         {{0, true, 0},
          {32, true, 32},
          {32, false, 22},
          {32, false, 12},
          {32, false, 2},
          {32, false, 0},
          {32, false, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuseLever lever;
        lever.y = c.startY;
        bool wasHeld = false;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            SCOPED_TRACE(i);
            const double local = f.fingerY - lever.y;
            if (f.held && !wasHeld) lever.press(local);
            if (!f.held && wasHeld) lever.release();
            wasHeld = f.held;
            EXPECT_EQ(lever.update(f.fingerY - lever.y), f.step);
            EXPECT_DOUBLE_EQ(lever.y, f.y);
        }
        EXPECT_EQ(lever.on, c.onAtEnd);
    }
}

TEST(FuseLever, TrippedItSpringsBackUpAndCanBePushedAgain) {
    FuseLever lever;
    lever.press(0);
    ASSERT_EQ(lever.update(60), Step::ReachedBottom);
    lever.press(0); // on: a press does not take hold
    EXPECT_FALSE(lever.dragging);
    lever.trip();
    std::vector<double> ys;
    for (int i = 0; i < 7; ++i) {
        lever.update(0);
        ys.push_back(lever.y);
    }
    EXPECT_EQ(ys, (std::vector<double>{45, 35, 25, 15, 5, 0, 0}));
    lever.press(0);
    EXPECT_EQ(lever.update(56), Step::ReachedBottom);
}
