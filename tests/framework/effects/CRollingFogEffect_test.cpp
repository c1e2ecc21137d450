/*
 * Tests for the rolling fog effect, which scrolls four copies of one fog image sideways and fades
 * each near the wrap bounds. The fixture loads a 200-pixel fog clip (or none), creates one effect
 * on the root and builds its image; `xs` reads the copies' positions in list order. The tests
 * drive `update` by hand or through the main timer, then check positions, per-copy alphas, the
 * pulsing container alpha, the traces and the renderer's raster statistics. TearDown calls the
 * effect's destructor before the base teardown.
 */
#include "framework/effects/CRollingFogEffect.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/render/Renderer.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A fog image 200 pixels wide: copies at -100, 0, 100 and 200, wrap bounds 100 and 300.
demodata::LibrarySymbols fogImage() {
    demodata::LibrarySymbols s;
    s.clips = {demodata::clip("CRollingFogImg1", {0, 0, 200, 50}).withColor(0xFFE6EAF0)};
    return s;
}

class RollingFogEffectTest : public EffectsTest {
protected:
    // The destructor runs first, so the main-timer callback that the destructor test checks is
    // gone before the base environment tears down.
    void TearDown() override {
        if (fog) fog->destructor();
        fog = nullptr;
        EffectsTest::TearDown();
    }
    // Passing false loads an empty clip library, so the image lookup fails. The missing-image test
    // relies on this.
    void make(bool withImage = true) {
        loadLibraries({}, withImage ? fogImage() : demodata::LibrarySymbols{});
        fog = flash::display::create<CRollingFogEffect>();
        CG::root->addChild(fog);
        fog->dynamicallyCreateImage();
    }
    std::vector<double> xs() const {
        std::vector<double> v;
        for (const auto& c : fog->m_mcFogClips) v.push_back(c->x());
        return v;
    }

    std::shared_ptr<CRollingFogEffect> fog;
};

