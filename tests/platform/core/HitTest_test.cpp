/*
 * Checks hit testing: shapes are hit by their even-odd filled area through curves and transforms,
 * while bounds tests ignore holes; bitmaps are hit anywhere in their rectangle whatever the alpha;
 * findMouseTarget picks the topmost interactive object and respects visible and mouseEnabled;
 * mouse events bubble from child to stage with coordinates local to each listener. drawFrame draws
 * a square with a hole that the cases shoot through.
 */
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"

#include <gtest/gtest.h>

using namespace flash::display;

namespace {
// A 100x100 square with a 50x50 hole in the middle, drawn as one even-odd fill.
void drawFrame(Graphics& g) {
    // The second rectangle lies inside the first, so under the even-odd rule their overlap is the
    // hole.
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 100, 100);
    g.drawRect(25, 25, 50, 50);
    g.endFill();
}
} // namespace

TEST(HitTest, ShapesUseTheEvenOddRuleAndBoundsIgnoreIt) {
    auto s = std::make_shared<Shape>();
    drawFrame(s->graphics());
    struct Case {
        double x, y;
        bool shape, bounds;
    };
    // (50,50) is in the hole: missed by shape, hit by bounds.
    const Case cases[] = {
        {10, 10, true, true},    {50, 50, false, true},  {90, 50, true, true},
        {150, 50, false, false}, {-1, 50, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, false), c.bounds) << c.x << "," << c.y;
    }
}

TEST(HitTest, CurvedEdgesAndTransformsAreFollowed) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawCircle(0, 0, 10);
    s->set_x(100);
    s->set_scaleX(2);
    EXPECT_TRUE(s->hitTestPoint(100, 0, true));
    // Worked: scaled by 2 the circle spans x 80..120; (118,8) maps to local (9,8), and 81 + 64 =
    // 145 > 100 puts it outside.
    EXPECT_TRUE(s->hitTestPoint(118, 0, true));
    EXPECT_FALSE(s->hitTestPoint(118, 8, true)); // inside the bounds, outside the ellipse
    EXPECT_TRUE(s->hitTestPoint(118, 8, false));
}

TEST(HitTest, BitmapsAreHitAnywhereInTheirRectangle) {
    // Every pixel is transparent, yet the rectangle is still hit.
    auto bd = std::make_shared<BitmapData>(20, 10, true, 0x00000000); // fully transparent pixels
    auto b = std::make_shared<Bitmap>(bd);
    b->set_x(5);
    EXPECT_TRUE(b->hitTestPoint(6, 1, true));
    EXPECT_FALSE(b->hitTestPoint(26, 1, true));
}

TEST(HitTest, MouseTargetIsTheTopmostInteractiveObject) {
    auto stage = std::make_shared<Stage>();
    stage->resize(200, 200);
    auto bottom = std::make_shared<Sprite>(), top = std::make_shared<Sprite>();
    bottom->set_name("bottom");
    top->set_name("top");
    bottom->graphics().beginFill(0);
    bottom->graphics().drawRect(0, 0, 100, 100);
    auto shape = std::make_shared<Shape>();
    drawFrame(shape->graphics());
    // top has no fill of its own, so only its child shape's frame catches the mouse.
    top->addChild(shape); // the hole of top's frame lets bottom through
    stage->addChild(bottom);
    stage->addChild(top);

    struct Case {
        std::function<void()> setup;
        double x, y;
        std::string expected;
    };
    const Case cases[] = {
        {[] {}, 10, 10, "top"},
        {[] {}, 50, 50, "bottom"},
        {[] {}, 150, 150, "stage"},
        {[&] { top->set_visible(false); }, 10, 10, "bottom"},
        {[&] { top->set_alpha(0); }, 10, 10, "top"}, // fully transparent objects are still hit
        {[&] { top->set_mouseEnabled(false); }, 10, 10, "bottom"},
        {[&] {
             bottom->set_mouseChildren(false);
             top->set_visible(false);
         },
         10, 10, "bottom"},
    };
    for (const auto& c : cases) {
        // Undoes the previous case; mouseChildren is not reset, which matters only for the last
        // case.
        top->set_visible(true);
        top->set_alpha(1);
        top->set_mouseEnabled(true);
        c.setup();
        auto* t = stage->findMouseTarget(c.x, c.y);
        EXPECT_EQ(t ? t->name() : std::string("stage"), c.expected) << c.x << "," << c.y;
    }
}

TEST(HitTest, AHiddenParentHidesItsChildrenFromTheMouse) {
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    child->set_name("child");
    child->graphics().beginFill(0);
    child->graphics().drawRect(0, 0, 10, 10);
    parent->addChild(child);
    stage->addChild(parent);
    EXPECT_EQ(stage->findMouseTarget(5, 5), child.get());
    parent->set_visible(false);
    EXPECT_EQ(stage->findMouseTarget(5, 5), nullptr);
    // A hidden parent makes the child invisible in the tree while its own visible flag is
    // unchanged.
    EXPECT_FALSE(child->visibleInTree());
}

TEST(HitTest, MouseEventsBubbleWithLocalCoordinates) {
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    child->graphics().beginFill(0);
    child->graphics().drawRect(0, 0, 10, 10);
    parent->addChild(child);
    parent->set_x(100);
    child->set_x(10);
    stage->addChild(parent);
    std::vector<std::string> log;
    auto listen = [&](DisplayObject& o, const std::string& n) {
        o.addEventListener("mouseDown", [&log, n](flash::events::Event& e) {
            auto& me = static_cast<flash::events::MouseEvent&>(e);
            log.push_back(n + ":" + std::to_string(int(me.localX)));
        });
    };
    listen(*child, "child");
    listen(*parent, "parent");
    listen(*stage, "stage");
    // Worked: stage x 115 is 15 in parent (at 100) and 5 in child (at 10 within parent).
    stage->mouseDown(115, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"child:5", "parent:15", "stage:115"}));
    EXPECT_TRUE(stage->mouseButtonDown());
    // mouseX follows the last press, in child's space 5.
    EXPECT_DOUBLE_EQ(child->mouseX(), 5);
}
