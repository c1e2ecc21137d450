// The bed cover dragged along x between -550 and 0.
#include "locations/house/bedroom/BedCoverSlide.h"

#include <gtest/gtest.h>

#include <vector>

// Each case presses once at pressAt with the cover at startX, then plays its frames. The cover
// moves by the finger's change since the previous frame and is held to [-550, 0], so overshoot is
// not banked: in the second case 500 asks -100+200=100, which is held at 0, and 4990 then gives
// 0-10=-10.
TEST(BedCoverSlide, TheCoverFollowsTheHeldFingerAndStaysBetweenItsBounds) {
    struct Frame {
        double fingerX;
        bool held;
        double coverX; // after the frame
    };
    const struct {
        const char* name;
        double startX;
        double pressAt;
        std::vector<Frame> frames;
    } cases[] = {
        {"follows one for one", -100, 300, {{280, true, -120}, {200, true, -200}, {250, true, -150}}},
        {"never right of 0, however far", -100, 300, {{500, true, 0}, {5000, true, 0}, {4990, true, -10}}},
        {"never left of -550, however far", -100, 300, {{-200, true, -550}, {-9000, true, -550}, {-8990, true, -540}}},
        {"let go it stays, whatever the finger does",
         -100,
         300,
         {{250, true, -150}, {900, false, -150}, {-900, false, -150}}},
        {"an authored x right of 0 is brought in at the first move", 40, 300, {{300, true, 0}}},
    };
    // In the last case the finger never moves from 300, yet an x of 40 still comes out 0, so
    // update holds x in bounds even on a zero move.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BedCoverSlide slide;
        double x = c.startX;
        slide.press(c.pressAt);
        for (const Frame& f : c.frames) {
            // Release comes before update, so that frame's finger move already counts for nothing;
            // it is also called again on each later unheld frame.
            if (!f.held) slide.release();
            // The returned x is fed back as the next frame's input, so a held value carries over.
            x = slide.update(x, f.fingerX);
            EXPECT_DOUBLE_EQ(x, f.coverX) << "finger at " << f.fingerX;
        }
    }
    // A slide never pressed hands back the x it was given, wherever the finger is.
    BedCoverSlide untouched;
    EXPECT_DOUBLE_EQ(untouched.update(-80, 500), -80) << "never pressed, it does not move";
}
