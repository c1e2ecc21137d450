#include "engine/CLayerManager.h"
#include "engine/app/CContainerClass.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <cmath>
#include <optional>

namespace {

class CContainerClassTest : public EngineTest {
protected:
    // As the game's window does: drawn at most 768 rows high.
    std::shared_ptr<CContainerClass> startAt(int w, int h) {
        stage()->setDesignHeight(768);
        stage()->resize(w, h);
        return CContainerClass::main();
    }
    static std::shared_ptr<flash::display::Stage> stage() { return flash::system::Runtime::instance().stage(); }
    // The bar's filled area in the container's coordinates; none when nothing is drawn.
    static std::optional<flash::geom::Rectangle> barArea(const std::shared_ptr<flash::display::Sprite>& bar) {
        if (!bar || bar->graphics().empty()) return std::nullopt;
        return bar->graphics().bounds();
    }
};

// A bar's area in logical units; absent when that side has no strip.
struct BarArea {
    double x, y, w, h;
};
struct FitCase {
    int w, h;
    double scale, x, y;
    std::optional<BarArea> left, right, top, bottom;
};

void expectFit(const CContainerClass& c, const FitCase& f) {
    EXPECT_DOUBLE_EQ(c.scaleX(), f.scale) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.scaleY(), f.scale) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.x(), f.x) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.y(), f.y) << f.w << "x" << f.h;
    EXPECT_EQ(CG::stageWidth, 1363);
    EXPECT_EQ(CG::stageHeight, 768);
}

constexpr double S1080 = 1080.0 / 768;
const FitCase FITS[] = {
    {1363, 768, 1, 0, 0, {}, {}, {}, {}},
    // Full screen at 16:9: the height fits; the 1.64 px strips are rounded to whole pixels of the
    // frame drawn at 768 rows (1 of its pixels on the left, 1.17 on the right).
    {1920, 1080, S1080, 1.40625, 0, BarArea{-1, 0, 1, 768}, BarArea{1363, 0, 1918.59375 / S1080 - 1363, 768}, {}, {}},
    // An ultrawide window: wide strips beside the area.
    {2560,
     1080,
     S1080,
     229 * 1.40625,
     0,
     BarArea{-229, 0, 229, 768},
     BarArea{1363, 0, 2237.96875 / S1080 - 1363, 768},
     {},
     {}},
    // Narrower than the area: the width fits and the area is letterboxed, never cut.
    {1024,
     768,
     1024.0 / 1363,
     0,
     96,
     {},
     {},
     BarArea{0, -96 * 1363.0 / 1024, 1363, 96 * 1363.0 / 1024},
     BarArea{0, 768, 1363, 672 * 1363.0 / 1024 - 768}},
    {1000,
     800,
     1000.0 / 1363,
     0,
     118.75,
     {},
     {},
     BarArea{0, -118.75 * 1.363, 1363, 118.75 * 1.363},
     BarArea{0, 768, 1363, 681.25 * 1.363 - 768}},
    // Portrait: the width fits; the area sits in the middle of the height.
    {600,
     900,
     600.0 / 1363,
     0,
     281.25,
     {},
     {},
     BarArea{0, -281.25 * 1363 / 600.0, 1363, 281.25 * 1363 / 600.0},
     BarArea{0, 768, 1363, 618.75 * 1363 / 600.0 - 768}},
};

void expectBar(const std::shared_ptr<flash::display::Sprite>& bar, const std::optional<BarArea>& want, const char* side,
               const FitCase& f) {
    const bool drawn = bar && !bar->graphics().empty();
    ASSERT_EQ(drawn, want.has_value()) << side << " bar at " << f.w << "x" << f.h;
    if (!drawn) return;
    const auto area = bar->graphics().bounds();
    EXPECT_NEAR(area.x, want->x, 1e-6) << side << " " << f.w << "x" << f.h;
    EXPECT_NEAR(area.y, want->y, 1e-6) << side << " " << f.w << "x" << f.h;
    EXPECT_NEAR(area.width, want->w, 1e-6) << side << " " << f.w << "x" << f.h;
    EXPECT_NEAR(area.height, want->h, 1e-6) << side << " " << f.w << "x" << f.h;
    EXPECT_TRUE(CG::layers->layerContains("black_bars", bar.get())) << side;
}

