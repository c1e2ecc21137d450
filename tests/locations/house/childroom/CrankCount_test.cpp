// The jack-in-the-box's crank: held frames add up across presses until the jack pops.
#include "locations/house/childroom/CrankCount.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Each case feeds runs of held or released frames to one fresh counter and records the first frame
// on which tick returns true. A release neither adds to the count nor clears it, so 200 held, 500
// released and 70 more held pop on frame 770.
TEST(CrankCount, HeldFramesAddUpAcrossPressesAndPopTheJackAt270) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, int>> frames; // (held, how many frames) in turn
        int popsAt;                               // the frame (from 1) it pops on; 0: never
    };
    const std::vector<Case> cases{
        {"held throughout: 4.5 seconds", {{true, 400}}, 270},
        {"three presses of 1.5 s pop on the third",
         {{true, 90}, {false, 60}, {true, 90}, {false, 60}, {true, 90}},
         390},
        {"a release pauses the count, it does not reset it", {{true, 200}, {false, 500}, {true, 100}}, 770},
        {"one frame short never pops", {{true, 269}, {false, 1000}}, 0},
        {"never held", {{false, 1000}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrankCount count;
        int frame = 0;
        int popped = 0;
        for (const auto& [held, n] : c.frames)
            for (int i = 0; i < n && !popped; ++i) {
                ++frame;
                if (count.tick(held)) popped = frame;
            }
        EXPECT_EQ(popped, c.popsAt);
    }
}

TEST(CrankCount, SecondsRoundToTheNearest) {
    struct Case {
        int frames;
        int seconds;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {29, 0}, {30, 1}, {89, 1}, {90, 2}, {269, 4}, {270, 5}}) {
        CrankCount count;
        // The counter is set directly rather than ticked. Whole seconds step up at 30 frames past
        // each 60, so 29 reads 0, 30 reads 1, 269 reads 4 and 270 reads 5.
        count.m_nCountDown = c.frames;
        EXPECT_EQ(count.seconds(), c.seconds) << c.frames;
    }
}
