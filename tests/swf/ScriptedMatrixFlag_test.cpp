// The seven transform setters mark a display object as placed by code, for good; nothing else does.
#include "SwfTestFiles.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"

#include <functional>
#include <gtest/gtest.h>

using flash::display::DisplayObject;

// Each case runs on a new Shape and a new Sprite, so every setter is checked alone and on both
// kinds of display object.
TEST(ScriptedMatrixFlag, IsSetByEachOfTheSevenSettersAndByNothingElse) {
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> change;
        bool marks;
    };
    // The case that sets x to its current value still expects the flag, so the flag follows the
    // setter call and not a change of position.
    const Case cases[] = {
        {"x", [](DisplayObject& o) { o.set_x(3); }, true},
        {"y", [](DisplayObject& o) { o.set_y(3); }, true},
        {"width", [](DisplayObject& o) { o.set_width(40); }, true},
        {"height", [](DisplayObject& o) { o.set_height(40); }, true},
        {"scaleX", [](DisplayObject& o) { o.set_scaleX(2); }, true},
        {"scaleY", [](DisplayObject& o) { o.set_scaleY(2); }, true},
        {"rotation", [](DisplayObject& o) { o.set_rotation(45); }, true},
        {"x to the value it already has", [](DisplayObject& o) { o.set_x(o.x()); }, true},
        {"alpha", [](DisplayObject& o) { o.set_alpha(0.5); }, false},
        {"visible", [](DisplayObject& o) { o.set_visible(false); }, false},
        {"name", [](DisplayObject& o) { o.set_name("n"); }, false},
        {"filters", [](DisplayObject& o) { o.set_filters({std::make_shared<flash::filters::BlurFilter>()}); }, false},
        {"matrix",
         [](DisplayObject& o) {
             o.set_matrix({2, 0, 0, 2, 5, 5});
         },
         false},
        {"colour transform",
         [](DisplayObject& o) {
             o.set_colorTransform({1, 1, 1, 0.5});
         },
         false},
    };
    for (const auto& c : cases) {
        // Converting both objects to shared_ptr<DisplayObject> lets them share one initializer
        // list. A fresh pair per case keeps a flag set by an earlier case from leaking in.
        for (std::shared_ptr<DisplayObject> o :
             {std::shared_ptr<DisplayObject>(flash::display::create<flash::display::Shape>()),
              std::shared_ptr<DisplayObject>(flash::display::create<flash::display::Sprite>())}) {
            EXPECT_FALSE(o->m_bHasScriptedMatrix) << c.name; // new objects are placed by their timeline
            c.change(*o);
            EXPECT_EQ(o->m_bHasScriptedMatrix, c.marks) << c.name;
        }
    }
}

// Once marked, the flag stays set: a later identity set_matrix and an alpha write do not clear it.
TEST(ScriptedMatrixFlag, StaysSetWhenTheMatrixIsWrittenDirectlyAfterwards) {
    auto o = flash::display::create<flash::display::Shape>();
    o->set_y(10);
    o->set_matrix({1, 0, 0, 1, 0, 0});
    o->set_alpha(1);
    EXPECT_TRUE(o->m_bHasScriptedMatrix);
}
