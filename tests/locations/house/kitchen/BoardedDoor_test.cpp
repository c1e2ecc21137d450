/*
 * Table tests for the boardeddoor helpers. plankStep takes a plank's stored frame and the frames
 * of its two nails and returns None, CountAsDown or Fall. nailsRemain takes the six nail frames
 * and says whether the hammer is still needed.
 */
#include "locations/house/kitchen/BoardedDoor.h"

#include <gtest/gtest.h>

using boardeddoor::PlankStep;

TEST(BoardedDoor, APlankFallsOnceBothItsNailsAreOutAndCountsAsDownFromTheirStart) {
    struct Case {
        const char* name;
        int plank, first, second;
        PlankStep expected;
    };
    // The frames follow the case names: plank 1 is up, 2 falling and 3 down; nail 1 is in, 2
    // coming out and 3 out. A plank falls only while it is up and both its nails are at 3.
    const Case cases[] = {
        {"both nails in", 1, 1, 1, PlankStep::None},
        {"one nail coming out", 1, 2, 1, PlankStep::None},
        {"one nail out, the other in", 1, 1, 3, PlankStep::None},
        {"both coming out", 1, 2, 2, PlankStep::CountAsDown},
        {"one out, one coming out", 1, 3, 2, PlankStep::CountAsDown},
        {"both out", 1, 3, 3, PlankStep::Fall},
        // Regression: a click on any nail while the plank fell started its fall again.
        {"both out, the plank already falling", 2, 3, 3, PlankStep::None},
        {"both out, the plank down", 3, 3, 3, PlankStep::None},
        {"the plank stored down, its nails still moving", 3, 2, 2, PlankStep::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boardeddoor::plankStep(c.plank, c.first, c.second), c.expected);
    }
}

TEST(BoardedDoor, TheHammerIsNeededWhileAnyNailIsStillIn) {
    EXPECT_TRUE(boardeddoor::nailsRemain({1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(boardeddoor::nailsRemain({3, 3, 3, 3, 3, 1}));
    // A nail at frame 2 already counts as out, matching plankStep's CountAsDown for nails that are
    // coming out.
    EXPECT_FALSE(boardeddoor::nailsRemain({3, 3, 3, 3, 3, 2})) << "the last nail counts from its start";
    EXPECT_FALSE(boardeddoor::nailsRemain({3, 3, 3, 3, 3, 3}));
}
