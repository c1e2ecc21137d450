#include "platform/flash/display/Sprite.h"
#include "tests/engine/input/InputTestEnv.h"

namespace {

using Names = std::vector<std::string>;

class CMouseReleaseTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // A release listener wider than the window, so that every release is seen wherever it lands.
        probe = box("probe", -10, -10, 1400, 800);
        stage()->addChildAt(probe, 0);
        CG::mouse->registerMUpListener(probe, logger("up"));
    }
    std::shared_ptr<flash::display::MovieClip> probe;
};

TEST_F(CMouseReleaseTest, ASecondPressWithoutAReleaseIsPrecededByAReleaseWhereThePointerIsNow) {
    const auto left = boxOnLayer("scene", "left", 0, 0, 100, 100);
    const auto right = boxOnLayer("scene", "right", 200, 0, 100, 100);
    for (const auto& clip : {left, right}) {
        const std::string name = clip->name();
        CG::mouse->registerMDownListener(clip, logger("down " + name));
        CG::mouse->registerMUpListener(clip, logger("up " + name));
    }
    press(50, 50);
    // The release happened outside the window and never arrived.
    press(250, 50);
    EXPECT_EQ(log, (Names{"down left", "up right", "down right"}));
    EXPECT_TRUE(CG::mouse->m_bMouseDown);
}

TEST_F(CMouseReleaseTest, AReleaseIsMadeUpOnceWhenThePointerRestsAtAnEdgeWithTheButtonDown) {
    struct Case {
        const char* name;
        bool pressed;
        double x, y;
        int releases;
    };
    const Case cases[] = {
        {"left edge", true, 0.5, 300, 1},
        {"top edge", true, 600, 0.9, 1},
        {"right edge", true, 1362.5, 300, 1},
        {"bottom edge", true, 600, 767.5, 1},
        {"inside", true, 600, 300, 0},
        {"one pixel in from the corner", true, 1, 1, 0},
        // Without a held button there is no release to lose; nothing is clicked at the edge.
        {"left edge, no button", false, 0.5, 300, 0},
        {"bottom edge, no button", false, 600, 767.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        if (c.pressed) press(600, 300);
        move(c.x, c.y);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(static_cast<int>(log.size()), c.releases);
        EXPECT_EQ(CG::mouse->m_bMouseDown, c.pressed && c.releases == 0);
        if (CG::mouse->m_bMouseDown) release(c.x, c.y);
    }
}

TEST_F(CMouseReleaseTest, AReleaseIsMadeUpOverASideBarWithTheButtonDown) {
    // A wide window: the logical area starts 100 pixels in, and a bar covers the strip before it.
    stage()->resize(1563, 768);
    CG::root->set_x(100);
    const auto bar = box("bar", -100, 0, 100, 768);
    CG::layers->addChildToLayer(bar, "black_bars");
    press(600, 300);
    move(50, 300);
    // The real release lands on the bar, above the catcher, so the catcher never sees it.
    release(50, 300);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(CG::mouse->m_bMouseDown);
    frame();
    EXPECT_EQ(log, (Names{"up"}));
    EXPECT_FALSE(CG::mouse->m_bMouseDown);
    frame();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CMouseReleaseTest, ThePointerLeavingTheWindowReleasesOnlyAHeldButton) {
    stage()->mouseLeave();
    EXPECT_TRUE(log.empty());
    press(600, 300);
    stage()->mouseLeave();
    EXPECT_EQ(log, (Names{"up"}));
    EXPECT_FALSE(CG::mouse->m_bMouseDown);
}

TEST_F(CMouseReleaseTest, NoReleaseIsMadeUpUnlessTheStartUpAskedForIt) {
    CG::mouse->setMouseUpOnMouseOut(false);
    press(600, 300);
    move(0.5, 300);
    frame();
    stage()->mouseLeave();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(CG::mouse->m_bMouseDown);
}

TEST_F(CMouseReleaseTest, AfterItsDestructorTheDispatcherHearsNothingMore) {
    const auto hotspot = boxOnLayer("scene", "hotspot", 40, 40, 20, 20);
    CG::mouse->registerMDownListener(hotspot, logger("down"));
    CG::mouse->destructor();
    press(50, 50);
    move(0.5, 300);
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(corecode::CMainTimer::callbackNames().empty());
}

} // namespace
