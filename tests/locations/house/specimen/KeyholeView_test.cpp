// The look through the keyhole: the drag within its circle, the room moved the other way, the
// borders about the keyhole, and the drift back.
#include "locations/house/specimen/KeyholeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Builds a 320 by 480 keyhole and centres it; every offset below is measured from this place, and
// each case takes a fresh copy so nothing carries over.
KeyholeView centred() {
    KeyholeView v;
    v.keyholeWidth = 320;
    v.keyholeHeight = 480;
    v.centre();
    return v;
}

} // namespace

TEST(KeyholeView, TheDragIsAQuarterOfTheFingerAndStaysWithinTheCircle) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> moves;
        double dx, dy; // the keyhole's offset from its centred place after them
    };
    const std::vector<Case> cases{
        {"a small move", {{40, -20}}, 10, -5},
        {"far right is held on the circle", {{1000, 0}}, 100, 0},
        {"far down-left, on the circle in that direction", {{-800, 800}}, -100 / std::sqrt(2), 100 / std::sqrt(2)},
        {"many small moves add up and are held too", std::vector<std::pair<double, double>>(50, {0, -40}), 0, -100},
        {"back inside from the edge", {{1000, 0}, {-200, 0}}, 50, 0},
    };
    // Traced through the last case: 1000 right is quartered to 250 and held to 100 on the circle;
    // the next -200 becomes -50, so the keyhole ends at 50, and the hold keeps no memory of the
    // overshoot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyholeView v = centred();
        for (const auto& [mx, my] : c.moves) {
            v.drag(mx, my);
            // Checked after every move, so a sequence that leaves the circle midway fails even if
            // it ends inside.
            EXPECT_LE(std::hypot(v.x - v.centreX(), v.y - v.centreY()), KeyholeView::kRadius + 1e-9);
        }
        EXPECT_NEAR(v.x - v.centreX(), c.dx, 1e-9);
        EXPECT_NEAR(v.y - v.centreY(), c.dy, 1e-9);
    }
}

TEST(KeyholeView, TheRoomMovesTwiceTheOffsetTheOtherWayAndTheBordersFrameTheKeyhole) {
    KeyholeView v = centred();
    // These follow from a 1363 by 768 stage: (1363 - 320) / 2 is 521.5 and (768 - 480) / 2 is 144.
    EXPECT_DOUBLE_EQ(v.centreX(), 521.5);
    EXPECT_DOUBLE_EQ(v.centreY(), 144);
    EXPECT_DOUBLE_EQ(v.backgroundX(), 100);
    EXPECT_DOUBLE_EQ(v.backgroundY(), -100);
    v.drag(120, -80); // offset (30, -20)
    // Twice the (30, -20) offset, reversed, is (-60, +40), added to the centred background place
    // of (100, -100).
    EXPECT_DOUBLE_EQ(v.backgroundX(), -60 + 100);
    EXPECT_DOUBLE_EQ(v.backgroundY(), 40 - 100);

    // The four borders meet the keyhole's edges and reach the stage's.
    const double kx = v.x, ky = v.y, kr = v.x + 320, kb = v.y + 480;
    struct Border {
        const char* name;
        KeyholeView::Rect got, want;
    };
    // The four rectangles tile the stage around the keyhole without overlap: each takes one
    // corner, so together with the keyhole they cover the whole 1363 by 768 area.
    for (const Border& b : {Border{"top", v.top(), {kx, 0, 1363 - kx, ky}}, Border{"left", v.left(), {0, 0, kx, kb}},
                            Border{"right", v.right(), {kr, ky, 1363 - kr, 768 - ky}},
                            Border{"bottom", v.bottom(), {0, kb, kr, 768 - kb}}}) {
        SCOPED_TRACE(b.name);
        EXPECT_DOUBLE_EQ(b.got.x, b.want.x);
        EXPECT_DOUBLE_EQ(b.got.y, b.want.y);
        EXPECT_DOUBLE_EQ(b.got.width, b.want.width);
        EXPECT_DOUBLE_EQ(b.got.height, b.want.height);
    }
}

TEST(KeyholeView, LetGoItDriftsBackATenthPerFrameAndStopsWithinAFewPixels) {
    struct Case {
        const char* name;
        double ox, oy;         // the offset let go at
        double firstX, firstY; // the offset after one frame
        double restMax;        // the largest offset left once it stops
    };
    for (const Case c : {Case{"right", 100, 0, 90, 0, 5}, Case{"up-left", -60, -80, -54, -72, 5},
                         Case{"already close: it stays", 4, -3, 4, -3, 5}}) {
        SCOPED_TRACE(c.name);
        KeyholeView v = centred();
        v.x += c.ox;
        v.y += c.oy;
        // One frame moves the keyhole a tenth of the way home: 100 becomes 90 and (-60, -80)
        // becomes (-54, -72); the (4, -3) case, five pixels out, is not moved.
        v.driftBack();
        EXPECT_NEAR(v.x - v.centreX(), c.firstX, 1e-9);
        EXPECT_NEAR(v.y - v.centreY(), c.firstY, 1e-9);
        // The 1000-frame cap keeps a drift that never stops from hanging the test; reaching it
        // fails the next check.
        int frames = 0;
        while (v.driftBack() && frames < 1000) ++frames;
        EXPECT_LT(frames, 1000) << "it stops";
        EXPECT_LE(std::abs(v.x - v.centreX()), c.restMax);
        EXPECT_LE(std::abs(v.y - v.centreY()), c.restMax);
    }
}
