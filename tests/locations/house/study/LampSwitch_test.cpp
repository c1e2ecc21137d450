// The study's lamp switch: a pull along y between its stops, toggling the lamp once per pull.
#include "locations/house/study/LampSwitch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frame {
    double mouseY;
    bool held;
    double y;     // the switch after the frame
    bool toggles; // the lamp toggled this frame
};

struct Case {
    const char* name;
    double startY;
    double pressAt; // the finger's y at the press
    std::vector<Frame> frames;
};

} // namespace

TEST(LampSwitch, PullsFollowTheFingerBetweenTheStopsAndToggleOncePerPull) {
    const std::vector<Case> cases{
        {"a pull to the bottom toggles once; moving about down there does not again",
         100,
         300,
         {{320, true, 120, false},
          {380, true, 150, true},
          {360, true, 130, false}, // it follows the finger's moves, not its place
          {400, true, 150, false},
          {390, true, 140, false},
          {420, true, 150, false}}},
        {"let go, it rises 10 px a frame and the next pull toggles again",
         100,
         300,
         {{360, true, 150, true},
          {360, false, 140, false},
          {360, false, 130, false},
          {360, false, 120, false},
          {360, false, 110, false},
          {360, false, 100, false},
          {360, false, 100, false},
          {360, true, 100, false}, // pressed again below: the finger now counts from here
          {420, true, 150, true}}},
        {"from 105 it springs to 95 and is set back to 100, whatever the finger does",
         105,
         300,
         {{300, false, 95, false}, {500, false, 100, false}, {500, false, 100, false}}},
        {"pushed above the top stop it stays at the top",
         100,
         300,
         {{250, true, 100, false}, {200, true, 100, false}, {230, true, 130, false}}},
        {"pulled back up before the bottom: no toggle",
         100,
         300,
         {{340, true, 140, false}, {300, true, 100, false}, {349, true, 149, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LampSwitch s;
        s.y = c.startY;
        bool wasHeld = false;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            SCOPED_TRACE(i);
            if (f.held && !wasHeld) s.press(i == 0 ? c.pressAt : f.mouseY);
            if (!f.held && wasHeld) s.release();
            wasHeld = f.held;
            EXPECT_EQ(s.update(f.mouseY), f.toggles);
            EXPECT_DOUBLE_EQ(s.y, f.y);
        }
    }
}
