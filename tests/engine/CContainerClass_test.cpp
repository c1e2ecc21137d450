#include "engine/CLayerManager.h"
#include "engine/app/CContainerClass.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <optional>

namespace {

class CContainerClassTest : public EngineTest {
protected:
    std::shared_ptr<CContainerClass> startAt(int w, int h) {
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

struct FitCase {
    int w, h;
    double scale, x;
    bool bars;
    double left, barWidth, right; // bar areas in logical units: [left, left + width] and [right, right + width]
};

void expectFit(const CContainerClass& c, const FitCase& f) {
    EXPECT_DOUBLE_EQ(c.scaleX(), f.scale) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.scaleY(), f.scale) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.x(), f.x) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(c.y(), 0);
    EXPECT_EQ(CG::stageWidth, 1363);
    EXPECT_EQ(CG::stageHeight, 768);
}

const FitCase FITS[] = {
    {1363, 768, 1, 0, false, 0, 0, 0},
    {1920, 1080, 1.40625, 1.640625, true, -1.640625 / 1.40625, 1.640625 / 1.40625, 1363},
    // Narrower than the area: cut on both sides; the bars lie outside the window.
    {1024, 768, 1, -169.5, true, 0, 169.5, 1193.5},
    // Portrait: the sides are swapped first, so the fit is the one of 1363 x 768.
    {768, 1363, 1, 0, false, 0, 0, 0},
};

TEST_F(CContainerClassTest, TheAreaFillsTheHeightCentredWithBarsOverTheStrips) {
    for (const auto& f : FITS) {
        flash::system::Runtime::instance().reset();
        corecode::CMainTimer::reset();
        CG::reset();
        const auto c = startAt(f.w, f.h);
        expectFit(*c, f);
        const auto left = barArea(c->leftBar());
        const auto right = barArea(c->rightBar());
        ASSERT_EQ(left.has_value(), f.bars) << f.w << "x" << f.h;
        ASSERT_EQ(right.has_value(), f.bars) << f.w << "x" << f.h;
        if (!f.bars) continue;
        EXPECT_NEAR(left->x, f.left, 1e-9) << f.w;
        EXPECT_NEAR(left->width, f.barWidth, 1e-9) << f.w;
        EXPECT_NEAR(right->x, f.right, 1e-9) << f.w;
        EXPECT_NEAR(right->width, f.barWidth, 1e-9) << f.w;
        EXPECT_EQ(left->y, 0);
        EXPECT_EQ(left->height, 768);
        EXPECT_TRUE(CG::layers->layerContains("black_bars", c->leftBar().get()));
        EXPECT_TRUE(CG::layers->layerContains("black_bars", c->rightBar().get()));
    }
}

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
    EXPECT_NEAR(barArea(c->leftBar())->width, 1.640625 / 1.40625, 1e-9);
    // An ultrawide window: the strips, and so the bars, are much wider.
    stage()->resize(2560, 1080);
    const double x = 1280 - 1363 * 1.40625 / 2;
    EXPECT_DOUBLE_EQ(c->x(), x);
    EXPECT_NEAR(barArea(c->leftBar())->width, x / 1.40625, 1e-9);
    EXPECT_NEAR(barArea(c->rightBar())->x, 1363, 1e-9);
    // The bars cover the strips on the stage exactly.
    const auto stageLeft = c->leftBar()->getBounds(stage().get());
    EXPECT_NEAR(stageLeft.x, 0, 1e-6);
    EXPECT_NEAR(stageLeft.right(), x, 1e-6);
    const auto stageRight = c->rightBar()->getBounds(stage().get());
    EXPECT_NEAR(stageRight.x, 2560 - x, 1e-6);
    EXPECT_NEAR(stageRight.right(), 2560, 1e-6);
    stage()->resize(1363, 768);
    EXPECT_FALSE(barArea(c->leftBar()));
    EXPECT_FALSE(barArea(c->rightBar()));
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
