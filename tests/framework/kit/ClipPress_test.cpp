// A press anywhere on a clip, its children included, running an action for as long as its owner keeps it.
#include "tests/framework/FrameworkTestEnv.h"

#include "framework/kit/ClipPress.h"

namespace {

class ClipPressTest : public FrameworkTest {};

} // namespace

TEST_F(ClipPressTest, APressOnTheClipOrAnythingOnItRunsTheActionAndNothingElseDoes) {
    // The scene box covers 100 to 700 across and 100 to 500 down. The child, placed at 50,50
    // inside it, covers 150 to 250. So 600,400 hits only the scene's art, 200,200 hits the child,
    // and 20,20 hits neither.
    auto scene = boxOnLayer("scene", "scene", 100, 100, 600, 400);
    auto child = box("child", 50, 50, 100, 100);
    scene->addChild(child);
    CG::mouse->registerMDownListener(child, logger("child"));
    int presses = 0;
    auto press = corecode::create<kit::ClipPress>(scene, [&] { ++presses; });
    const struct {
        const char* where;
        double x, y;
        int presses;
    } cases[] = {
        {"on the clip's own art", 600, 400, 1},
        {"on a child with a listener of its own", 200, 200, 2},
        {"off the clip", 20, 20, 2},
    };
    // The expected counts are running totals across the cases, so the third case's 2 means the
    // press off the clip added nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // This is qualified because the local variable press, the ClipPress, hides the fixture's
        // press helper.
        InputTest::press(c.x, c.y);
        release(c.x, c.y);
        EXPECT_EQ(presses, c.presses);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"child"})) << "the child still hears its own press";
    press->destructor();
    InputTest::press(600, 400);
    release(600, 400);
    EXPECT_EQ(presses, 2) << "disposed, it hears nothing";
}

TEST_F(ClipPressTest, ItLeavesTheMouseWhenDisposedDroppedOrDisposedByItsOwnAction) {
    const std::size_t downs = CG::mouse->m_aMDownListeners.size();
    auto clip = boxOnLayer("scene", "scene", 0, 0, 400, 300);
    {
        // This one is dropped at the end of its block without destructor, and the listener count
        // must still return to its baseline.
        auto dropped = corecode::create<kit::ClipPress>(clip, [] {});
        ASSERT_TRUE(dropped->listening());
        EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs + 1);
    }
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs) << "dropped without being disposed";

    // A press that ends the state owning it (the handset lifted): it goes at once, and only once.
    std::shared_ptr<kit::ClipPress> owned;
    int presses = 0;
    // The action disposes its own ClipPress and clears the test's only pointer to it while it
    // runs. The second press and release must then count nothing.
    owned = corecode::create<kit::ClipPress>(clip, [&] {
        ++presses;
        owned->destructor();
        owned = nullptr;
    });
    InputTest::press(100, 100);
    release(100, 100);
    InputTest::press(100, 100);
    release(100, 100);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs);
}
