// The square crank's rules in the vice: turning, taking out, and the shed's picture of the vice.
#include "locations/grounds/toolshed/ViceCrank.h"

#include <gtest/gtest.h>

TEST(ViceCrank, AClickOnTheTriedCrankTurnsTakesOutOrLeavesIt) {
    using vicecrank::Pickup;
    struct Case {
        bool greased;
        bool open;
        int jackInBox;
        Pickup expected;
    };
    const std::vector<Case> cases{
        {true, false, 1, Pickup::Turn},                                    // greased after a dry try: it turns now
        {true, false, 3, Pickup::Turn},                                    // whatever the jack-in-the-box needs
        {false, false, 1, Pickup::TakeOut},                                // dry and closed: it comes back out
        {false, false, 5, Pickup::TakeOut},                                // the closed vice always gives it back
        {true, true, 1, Pickup::TakeOut},                                  // open, the jack-in-the-box still needs it
        {true, true, 2, Pickup::TakeOut},   {true, true, 3, Pickup::Stay}, // open and no longer needed: it stays
        {true, true, 4, Pickup::Stay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "greased " << c.greased << ", open " << c.open << ", jack " << c.jackInBox);
        EXPECT_EQ(vicecrank::onPickup(c.greased, c.open, c.jackInBox), c.expected);
    }
}

TEST(ViceCrank, TheShedShowsBothTakenWhicheverWentLast) {
    // Wrench first: 3, then the crank makes it 4.
    EXPECT_EQ(vicecrank::sceneViceAfterWrenchTaken(false), 3);
    EXPECT_EQ(vicecrank::sceneViceAfterCrankOut(true), 4);
    // Crank first: 1 (the wrench still in the vice), then the wrench makes it 4.
    EXPECT_EQ(vicecrank::sceneViceAfterCrankOut(false), 1);
    EXPECT_EQ(vicecrank::sceneViceAfterWrenchTaken(true), 4);
}
