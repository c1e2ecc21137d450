#include "engine/CFunctions.h"
#include "engine/app/TextField.h"
#include "engine/devtools/FPSMonitor.h"
#include "engine/reflect/ClassRegistry.h"
#include "tests/engine/input/InputTestEnv.h"

namespace {

using FPSMonitorTest = InputTest;

std::string shown(const FPSMonitor& m) { return m.m_TextField ? m.m_TextField->get_text() : "(none)"; }

TEST_F(FPSMonitorTest, TheRateIsShownOnceASecondAndFollowsASlowDown) {
    corecode::ClassRegistry::add<FPSMonitor>("FPSMonitor");
    const auto monitor = std::dynamic_pointer_cast<FPSMonitor>(CFunctions::createInstanceByClassName("FPSMonitor"));
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(shown(*monitor), "0 FPS");
    ASSERT_EQ(CG::layers->getLayer("fps")->numChildren(), 2);
    EXPECT_EQ(CG::layers->getLayer("fps")->getChildAt(1), monitor->m_TextField);
    EXPECT_EQ(monitor->m_TextField->x(), 974);
    EXPECT_EQ(monitor->m_TextField->y(), 20);

    for (int i = 0; i < 49; ++i) frame(20);
    EXPECT_EQ(shown(*monitor), "0 FPS"); // a second has not passed yet
    frame(30);
    // The frames counted in the span that just passed a second: 50 in 1.01 s.
    EXPECT_EQ(shown(*monitor), "50 FPS");
    EXPECT_EQ(monitor->FPS, 50);
    EXPECT_EQ(monitor->m_nFrames, 0);

    // Frames of a quarter of a second each: the figure falls at the next update.
    for (int i = 0; i < 3; ++i) frame(250);
    EXPECT_EQ(shown(*monitor), "50 FPS");
    frame(300);
    EXPECT_EQ(shown(*monitor), "4 FPS");
    // One frame that takes two seconds on its own.
    frame(2000);
    EXPECT_EQ(shown(*monitor), "1 FPS");
}

TEST_F(FPSMonitorTest, TheDestructorStopsTheCountAndTakesTheOverlayAway) {
    const auto monitor = corecode::create<FPSMonitor>();
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), (std::vector<std::string>{"Cmouse", "fpsMonitor"}));
    monitor->destructor();
    monitor->destructor();
    frame(1500);
    EXPECT_EQ(monitor->m_nFrames, 0);
    EXPECT_EQ(CG::layers->getLayer("fps")->numChildren(), 0);
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), (std::vector<std::string>{"Cmouse"}));
}

} // namespace