TEST_F(RollingFogEffectTest, FourCopiesWithTheirPeakAlphasAndBoundsAfterTheFirstUpdate) {
    make();
    ASSERT_EQ(fog->m_mcFogClips.size(), 4u);
    // These are the peak alphas of the copies in list order. The edge factors below scale them.
    EXPECT_EQ(fog->m_aAlphaAdjusts, (std::vector<double>{0.7, 0.5, 0.6, 0.4}));
    EXPECT_DOUBLE_EQ(fog->m_nBoundLeft, 100);
    EXPECT_DOUBLE_EQ(fog->m_nBoundRight, 300);
    EXPECT_EQ(fog->blendMode(), flash::display::BlendMode::ADD);
    // One update moves each copy by speed / 1.3. The default step is 0.8 / 1.3 ≈ 0.615 px, and the
    // speed of 13 set further down gives 10 px.
    const double step = 0.8 / 1.3;
    const std::vector<double> x = xs();
    EXPECT_NEAR(x[0], -100 + step, 1e-9);
    EXPECT_NEAR(x[1], step, 1e-9);
    EXPECT_NEAR(x[2], 100 + step, 1e-9);
    EXPECT_NEAR(x[3], 200 + step, 1e-9);
    // The copy at -w/2 is faded out by its left edge; the others are inside the bounds.
    EXPECT_NEAR(fog->m_mcFogClips[0]->alpha(), 0, 1e-9);
    EXPECT_NEAR(fog->m_mcFogClips[1]->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(fog->m_mcFogClips[2]->alpha(), 0.6, 1e-9);
    EXPECT_NEAR(fog->m_mcFogClips[3]->alpha(), 0.4, 1e-9);
}

TEST_F(RollingFogEffectTest, EdgeFactorsSoftenBothEnds) {
    make();
    // With speed 0, `update` leaves x where the test put it, so the alpha depends only on that x.
    fog->__speed = 0;
    struct Case {
        double x, factor;
    };
    // Left: 1 - (-x) / (w/2); right: (bound - x) / (w/2) once x + w/2 passes the bound.
    for (const Case& c : {Case{-100, 0}, Case{-50, 0.5}, Case{-25, 0.75}, Case{0, 1}, Case{150, 1}, Case{200, 1},
                          Case{250, 0.5}, Case{280, 0.2}, Case{300, 0}}) {
        fog->m_mcFogClips[1]->set_x(c.x);
        fog->update();
        EXPECT_NEAR(fog->m_mcFogClips[1]->alpha(), c.factor * 0.5, 1e-9) << "x " << c.x;
        // Every x here is at or below the right bound of 300, so no wrap happens.
        EXPECT_DOUBLE_EQ(fog->m_mcFogClips[1]->x(), c.x);
    }
}

TEST_F(RollingFogEffectTest, ACopyPastOneAndAHalfWidthsReappearsAtMinusHalfAWidth) {
    make();
    fog->__speed = 0;
    // Both positions lie past the right bound of 300, so both wrap to the same place.
    for (double x : {300.5, 320.0}) {
        fog->m_mcFogClips[2]->set_x(x);
        fog->update();
        // The overshoot is not carried.
        EXPECT_DOUBLE_EQ(fog->m_mcFogClips[2]->x(), -100) << x;
        EXPECT_NEAR(fog->m_mcFogClips[2]->alpha(), 0, 1e-9);
    }
}

TEST_F(RollingFogEffectTest, TheCopiesKeepTheirCyclicOrderWhileScrolling) {
    make();
    fog->__speed = 13; // 10 pixels a frame
    auto order = [&] {
        std::vector<int> idx{0, 1, 2, 3};
        const auto x = xs();
        // Sorting the indices by x and rotating copy 0 to the front gives an order that stays the
        // same when a copy wraps from the right end to the left.
        std::ranges::sort(idx, {}, [&](int i) { return x[i]; });
        std::ranges::rotate(idx, std::ranges::find(idx, 0));
        return idx;
    };
    const auto start = order();
    for (int f = 0; f < 400; ++f) {
        fog->update();
        ASSERT_EQ(order(), start) << "frame " << f;
        // No copy may pass the right bound by more than one frame's 10-pixel move.
        for (double x : xs()) ASSERT_LE(x, 300 + 10 + 1e-9);
    }
}

TEST_F(RollingFogEffectTest, PulsatingAlphaFollowsTheWaveSum) {
    make();
    fog->__pulsates = true;
    fog->__pulsate_speed = 10;
    fog->m_nOffset1 = 1;
    fog->m_nOffset2 = 2;
    fog->update();
    // Each update advances the offsets by 0.002 and 0.003 times the pulsate speed: 1 becomes 1.02
    // and 2 becomes 2.03.
    const double o1 = 1 + 0.002 * 10, o2 = 2 + 0.003 * 10;
    // The three sines sum to a value in -3..3. Adding 3 and dividing by 6 keeps the result in
    // 0..1.
    const double expected = (std::sin(2 * o1) + std::sin(o1) + std::sin(3 * o2) + 3) / 6;
    EXPECT_NEAR(fog->m_mcBase->alpha(), std::clamp(expected, 0.0, 1.0), 1e-12);
    // Shifted and divided so that the alpha never leaves 0..1.
    fog->__pulsate_divideCurveBy = 1;
    // With a divisor of 1, the raw curve can run past 1, so every frame checks the container alpha
    // against both ends.
    for (int f = 0; f < 500; ++f) {
        fog->update();
        ASSERT_GE(fog->m_mcBase->alpha(), 0);
        ASSERT_LE(fog->m_mcBase->alpha(), 1);
    }
}

TEST_F(RollingFogEffectTest, WithoutPulsingTheContainerStaysOpaque) {
    make();
    for (int f = 0; f < 50; ++f) fog->update();
    EXPECT_EQ(fog->m_mcBase->alpha(), 1);
}

TEST_F(RollingFogEffectTest, AMissingImageLeavesTheEffectEmptyWithFourTraces) {
    // Without the image, no copies exist and the right bound stays 0. The lookup failure is traced
    // four times, once for each of the four copies a found image gives.
    make(false);
    EXPECT_TRUE(fog->m_mcFogClips.empty());
    EXPECT_EQ(fog->m_nBoundRight, 0);
    EXPECT_EQ(std::ranges::count_if(traces,
                                    [](const std::string& l) {
                                        return l.find("CRollingFogEffect - can't find image : CRollingFogImg1") !=
                                               std::string::npos;
                                    }),
              4);
    // Frames on an effect with no copies must run without fault.
    frames(3);
}

TEST_F(RollingFogEffectTest, TheDestructorRemovesTheCallbackOnceAndTraces) {
    make();
    // Clearing the traces leaves only the destructor's traces to count.
    traces.clear();
    fog->destructor();
    // A second destructor call must neither trace nor unregister again.
    fog->destructor();
    EXPECT_EQ(std::ranges::count_if(
                  traces, [](const std::string& l) { return l.find("DESTROY Rolling fog") != std::string::npos; }),
              1);
    const auto x = xs();
    frames(3);
    // With the callback removed, main-timer frames no longer move the copies.
    EXPECT_EQ(xs(), x);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CRollingFogEffect"), 0);
}

TEST_F(RollingFogEffectTest, TheMainTimerScrollsTheFogEveryFrame) {
    make();
    const auto x = xs();
    frames(5);
    // Five timer frames move copy 1 by five default steps, so the timer calls `update` once a
    // frame.
    EXPECT_NEAR(xs()[1] - x[1], 5 * 0.8 / 1.3, 1e-9);
}

} // namespace

// Guards against every fog keeping its own copy of the same pixels (a clip made only to measure the
// art dropped the drawing the library shares): the copies of all fogs of one art share one
// drawing, so the renderer makes one raster for all of them.
TEST_F(RollingFogEffectTest, FogsOfOneArtDrawFromOneRaster) {
    demodata::LibrarySymbols art;
    // The fog clip shows a shared bitmap, so every copy of both fogs draws the same library
    // drawing.
    art.bitmaps = {{"CFogArt", 100, 25, demodata::Pattern::Fog, 0x80E6EAF0}};
    art.clips = {demodata::clip("CRollingFogImg1", {0, 0, 200, 50}).showing("CFogArt")};
    loadLibraries({}, art);
    std::vector<std::shared_ptr<CRollingFogEffect>> fogs;
    for (int i = 0; i < 2; ++i) {
        auto f = flash::display::create<CRollingFogEffect>();
        // The two fogs are stacked 60 px apart so both fall inside the 400 x 140 transparent
        // target.
        f->set_y(60 * i);
        CG::root->addChild(f);
        f->dynamicallyCreateImage();
        fogs.push_back(f);
    }
    platform::render::Renderer renderer;
    flash::display::BitmapData target(400, 140, true, 0);
    for (int frame = 0; frame < 4; ++frame) {
        for (const auto& f : fogs) f->update();
        renderer.nextFrame();
        renderer.render(*CG::root, platform::render::RenderTarget::of(target), {});
    }
    // Eight copies (two fogs of four) draw from one raster: it is rasterized once and shared seven
    // times.
    EXPECT_EQ(renderer.stats().shapeRasterizations, 1u);
    EXPECT_EQ(renderer.stats().shapeRasterShares, 7u);
    for (const auto& f : fogs) f->destructor();
}