// Guards a window narrower than 16:9 cutting off both sides (the back, menu and hint buttons with them).
TEST_F(CContainerClassTest, TheWholeAreaShowsCentredOnWholePixelsWithBarsOverTheStrips) {
    for (const auto& f : FITS) {
        flash::system::Runtime::instance().reset();
        corecode::CMainTimer::reset();
        CG::reset();
        const auto c = startAt(f.w, f.h);
        expectFit(*c, f);
        expectBar(c->leftBar(), f.left, "left", f);
        expectBar(c->rightBar(), f.right, "right", f);
        expectBar(c->topBar(), f.top, "top", f);
        expectBar(c->bottomBar(), f.bottom, "bottom", f);
        // The area's corners land on whole pixels of the frame the renderer draws.
        const double r = stage()->renderScale();
        EXPECT_DOUBLE_EQ(c->x() * r, std::round(c->x() * r)) << f.w << "x" << f.h;
        EXPECT_DOUBLE_EQ(c->y() * r, std::round(c->y() * r)) << f.w << "x" << f.h;
        // Together the area and the bars cover the window.
        const auto area = c->getBounds(stage().get());
        EXPECT_LE(area.x, 0 + 1e-6);
        EXPECT_LE(area.y, 0 + 1e-6);
        EXPECT_GE(area.right(), f.w - 1e-6);
        EXPECT_GE(area.bottom(), f.h - 1e-6);
    }
}

// The registry keeps the landscape size a turned device reports; the fit uses the real shape.
TEST_F(CContainerClassTest, TheFitIsTracedAndKeptInTheRegistry) {
    startAt(768, 1363);
    EXPECT_EQ(CG::deviceWidth, 1363);
    EXPECT_EQ(CG::deviceHeight, 768);
    EXPECT_TRUE(traced("CG.deviceWidth : 1363"));
    EXPECT_TRUE(traced("CG.deviceHeight : 768"));
}

// Guards bars decided once from the first window size: on a wider window art beyond the area showed.
TEST_F(CContainerClassTest, EveryResizeRefitsAndRedrawsTheBars) {
    const auto c = startAt(1363, 768);
    EXPECT_FALSE(barArea(c->leftBar()));
    stage()->resize(1920, 1080);
    expectFit(*c, FITS[1]);
    ASSERT_TRUE(barArea(c->leftBar()));
    EXPECT_NEAR(barArea(c->leftBar())->width, 1, 1e-9);
    // An ultrawide window: the strips, and so the bars, are much wider.
    stage()->resize(2560, 1080);
    expectFit(*c, FITS[2]);
    // The bars cover the strips on the stage exactly.
    const auto stageLeft = c->leftBar()->getBounds(stage().get());
    EXPECT_NEAR(stageLeft.x, 0, 1e-6);
    EXPECT_NEAR(stageLeft.right(), c->x(), 1e-6);
    const auto stageRight = c->rightBar()->getBounds(stage().get());
    EXPECT_NEAR(stageRight.x, c->x() + 1363 * S1080, 1e-6);
    EXPECT_NEAR(stageRight.right(), 2560, 1e-6);
    // Made narrow: the side bars go, bars above and below come.
    stage()->resize(600, 900);
    expectFit(*c, FITS[5]);
    EXPECT_FALSE(barArea(c->leftBar()));
    EXPECT_FALSE(barArea(c->rightBar()));
    ASSERT_TRUE(barArea(c->topBar()));
    EXPECT_NEAR(c->topBar()->getBounds(stage().get()).y, 0, 1e-6);
    EXPECT_NEAR(c->bottomBar()->getBounds(stage().get()).bottom(), 900, 1e-6);
    stage()->resize(1363, 768);
    for (const auto& bar : {c->leftBar(), c->rightBar(), c->topBar(), c->bottomBar()}) EXPECT_FALSE(barArea(bar));
}

TEST_F(CContainerClassTest, AStageWithoutSizeKeepsTheLastFit) {
    const auto c = startAt(1920, 1080);
    stage()->resize(0, 0);
    expectFit(*c, FITS[1]);
    EXPECT_TRUE(traced("CContainerClass: ignoring a stage of 0 x 0"));
}

TEST_F(CContainerClassTest, TheContainerHoldsTheRootWhichHoldsTheLayers) {
    const auto c = startAt(1363, 768);
    ASSERT_NE(CG::root, nullptr);
    EXPECT_EQ(CG::root->parent(), c.get());
    EXPECT_EQ(c->parent(), stage().get());
    EXPECT_EQ(stage()->align, "TL");
    EXPECT_EQ(stage()->scaleMode, "noScale");
}

} // namespace
