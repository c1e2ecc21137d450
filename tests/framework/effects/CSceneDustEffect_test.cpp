/*
 * Tests for the scene dust effect and its motes. SetUp loads four dust maps and the glow image the
 * motes show. `make` creates an effect, lets a lambda tune its fields, adds it to the root, then
 * builds its image from an optional map name, so tuned values already apply to the warm-up. The
 * tests cover where motes spawn (bright red map pixels or the spawn rectangle), their depth and
 * peak alpha, their fade-in / life / fade-out states, drift, tint, the warm-up, the live cap and
 * the effect's teardown. Most tests set `__MaxDustMotes` to 0, so only the explicit
 * `createDustMote` calls add motes.
 */
#include "framework/effects/CSceneDustEffect.h"
#include "framework/effects/CSceneDustMote.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using demodata::Pattern;

namespace {

demodata::LibrarySymbols dustMaps() {
    demodata::LibrarySymbols s;
    // The ellipse map has a bright pattern. The plates are solid colours used to test which
    // channel is read.
    s.bitmaps = {
        {"dust_ellipse", 400, 225, Pattern::DustMap, 0xFFFFFFFF},
        {"dust_black", 200, 100, Pattern::Plate, 0xFF000000},
        // Bright in green and blue only: the map is read by its red channel.
        {"dust_cyan", 200, 100, Pattern::Plate, 0xFF00FFFF},
        {"dust_red", 200, 100, Pattern::Plate, 0xFFFF0000},
    };
    return s;
}

demodata::LibrarySymbols moteImage() {
    demodata::LibrarySymbols s;
    s.bitmaps = {{"CParticle_img_glow2", 64, 64, Pattern::RadialGlow, 0xFFFFF2D0}};
    s.clips = {demodata::clip("CParticle_img_glow2_mc", {-32, -32, 64, 64}).showing("CParticle_img_glow2")};
    return s;
}

class SceneDustEffectTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        loadLibraries(dustMaps(), moteImage());
    }
    void TearDown() override {
        if (effect) effect->destructor();
        effect = nullptr;
        EffectsTest::TearDown();
    }
    // An effect on the scene layer, tuned by `tune` before its image is made.
    template <class Tune>
    void make(std::optional<std::string> map, Tune tune) {
        effect = flash::display::create<CSceneDustEffect>();
        tune(*effect);
        CG::root->addChild(effect);
        effect->dynamicallyCreateImage(map);
    }
    void make(std::optional<std::string> map = std::nullopt) {
        make(std::move(map), [](CSceneDustEffect&) {});
    }

    std::shared_ptr<CSceneDustEffect> effect;
};

