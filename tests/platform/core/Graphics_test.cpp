/*
 * Checks how Graphics records drawing: each fill becomes a FillPath item with its own commands,
 * the pen position carries across fills, beginFill closes a fill that is still open, and edges
 * drawn without a fill only move the pen. Bounds include the extremes of curves, copies share the
 * drawing until one is edited, non-finite coordinates are dropped, and clear resets everything.
 * fill() returns the i-th item as a FillPath; at() throws if there is no such item and std::get
 * throws if the item holds another type.
 */
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Shape.h"

#include <gtest/gtest.h>

#include <variant>

using namespace flash::display;

namespace {
// Throws if item i is missing or is not a fill.
const FillPath& fill(const Graphics& g, size_t i) { return std::get<FillPath>(g.data()->items.at(i)); }
} // namespace

TEST(Graphics, APenPositionSurvivesEndFillAndStartsTheNextFill) {
    Graphics g;
    g.moveTo(10, 10);
    g.beginFill(0xFF0000);
    g.lineTo(20, 10);
    g.lineTo(20, 20);
    g.endFill();
    g.beginFill(0x00FF00); // no moveTo: the fill starts where the pen is
    g.lineTo(30, 30);
    const auto& second = fill(g, 1);
    ASSERT_EQ(second.commands.size(), 2u);
    // The second fill opens with a MoveTo to (20,20), where the earlier lineTo left the pen.
    EXPECT_EQ(second.commands[0].op, PathCommand::MoveTo);
    EXPECT_EQ(second.commands[0].x, 20);
    EXPECT_EQ(second.commands[0].y, 20);
    // A fill never ended is still stored as an item.
    EXPECT_EQ(g.data()->items.size(), 2u); // the open fill is kept
}

TEST(Graphics, BeginFillWhileOpenEndsTheOpenFillAndEdgesWithoutFillOnlyMoveThePen) {
    Graphics g;
    g.lineTo(50, 50); // nothing to fill: only moves the pen
    EXPECT_TRUE(g.empty());
    g.beginFill(1);
    g.lineTo(60, 50);
    g.beginFill(2);
    EXPECT_EQ(g.data()->items.size(), 2u);
    EXPECT_EQ(fill(g, 0).style.rgb, 1u);
    EXPECT_EQ(fill(g, 1).commands[0].x, 60);
    // 0xAB123456 is masked to 0x123456.
    g.beginFill(0xAB123456, 0.5); // only the low 24 bits count
    EXPECT_EQ(fill(g, 2).style.rgb, 0x123456u);
}

TEST(Graphics, BoundsIncludeTheExtremaOfCurves) {
    Graphics g;
    g.beginFill(0);
    g.moveTo(0, 0);
    // Worked: at t = 0.5 the curve is at y = 0.25×0 + 0.5×100 + 0.25×0 = 50.
    g.curveTo(50, 100, 100, 0); // peaks at y = 50
    const auto b = g.bounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.width, 100);
    EXPECT_DOUBLE_EQ(b.height, 50);
    flash::geom::Matrix rot;
    rot.rotate(M_PI / 2);
    // A quarter turn swaps the 100 by 50 box.
    const auto rb = g.boundsIn(rot);
    EXPECT_NEAR(rb.width, 50, 1e-9);
    EXPECT_NEAR(rb.height, 100, 1e-9);
}

TEST(Graphics, CopiesShareTheDrawingUntilOneIsEdited) {
    Graphics a, b;
    a.beginFill(0);
    a.drawRect(0, 0, 10, 10);
    b.copyFrom(a);
    // After copyFrom, both objects point at the same drawing data.
    EXPECT_EQ(a.data().get(), b.data().get());
    const auto rev = a.revision();
    b.drawRect(20, 20, 5, 5); // b has no open fill: only the pen moves; still an edit of b alone
    b.beginFill(1);
    b.drawRect(20, 20, 5, 5);
    EXPECT_NE(a.data().get(), b.data().get());
    // b's edits gave it its own copy, so a's revision and items are unchanged.
    EXPECT_EQ(a.revision(), rev);
    EXPECT_EQ(a.data()->items.size(), 1u);
    EXPECT_EQ(b.data()->items.size(), 2u);
}

TEST(Graphics, NonFiniteCoordinatesAreDropped) {
    Graphics g;
    g.beginFill(0);
    g.moveTo(0, 0);
    g.lineTo(NAN, 5);
    g.curveTo(1, INFINITY, 2, 2);
    g.drawRect(NAN, 0, 1, 1);
    g.lineTo(10, 0);
    // Each call with a non-finite coordinate is dropped whole, so only the finite moves and lines
    // are recorded.
    EXPECT_EQ(fill(g, 0).commands.size(), 3u);
    EXPECT_TRUE(std::isfinite(g.bounds().width));
    EXPECT_FALSE(g.hitTest(NAN, 0));
}

TEST(Graphics, ClearEmptiesTheDrawingAndResetsThePen) {
    Shape s;
    s.graphics().beginFill(0);
    s.graphics().drawRect(5, 5, 10, 10);
    s.graphics().clear();
    EXPECT_TRUE(s.graphics().empty());
    EXPECT_TRUE(s.getBounds(nullptr).isEmpty());
    // clear also moves the pen back to 0.
    EXPECT_EQ(s.graphics().penX(), 0);
}
