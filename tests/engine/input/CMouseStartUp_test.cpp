/*
 * Tests what CContainerClass::main sets up for the mouse: a catcher clip on the "mouse" layer,
 * hidden and sized to the 1363 by 768 logical area, the mouse-up-on-mouse-out flag, and the
 * "Cmouse" timer callback placed right after "UpdateList". TearDown disposes of CG::mouse and
 * resets the static catcher factory and flag that main or the tests change. One test maps a
 * logical point into window pixels on a 1920 by 1080 window to show that a press reaches a hotspot
 * in the scaled game.
 */
#include "engine/CLayerManager.h"
#include "engine/app/CContainerClass.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <algorithm>

namespace {

class CMouseStartUpTest : public EngineTest {
protected:
    void TearDown() override {
        // main may fail before creating CG::mouse, hence the null check.
        if (CG::mouse) CG::mouse->destructor();
        CMouse::setCatcherFactory(nullptr);
        CMouse::m_bMouseUpOnMouseOut = false;
        EngineTest::TearDown();
    }
    static std::shared_ptr<flash::display::Stage> stage() { return flash::system::Runtime::instance().stage(); }
};

TEST_F(CMouseStartUpTest, TheStartUpPutsAHiddenFullAreaCatcherOnTheMouseLayerAndRunsCmouseAfterTheUpdateList) {
    stage()->resize(1920, 1080);
    CContainerClass::main();
    ASSERT_NE(CG::mouse, nullptr);
    const auto catcher = CG::mouse->m_pMouseClip;
    ASSERT_NE(catcher, nullptr);
    EXPECT_TRUE(CG::layers->layerContains("mouse", catcher.get()));
    EXPECT_EQ(catcher->alpha(), 0);
    // The window is 1920 by 1080, yet the catcher measures 1363 by 768, the logical area.
    EXPECT_DOUBLE_EQ(catcher->width(), 1363);
    EXPECT_DOUBLE_EQ(catcher->height(), 768);
    EXPECT_TRUE(CMouse::m_bMouseUpOnMouseOut);
    const auto names = corecode::CMainTimer::callbackNames();
    const auto updateList = std::find(names.begin(), names.end(), "UpdateList");
    ASSERT_NE(updateList, names.end());
    ASSERT_NE(updateList + 1, names.end());
    EXPECT_EQ(*(updateList + 1), "Cmouse");
}

TEST_F(CMouseStartUpTest, APressInTheScaledGameReachesTheHotspotUnderIt) {
    stage()->resize(1920, 1080);
    CContainerClass::main();
    auto hotspot = flash::display::create<flash::display::MovieClip>();
    hotspot->graphics().beginFill(0);
    hotspot->graphics().drawRect(0, 0, 20, 20);
    hotspot->set_x(700);
    hotspot->set_y(400);
    CG::layers->addChildToLayer(hotspot, "scene");
    int presses = 0;
    CG::mouse->registerMDownListener(hotspot, [&](const corecode::SelectedItem&) { ++presses; });
    // The logical point (710, 410) in window pixels.
    const double scale = 1080.0 / 768;
    const double x = 960 - 1363 * scale / 2 + 710 * scale;
    stage()->mouseDown(x, 410 * scale);
    stage()->mouseUp(x, 410 * scale);
    // This press is 15 logical pixels to the right, at x 725, outside 700 to 720, so the count
    // stays 1.
    stage()->mouseDown(x + 15 * scale, 410 * scale);
    EXPECT_EQ(presses, 1);
}

TEST_F(CMouseStartUpTest, TheCatcherFromTheAssetLibraryIsSizedToTheLogicalAreaAndHidden) {
    auto symbol = flash::display::create<flash::display::MovieClip>();
    symbol->set_name("CLink_mc");
    symbol->graphics().beginFill(0xff0000);
    symbol->graphics().drawRect(0, 0, 100, 100);
    // The factory returns a red 100 by 100 symbol, which main must adopt as the catcher, resize to
    // the logical area and hide.
    CMouse::setCatcherFactory([symbol] { return symbol; });
    stage()->resize(1363, 768);
    CContainerClass::main();
    ASSERT_NE(CG::mouse, nullptr);
    EXPECT_EQ(CG::mouse->m_pMouseClip, symbol);
    EXPECT_EQ(symbol->alpha(), 0);
    EXPECT_DOUBLE_EQ(symbol->width(), 1363);
    EXPECT_DOUBLE_EQ(symbol->height(), 768);
    EXPECT_TRUE(CG::layers->layerContains("mouse", symbol.get()));
}

} // namespace
