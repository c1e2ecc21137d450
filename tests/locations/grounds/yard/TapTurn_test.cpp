// What a turn of the yard tap does for each state of the hose and can.
#include "locations/grounds/yard/TapTurn.h"

#include <gtest/gtest.h>

TEST(TapTurn, EachHoseAndCanStateGivesItsWaterAndThePictureToRestore) {
    using W = TapTurn::Water;
    struct Case {
        bool running;
        int hoseCan;
        W water;
        int restore;
        double splashX, splashY;
    };
    const std::vector<Case> cases{
        {false, 1, W::FromTap, 1, 490, 405},  // bare tap: onto the ground below it
        {false, 2, W::FromHose, 2, 710, 670}, // hose, no can: out of the hose
        {false, 3, W::IntoCan, 0, 0, 0},      // the can fills; its own animation ends it
        {false, 4, W::None, 0, 0, 0},         // filling already
        {false, 5, W::None, 0, 0, 0},         // full can waiting
        {false, 6, W::FromHose, 6, 710, 670}, // can taken: the hose still runs
        {true, 1, W::None, 0, 0, 0},          // water running: ignored
        {true, 2, W::None, 0, 0, 0},
        {true, 3, W::None, 0, 0, 0},
        // A damaged save: the tap stays shut rather than opening with nothing to close it.
        {false, 7, W::None, 0, 0, 0},
        {false, 0, W::None, 0, 0, 0},
        {false, 99, W::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "running " << c.running << ", hose-can " << c.hoseCan);
        const TapTurn t = TapTurn::decide(c.running, c.hoseCan);
        EXPECT_EQ(t.water, c.water);
        EXPECT_EQ(t.restoreFrame, c.restore);
        EXPECT_DOUBLE_EQ(t.splashX, c.splashX);
        EXPECT_DOUBLE_EQ(t.splashY, c.splashY);
    }
}
