// The toy plane's swing apart from any clip: where a release starts it, how it dies away, and
// being let go past the push limit.
#include "locations/grounds/treehouse/PlaneSwing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the swing to its end; the frames it took and the last rotation.
struct SwingEnd {
    int frames = 0;
    double rotation = 0;
};
SwingEnd swingToRest(PlaneSwing& s, int maxFrames = 1000) {
    SwingEnd end;
    while (s.swinging && end.frames < maxFrames) {
        end.rotation = s.swing();
        ++end.frames;
    }
    return end;
}

} // namespace

TEST(PlaneSwing, AReleaseSwingsFromExactlyWhereThePlaneIsAndDiesAwayByPointFourDegreesAFrame) {
    struct Case {
        double rest, released;
        bool swings;
        int frames; // the first frame after which the amplitude is below 0
    };
    const Case cases[] = {
        {0, 0, false, 0},     {0, 10.2, true, 26}, // 10.2 - 26 x 0.4 < 0 < 10.2 - 25 x 0.4
        {0, -7.3, true, 19},                       // swinging out the other way first
        {0, 0.3, true, 1},                         // a nudge settles at once
        {15, 25.2, true, 26},                      // hung at an angle: it swings about that angle
        {15, 15, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rest) + " " + std::to_string(c.released));
        PlaneSwing s;
        s.startRotation = c.rest;
        s.press(0);
        s.release(c.released);
        EXPECT_FALSE(s.dragging);
        ASSERT_EQ(s.swinging, c.swings);
        if (!c.swings) continue;
        PlaneSwing first = s;
        EXPECT_NEAR(first.swing(), c.released, 1e-9) << "no jump at the release";
        const SwingEnd end = swingToRest(s);
        EXPECT_EQ(end.frames, c.frames);
        EXPECT_LT(std::abs(end.rotation - c.rest), 0.4 + 1e-9) << "comes back to rest";
    }
}

TEST(PlaneSwing, HalfASwingLaterThePlaneIsOnTheOtherSide) {
    PlaneSwing s;
    s.press(0);
    s.release(20);
    double rotation = 0;
    for (int i = 0; i <= 30; ++i) rotation = s.swing(); // the phase goes 90 -> 270 degrees
    EXPECT_NEAR(rotation, -(20 - 30 * PlaneSwing::kDamping), 1e-9);
}

TEST(PlaneSwing, PushedPastItsLimitThePlaneIsLetGoAndTheReleaseDoesNotRestartIt) {
    struct Case {
        double maxAngle, step;
        int framesHeld; // the frame that passes the limit
    };
    const Case cases[] = {{30, 8, 4}, {60, 8, 8}, {30, -11, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxAngle);
        PlaneSwing s;
        s.maxAngle = c.maxAngle;
        s.press(90);
        double rotation = 0;
        int frames = 0;
        while (s.dragging && frames < 100) {
            rotation = s.drag(rotation, c.step);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesHeld);
        EXPECT_DOUBLE_EQ(rotation, c.step * c.framesHeld);
        ASSERT_TRUE(s.swinging) << "let go while still held";
        EXPECT_DOUBLE_EQ(s.swing(), rotation);
        const PlaneSwing before = s;
        s.release(s.startRotation + 5);
        EXPECT_DOUBLE_EQ(s.angle, before.angle);
        EXPECT_DOUBLE_EQ(s.rotate, before.rotate);
    }
}

TEST(PlaneSwing, APressStopsASwingAndHoldsThePlane) {
    PlaneSwing s;
    s.press(0);
    s.release(20);
    s.swing();
    s.press(45);
    EXPECT_FALSE(s.swinging);
    EXPECT_TRUE(s.dragging);
    EXPECT_DOUBLE_EQ(s.fingerAngle, 45);
    EXPECT_DOUBLE_EQ(s.drag(12, 0), 12) << "held still, it stays";
}
