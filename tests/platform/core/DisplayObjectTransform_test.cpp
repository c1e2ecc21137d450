/*
 * Checks how position, scale, rotation and size fit together on display objects: width and height
 * are the bounds of the drawn content after the object's own transform, while setting them
 * rescales against the untransformed bounds. Only the seven placement setters set
 * m_bHasScriptedMatrix; set_matrix and set_alpha leave it as it was. Non-finite input is ignored,
 * and points and bounds are converted between nested coordinate spaces. box() makes a Shape
 * holding one filled rectangle.
 */
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace flash::display;

namespace {
std::shared_ptr<Shape> box(double w, double h, double x0 = 0, double y0 = 0) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x0, y0, w, h);
    s->graphics().endFill();
    return s;
}
} // namespace

TEST(DisplayObjectTransform, WidthAndHeightAreBoundsAfterTheOwnTransform) {
    struct Case {
        double sx, sy, rot, w, h;
    };
    const double d = std::sqrt(2.0);
    const Case cases[] = {
        {1, 1, 0, 100, 50},           {2, 0.5, 0, 200, 25}, {1, 1, 90, 50, 100},
        {1, 1, 45, 150 / d, 150 / d}, {-1, 1, 0, 100, 50},
    };
    for (const auto& c : cases) {
        auto s = box(100, 50);
        s->set_scaleX(c.sx);
        s->set_scaleY(c.sy);
        s->set_rotation(c.rot);
        EXPECT_NEAR(s->width(), c.w, 1e-9) << c.sx << " " << c.rot;
        EXPECT_NEAR(s->height(), c.h, 1e-9) << c.sx << " " << c.rot;
    }
}

TEST(DisplayObjectTransform, SettingWidthRescalesAgainstTheUntransformedBounds) {
    // The box's offset of 10,10 plays no part: 300 over the untransformed width of 100 gives scale
    // 3.
    auto s = box(100, 50, 10, 10);
    s->set_width(300);
    EXPECT_DOUBLE_EQ(s->scaleX(), 3);
    s->set_height(25);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    // The size is measured again after rotation, but the scale stays what width asked for.
    s->set_rotation(90);
    s->set_width(200);
    // The expected 2 is 200 over the untransformed width of 100.
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
}

TEST(DisplayObjectTransform, SettingTheSizeOfAnEmptyObjectKeepsItsScale) {
    // Guards against a division by the zero width of an empty object, which turned the scale into infinity.
    auto empty = std::make_shared<Sprite>();
    // An object with nothing drawn has zero width, so the scale stays 1, yet the flag is still
    // set.
    empty->set_width(100);
    empty->set_height(100);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->scaleY(), 1);
    EXPECT_TRUE(empty->m_bHasScriptedMatrix);
}

TEST(DisplayObjectTransform, TheSevenSettersMarkTheObjectAsPlacedByCodeButTheMatrixDoesNot) {
    using Setter = void (*)(DisplayObject&);
    const Setter setters[] = {
        [](DisplayObject& o) { o.set_x(1); },        [](DisplayObject& o) { o.set_y(1); },
        [](DisplayObject& o) { o.set_width(5); },    [](DisplayObject& o) { o.set_height(5); },
        [](DisplayObject& o) { o.set_scaleX(2); },   [](DisplayObject& o) { o.set_scaleY(2); },
        [](DisplayObject& o) { o.set_rotation(9); },
    };
    for (auto set : setters) {
        auto s = box(10, 10);
        // Neither set_matrix nor set_alpha sets the flag; each of the seven setters does, and a
        // later set_matrix does not clear it.
        s->set_matrix(flash::geom::Matrix(2, 0, 0, 2, 3, 4));
        s->set_alpha(0.5);
        EXPECT_FALSE(s->m_bHasScriptedMatrix);
        set(*s);
        EXPECT_TRUE(s->m_bHasScriptedMatrix);
        s->set_matrix(flash::geom::Matrix());
        EXPECT_TRUE(s->m_bHasScriptedMatrix); // for good
    }
}

