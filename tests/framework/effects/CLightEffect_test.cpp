/*
 * Checks how the light effect sets its own alpha each frame. Each test loads a glow clip into the
 * effects library, the assets library or neither. It then creates the effect and sets its tuning
 * fields, adds it to the root and calls dynamicallyCreateImage. Alpha is then read after single
 * updates or whole frames. The tests cover the wave formula, flickering, the default range, where
 * the glow is looked up, and what a repeated destructor leaves behind.
 */
#include "framework/effects/CLightEffect.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// A library with one generated 64×64 radial-glow bitmap and one clip of the given name that shows
// it. The tests pass it to loadLibraries as the assets argument (first) or the effects argument
// (second).
demodata::LibrarySymbols glow(const std::string& name) {
    demodata::LibrarySymbols s;
    s.bitmaps = {{"glow_img", 64, 64, demodata::Pattern::RadialGlow, 0xFFFFE6B0}};
    s.clips = {demodata::clip(name, {0, 0, 64, 64}).showing("glow_img")};
    return s;
}

class LightEffectTest : public EffectsTest {
protected:
    void TearDown() override {
        if (light) light->destructor();
        light = nullptr;
        EffectsTest::TearDown();
    }
    // The image name is set before `tune` so a test could override it. Tuning runs before addChild
    // and dynamicallyCreateImage, so the fields are already in place when the image is built.
    template <class Tune>
    void make(Tune tune) {
        light = flash::display::create<CLightEffect>();
        light->__light_image = "CLightGlowImg";
        tune(*light);
        CG::root->addChild(light);
        light->dynamicallyCreateImage();
    }

    std::shared_ptr<CLightEffect> light;
};

TEST_F(LightEffectTest, TheAlphaIsTheShiftedWaveSumTimesTheLightsAlpha) {
    loadLibraries({}, glow("CLightGlowImg"));
    make([](CLightEffect& l) {
        l.__speed = 6;
        l.__divideCurveBy = 11;
        l.__alpha = 0.8;
    });
    ASSERT_TRUE(light->m_pBaseMC);
    EXPECT_EQ(light->m_pBaseMC->blendMode(), flash::display::BlendMode::ADD);
    // The offsets are placed by hand so that one update gives an alpha that can be computed
    // exactly.
    light->m_nOffset1 = 0.5;
    light->m_nOffset2 = 1.5;
    light->update();
    // One update moves each offset by its own rate times the speed, giving o1 = 0.512 and o2 =
    // 1.518. The +3 offsets the three sines, which are each at least −1, so the sum before
    // dividing is never negative.
    const double o1 = 0.5 + 0.002 * 6, o2 = 1.5 + 0.003 * 6;
    EXPECT_NEAR(light->alpha(), (std::sin(3 * o2) + std::sin(o1) + std::sin(2 * o1) + 3) / 11 * 0.8, 1e-12);
}

TEST_F(LightEffectTest, AFlickeringLightIsOnlyEverZeroOrItsAlpha) {
    loadLibraries({}, glow("CLightGlowImg"));
    for (double alpha : {0.1, 1.0}) {
        make([&](CLightEffect& l) {
            l.__speed = 100;
            l.__divideCurveBy = 8;
            l.__flicker = true;
            l.__alpha = alpha;
        });
        // Every alpha value seen in 600 frames; the set must hold exactly the two values, so both
        // must actually occur.
        std::set<double> seen;
        for (int f = 0; f < 600; ++f) {
            frame();
            seen.insert(light->alpha());
        }
        EXPECT_EQ(seen, (std::set<double>{0, alpha}));
        // Each pass replaces `light`, so the old effect is destroyed and taken off the root first.
        light->destructor();
        CG::root->removeChild(light.get());
    }
}

TEST_F(LightEffectTest, WithTheDefaultsTheAlphaWandersWithinZeroAndOne) {
    loadLibraries({}, glow("CLightGlowImg"));
    make([](CLightEffect& l) { l.__speed = 50; });
    double lo = 1, hi = 0;
    for (int f = 0; f < 3000; ++f) {
        light->update();
        lo = std::min(lo, light->alpha());
        hi = std::max(hi, light->alpha());
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    // The alpha must also really move, not sit still at a safe value.
    EXPECT_GT(hi - lo, 0.5);
}

TEST_F(LightEffectTest, TheGlowComesFromTheEffectsLibraryElseFromTheAssets) {
    struct Case {
        bool inEffects, inAssets, found;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        loadLibraries(c.inAssets ? glow("CLightGlowImg") : demodata::LibrarySymbols{},
                      c.inEffects ? glow("CLightGlowImg") : demodata::LibrarySymbols{});
        // With additive blending switched off the clip gets NORMAL instead of the ADD seen in the
        // first test.
        make([](CLightEffect& l) { l.__additiveBlend = false; });
        EXPECT_EQ(light->m_pBaseMC != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(light->m_pBaseMC->blendMode(), flash::display::BlendMode::NORMAL);
        }
        // Without a glow the light does nothing at all.
        frames(3);
        if (!c.found) {
            EXPECT_EQ(light->alpha(), 1);
        }
        light->destructor();
        CG::root->removeChild(light.get());
    }
}

// Two destructor calls in a row must leave the alpha frozen and no timer callback named after the
// effect.
TEST_F(LightEffectTest, TheDestructorStopsTheLightAndMayRunTwice) {
    loadLibraries({}, glow("CLightGlowImg"));
    make([](CLightEffect& l) { l.__speed = 100; });
    light->destructor();
    light->destructor();
    const double a = light->alpha();
    frames(5);
    EXPECT_EQ(light->alpha(), a);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CLightEffect"), 0);
}

} // namespace