TEST_F(SceneDustEffectTest, SpawnPointsComeFromTheDustMapsRedChannelOrFallBackToTheRectangle) {
    struct Case {
        std::optional<std::string> map;
        bool fromMap;
    };
    // Only maps with a bright red channel give map positions. A black or cyan map, an unknown name
    // and no map all fall back to the rectangle.
    for (const Case& c : {Case{"dust_ellipse", true}, Case{"dust_red", true}, Case{"dust_black", false},
                          Case{"dust_cyan", false}, Case{"no_such_map", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.map.value_or("(none)"));
        make(c.map, [](CSceneDustEffect& e) { e.__MaxDustMotes = 0; });
        // A small spawn rectangle tells its positions apart from the map's.
        effect->m_rRect = flash::geom::Rectangle(0, 0, 10, 10);
        // Without a map name, `dust_red` is loaded only to have a bitmap. For `no_such_map`, `bmd`
        // stays empty.
        const auto bmd = CG::assetLoader->getBitmapData("assets:" + c.map.value_or("dust_red"));
        for (int i = 0; i < 30; ++i) {
            // The count of random draws before the spawn lets the test measure how many numbers
            // one spawn used.
            const std::int64_t before = calls;
            effect->createDustMote();
            const CSceneDustMote& mote = *effect->m_aDustMotes.back();
            if (c.fromMap) {
                ASSERT_TRUE(bmd);
                // Mote positions live in a space 1363 wide, so they are scaled to map pixels. For
                // the 400-wide ellipse, a mote at x 682 reads pixel column 200. The 1e-9 keeps a
                // value just under a whole number from flooring one pixel short.
                const double scale = bmd->width() / 1363.0;
                const auto colour =
                    bmd->getPixel(static_cast<int>(mote.m_x * scale + 1e-9), static_cast<int>(mote.m_y * scale + 1e-9));
                // The red channel must be above half brightness.
                EXPECT_GT(colour & 0xFF0000, 0x800000u);
            } else {
                EXPECT_LT(mote.m_x, 10);
                EXPECT_LT(mote.m_y, 10);
            }
            // A map without a bright pixel is tried 1000 times (two numbers a try) before giving up.
            const bool blackMap = c.map && bmd && !c.fromMap;
            if (blackMap) {
                EXPECT_GE(calls - before, 2000);
            }
        }
        if (c.fromMap) {
            // A mote beyond x 10 shows the positions came from the map, not the 10 x 10 rectangle.
            const auto spread = std::ranges::max(effect->m_aDustMotes, {}, [](auto& m) { return m->m_x; });
            EXPECT_GT(spread->m_x, 10);
        }
        effect->destructor();
        // Detaching the effect lets the next case start with a fresh effect on the root.
        CG::root->removeChild(effect.get());
    }
}

TEST_F(SceneDustEffectTest, DepthFollowsTheExponentAndDeeperMotesAreFainter) {
    make(std::nullopt, [](CSceneDustEffect& e) { e.__MaxDustMotes = 0; });
    struct Case {
        double random, z;
    };
    // Depth = random^10 x 400, raised to 30; a mote at the maximum depth has peak alpha 0.
    for (const Case& c : {Case{0.5, 30}, Case{0.95, std::pow(0.95, 10) * 400}, Case{0.9999999, 400}}) {
        // Fixing the random source makes the depth formula's input known. For example, 0.95^10 ×
        // 400 ≈ 239.5 gives a peak alpha of (400 - 239.5)/400 ≈ 0.40. The 0.5 case gives 0.39,
        // which is raised to 30.
        fixRandom(c.random);
        effect->createDustMote();
        const CSceneDustMote& mote = *effect->m_aDustMotes.back();
        EXPECT_NEAR(mote.m_fZVal, c.z, 1e-3) << c.random;
        EXPECT_NEAR(mote.m_nMaxAlpha, (400 - c.z) / 400, 1e-5) << c.random;
    }
    EXPECT_NEAR(effect->m_aDustMotes.back()->m_nMaxAlpha, 0, 1e-5);
}

TEST_F(SceneDustEffectTest, AMoteFadesInLivesFadesOutAndIsRemovedOnce) {
    make(std::nullopt, [](CSceneDustEffect& e) { e.__MaxDustMotes = 0; });
    effect->createDustMote();
    const auto mote = effect->m_aDustMotes.back();
    // Fixing the peak alpha and life makes each state's length predictable: 0.5 / 0.005 = 100 fade
    // frames.
    mote->m_nMaxAlpha = 0.5;
    mote->m_nLife = 60;
    // Updates until the mote leaves `state` (at most 500).
    auto updatesIn = [&](int state) {
        int n = 0;
        while (mote->m_nState == state && n < 500) {
            mote->update();
            ++n;
        }
        return n;
    };
    // 0.005 a frame up to 0.5 (give or take rounding), 60 frames of life, 0.005 a frame down.
    EXPECT_NEAR(updatesIn(0), 100, 1);
    EXPECT_EQ(mote->m_nState, 1);
    EXPECT_DOUBLE_EQ(mote->alpha(), 0.5);
    EXPECT_EQ(updatesIn(1), 60);
    EXPECT_FALSE(mote->m_bDestroy);
    EXPECT_NEAR(updatesIn(2), 100, 1);
    EXPECT_EQ(mote->m_nState, 3);
    EXPECT_TRUE(mote->m_bDestroy);
    EXPECT_EQ(mote->alpha(), 0);

    // One effect update drops the destroyed mote from the list and detaches it from its parent.
    effect->update();
    EXPECT_TRUE(effect->m_aDustMotes.empty());
    EXPECT_EQ(mote->parent(), nullptr);
}

TEST_F(SceneDustEffectTest, AMoteAtMaximumDepthPeaksAtAlphaZero) {
    make(std::nullopt, [](CSceneDustEffect& e) { e.__MaxDustMotes = 0; });
    fixRandom(0.9999999);
    effect->createDustMote();
    const auto mote = effect->m_aDustMotes.back();
    EXPECT_NEAR(mote->m_fZVal, 400, 1e-3);
    // The peak alpha of 0 is reached in one update, so the mote goes straight to state 1.
    mote->update();
    EXPECT_EQ(mote->m_nState, 1);
    EXPECT_NEAR(mote->alpha(), 0, 1e-5);
}

TEST_F(SceneDustEffectTest, MotesDriftAndSwirlByTheEffectsWindGravityAndTurbulence) {
    make(std::nullopt, [](CSceneDustEffect& e) {
        e.__MaxDustMotes = 0;
        e.__WindXAmt = 2;
        e.__GravityAmt = 1;
        e.__TurbulenceScale = 6;
        e.__TurbulenceSpeed = 0.5;
    });
    effect->createDustMote();
    CSceneDustMote& mote = *effect->m_aDustMotes.back();
    // Fixed depth, speed, angle, noise count and position make one update's move exact.
    mote.m_fZVal = 200;
    mote.m_fSpeed = 0.1;
    mote.m_fAngle = 0;
    mote.m_nNoiseCount = 1;
    mote.m_x = 100;
    mote.m_y = 50;
    mote.update();
    // The forward speed is z / 450 plus the mote's own speed: 200/450 + 0.1 ≈ 0.544, all along x
    // because the angle is 0.
    const double v = 200.0 / 450 + 0.1;
    const double k = 2;
    // On top of the forward move, x also gains 0.5 and the wind of 2. y gains only the gravity of
    // 1.
    EXPECT_NEAR(mote.m_x, 100 + v + 0.5 + 2, 1e-9);
    EXPECT_NEAR(mote.m_y, 51, 1e-9);
    // The displayed position is the mote's m_x/m_y plus the noise sines times the turbulence scale
    // 6 and the factor k.
    EXPECT_NEAR(mote.x(), mote.m_x + (std::sin(1) + std::sin(2) + std::sin(3)) * 6 * k, 1e-9);
    EXPECT_NEAR(mote.y(), mote.m_y + (2 * std::sin(4.14) + std::sin(8.28)) * 6 * k, 1e-9);
    // One update advances the noise count by the turbulence speed, 0.5.
    EXPECT_NEAR(mote.m_nNoiseCount, 1.5, 1e-12);
    // The scale grows with depth: 200/35 + 1 ≈ 6.71.
    EXPECT_NEAR(mote.scaleX(), 200.0 / 35 + 1, 1e-9);
}

TEST_F(SceneDustEffectTest, ATintPaintsTheMotesInItsColourAndWhiteLeavesThemAlone) {
    struct Case {
        int r, g, b;
        bool tinted;
    };
    // White counts as no tint. The other colours must paint the mote flat.
    for (const Case& c : {Case{255, 255, 255, false}, Case{255, 120, 0, true}, Case{0, 0, 255, true}}) {
        make(std::nullopt, [&](CSceneDustEffect& e) {
            e.__MaxDustMotes = 0;
            e.setColorRGB(c.r, c.g, c.b);
        });
        EXPECT_EQ(effect->__ColorRGB.a, 255);
        effect->createDustMote();
        CSceneDustMote& mote = *effect->m_aDustMotes.back();
        // Thirty fade-in updates give an alpha of 30 × 0.005 = 0.15, unless the mote's peak alpha
        // is lower.
        for (int i = 0; i < 30; ++i) mote.update();
        const auto& ct = mote.colorTransform();
        if (c.tinted) {
            // Zero multipliers and the colour as offsets replace every pixel's colour with the
            // tint.
            EXPECT_EQ(ct.redMultiplier, 0);
            EXPECT_EQ(ct.greenMultiplier, 0);
            EXPECT_EQ(ct.blueMultiplier, 0);
            EXPECT_EQ(ct.redOffset, c.r);
            EXPECT_EQ(ct.greenOffset, c.g);
            EXPECT_EQ(ct.blueOffset, c.b);
        } else {
            EXPECT_EQ(ct.redMultiplier, 1);
            EXPECT_EQ(ct.redOffset, 0);
        }
        EXPECT_NEAR(ct.alphaMultiplier, std::min(mote.m_nMaxAlpha, 30 * 0.005), 1e-9);
        effect->destructor();
        CG::root->removeChild(effect.get());
    }
}

TEST_F(SceneDustEffectTest, FiftyWarmUpUpdatesAndTheContainersBlendAndAlpha) {
    struct Case {
        bool additive;
        flash::display::BlendMode blend;
    };
    for (const Case& c : {Case{true, flash::display::BlendMode::ADD}, Case{false, flash::display::BlendMode::NORMAL}}) {
        // Spawn chance 1: a mote every update, so the warm-up shows as 50 motes.
        make(std::nullopt, [&](CSceneDustEffect& e) {
            e.__spawn_chance = 1;
            e.__MaxDustMotes = 100;
            e.__alpha = 0.4;
            e.__additiveBlend = c.additive;
        });
        // Fifty warm-up updates at spawn chance 1, below the cap of 100, give 50 motes, all in the
        // container.
        EXPECT_EQ(effect->m_aDustMotes.size(), 50u);
        ASSERT_TRUE(effect->m_pBaseMC);
        EXPECT_EQ(effect->m_pBaseMC->numChildren(), 50);
        EXPECT_EQ(effect->m_pBaseMC->blendMode(), c.blend);
        // The container's alpha comes from `__alpha`, and its blend from `__additiveBlend`.
        EXPECT_DOUBLE_EQ(effect->m_pBaseMC->alpha(), 0.4);
        effect->destructor();
        CG::root->removeChild(effect.get());
    }
}

TEST_F(SceneDustEffectTest, LiveMotesNeverExceedTheMaximumAndAtMostOneLeavesAFrame) {
    make("dust_ellipse");
    int peak = 0;
    std::size_t removedTotal = 0;
    // The last frame's motes are held, so a new mote can never take the address of one that left.
    std::set<std::shared_ptr<const CSceneDustMote>> live(effect->m_aDustMotes.begin(), effect->m_aDustMotes.end());
    // 3000 frames are long enough for the effect to fill up and for motes to finish their lives.
    for (int f = 0; f < 3000; ++f) {
        frame();
        std::set<std::shared_ptr<const CSceneDustMote>> now(effect->m_aDustMotes.begin(), effect->m_aDustMotes.end());
        std::size_t removed = 0;
        for (const auto& m : live)
            if (!now.contains(m)) ++removed;
        ASSERT_LE(removed, 1u) << "frame " << f;
        removedTotal += removed;
        // Under the default settings, the live motes never exceed 10.
        ASSERT_LE(effect->m_aDustMotes.size(), 10u) << "frame " << f;
        peak = std::max(peak, static_cast<int>(effect->m_aDustMotes.size()));
        live = std::move(now);
    }
    // About one new mote every 30 frames: the effect fills up and motes come and go.
    EXPECT_EQ(peak, 10);
    EXPECT_GT(removedTotal, 20u);
    // Each removed mote also left the container, so children and list stay equal.
    EXPECT_EQ(effect->m_pBaseMC->numChildren(), static_cast<int>(effect->m_aDustMotes.size()));
}

TEST_F(SceneDustEffectTest, TheDestructorStopsTheEffectAndItsMotesAndMayRunTwice) {
    // Spawn chance 1 makes sure the warm-up leaves motes to check after teardown.
    make("dust_ellipse", [](CSceneDustEffect& e) { e.__spawn_chance = 1; });
    ASSERT_FALSE(effect->m_aDustMotes.empty());
    const auto mote = effect->m_aDustMotes.front();
    // Before teardown, exactly one main-timer callback is registered under the effect's name.
    const auto names = corecode::CMainTimer::callbackNames();
    EXPECT_EQ(std::ranges::count(names, "CSceneDustEffect"), 1);
    effect->destructor();
    effect->destructor();
    frames(2);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CSceneDustEffect"), 0);
    EXPECT_TRUE(mote->m_bDestroyed);
    EXPECT_TRUE(effect->m_aDustMotes.empty());
    // The destructor also releases the dust-map bitmap.
    EXPECT_FALSE(effect->m_pDustMapBMD);
    const double x = mote->x();
    // A destroyed mote's update no longer moves it.
    mote->update();
    EXPECT_EQ(mote->x(), x);
    // The motes stay in the container; the scene removes the whole effect.
    EXPECT_GT(effect->m_pBaseMC->numChildren(), 0);
}

TEST_F(SceneDustEffectTest, TheCallbackRetiresWhenTheEffectIsDroppedWithoutItsDestructor) {
    make();
    // The weak pointer expiring shows the registered callback does not keep the effect alive.
    // Later frames must then retire the callback.
    std::weak_ptr<CSceneDustEffect> weak = effect;
    CG::root->removeChild(effect.get());
    effect = nullptr;
    EXPECT_TRUE(weak.expired());
    frames(2);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CSceneDustEffect"), 0);
}

} // namespace