TEST(DisplayObjectTransform, RotationKeepsScaleAndSkewWhenSetAfterAMatrix) {
    auto s = box(10, 10);
    // With a=0 and b=2 the x axis maps to (0,2), length 2 at 90 degrees, and with c=-3 and d=0 the
    // y axis maps to (-3,0), length 3.
    s->set_matrix(flash::geom::Matrix(0, 2, -3, 0, 0, 0)); // scale 2 x 3, rotated 90 degrees
    EXPECT_NEAR(s->rotation(), 90, 1e-9);
    EXPECT_NEAR(s->scaleX(), 2, 1e-9);
    EXPECT_NEAR(s->scaleY(), 3, 1e-9);
    // 450 normalised into -180..180 is 90.
    s->set_rotation(450); // normalised into -180..180
    EXPECT_NEAR(s->rotation(), 90, 1e-9);
    s->set_rotation(0);
    // Going back to 0 degrees keeps the scales 2 and 3 on the diagonal.
    EXPECT_NEAR(s->matrix().a, 2, 1e-9);
    EXPECT_NEAR(s->matrix().d, 3, 1e-9);
}

TEST(DisplayObjectTransform, NonFiniteValuesAreIgnored) {
    auto s = box(10, 10);
    s->set_x(5);
    s->set_x(NAN);
    s->set_scaleX(INFINITY);
    s->set_rotation(NAN);
    s->set_width(NAN);
    s->set_alpha(NAN);
    // Each non-finite value is dropped, so x stays 5, the scale 1, the rotation 0 and the alpha 1.
    s->set_matrix(flash::geom::Matrix(NAN, 0, 0, 1, 0, 0));
    EXPECT_EQ(s->x(), 5);
    EXPECT_EQ(s->scaleX(), 1);
    EXPECT_EQ(s->rotation(), 0);
    EXPECT_EQ(s->alpha(), 1);
    EXPECT_TRUE(s->matrix().isFinite());
}

TEST(DisplayObjectTransform, LocalToGlobalAndBackThroughNestedTransforms) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    outer->set_x(100);
    outer->set_scaleX(2);
    inner->set_rotation(90);
    inner->set_y(10);
    // Worked: inner's 90 degrees turns (5,0) into (0,5), its y of 10 gives (0,15), outer's x-scale
    // leaves 0 at 0, and its x of 100 gives (100,15).
    const auto g = inner->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 15, 1e-9);
    const auto l = inner->globalToLocal(g);
    EXPECT_NEAR(l.x, 5, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
    // A collapsed ancestor maps nothing back instead of producing NaN.
    outer->set_scaleX(0);
    const auto z = inner->globalToLocal({1, 1});
    EXPECT_TRUE(std::isfinite(z.x) && std::isfinite(z.y));
}

TEST(DisplayObjectTransform, GetBoundsInAnotherObjectsSpace) {
    auto root = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>();
    auto b = box(10, 20);
    root->addChild(a);
    a->addChild(b);
    a->set_x(50);
    a->set_scaleY(2);
    b->set_x(5);
    // b's x of 5 plus a's x of 50 gives 55, and a's y-scale of 2 doubles the height of 20 to 40.
    const auto inRoot = b->getBounds(root.get());
    EXPECT_DOUBLE_EQ(inRoot.x, 55);
    EXPECT_DOUBLE_EQ(inRoot.height, 40);
    // nullptr measures in the object's own space, so the width is the drawn 10.
    const auto own = b->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(own.width, 10);
    // A container's bounds are those of its children, so a starts where b does in root's space.
    const auto container = a->getBounds(root.get());
    EXPECT_DOUBLE_EQ(container.x, 55);
    EXPECT_DOUBLE_EQ(container.width, 10);
}
