/*
 * Tests that kit::SceneParticles starts an emitter from a kit::Particles preset. The emitter is
 * added as the topmost child of the given clip at the given position, and every preset field is
 * copied to the matching engine member. The fixture loads the cloud bitmap and builds a room clip
 * holding one child that stands for the scene's art. Disposing destroys every emitter started,
 * whether it is still running or finished. It also removes each one from the room and clears its
 * per-frame callback, and calling dispose again changes nothing.
 */
#include "framework/effects/CParticleEngine.h"
#include "framework/kit/Particles.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

namespace {

// Fixture with a room clip attached under CG::root and a single SceneParticles that each test
// fills through start().
class ParticlesTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        demodata::LibrarySymbols effects;
        effects.bitmaps = {{"CParticle_img_cloud1", 32, 32, demodata::Pattern::RadialGlow, 0xFFFFFFFF}};
        loadLibraries({}, effects);
        room = flash::display::create<flash::display::MovieClip>();
        // This one art child makes the "on top" check meaningful and is the single child expected
        // once the emitters are gone.
        room->addChild(flash::display::create<flash::display::MovieClip>());
        CG::root->addChild(room);
    }
    void TearDown() override {
        // Disposes the particles even when a test already did, before the base teardown runs. The
        // second test shows a repeated dispose is harmless.
        particles.dispose();
        EffectsTest::TearDown();
    }

    std::shared_ptr<flash::display::MovieClip> room;
    kit::SceneParticles particles;
};

// A splash: every field away from the engine's defaults, so a field not passed on shows.
const kit::Particles kSplash{.radiusX = 17,
                             .radiusY = 10,
                             .image = "CParticle_img_cloud1",
                             .rotationDir = "both",
                             .birthRate = 1.8,
                             .longevity = 25,
                             .longevityRandom = 4,
                             .maxLongevity = 150,
                             .fadeInOpacity = 0.2,
                             .fadeOutOpacity = 0.42,
                             .maxOpacity = 0.9,
                             .maxRandom = 7,
                             .scaleIn = 0.3,
                             .scaleOut = 0.4,
                             .maxScale = 0.25,
                             .maxScaleRandom = 71,
                             .rotationSpeed = 0.2,
                             .rotationRandom = 3,
                             .orientToPath = false,
                             .scaleSizeToVelocity = false,
                             .gravity = 40,
                             .maxGravity = 12,
                             .velocity = 34,
                             .velocityRandom = 5,
                             .maxVelocity = 21,
                             .direction = 4.7,
                             .spread = 0.28,
                             .resistance = 26,
                             .maxResistance = 0.6,
                             .startColour = 0xFFFFFF,
                             .endColour = 0x808080,
                             .tintAmount = 100,
                             .blendMode = 8};

} // namespace

TEST_F(ParticlesTest, AnEmitterTakesEveryFieldOfItsPresetAndStartsOnTopOfTheScene) {
    // The arguments after the preset are x, y and the particle count. The test expects the count,
    // 500, in m_nParticleCompleteAmt.
    const auto e = particles.start(*room, kSplash, 772, 575, 500);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parent(), room.get());
    // With the one art child, the last index is 1, so the emitter must sit above the art.
    EXPECT_EQ(room->getChildAt(room->numChildren() - 1), e) << "drawn over the scene's art";
    EXPECT_DOUBLE_EQ(e->x(), 772);
    EXPECT_DOUBLE_EQ(e->y(), 575);
    EXPECT_EQ(e->m_nParticleCompleteAmt, 500);
    // A non-null timer callback shows the emitter was started, not just configured.
    EXPECT_NE(e->m_pTimerCallback, nullptr) << "started";
    EXPECT_EQ(e->m_nRadiusX, 17);
    EXPECT_EQ(e->m_nRadiusY, 10);
    EXPECT_EQ(e->m_szParticleMC, "CParticle_img_cloud1");
    EXPECT_EQ(e->m_szRotationDir, "both");
    EXPECT_DOUBLE_EQ(e->m_nBirthRate, 1.8);
    EXPECT_DOUBLE_EQ(e->m_nLongevity, 25);
    EXPECT_DOUBLE_EQ(e->m_nLongevityRandom, 4);
    EXPECT_DOUBLE_EQ(e->m_nMaxLongevity, 150);
    EXPECT_DOUBLE_EQ(e->m_nFadeInOpacity, 0.2);
    EXPECT_DOUBLE_EQ(e->m_nFadeOutOpacity, 0.42);
    EXPECT_DOUBLE_EQ(e->m_nMaxOpacity, 0.9);
    EXPECT_DOUBLE_EQ(e->m_nMaxRandom, 7);
    EXPECT_DOUBLE_EQ(e->m_nScaleIn, 0.3);
    EXPECT_DOUBLE_EQ(e->m_nScaleOut, 0.4);
    EXPECT_DOUBLE_EQ(e->m_nMaxScale, 0.25);
    EXPECT_DOUBLE_EQ(e->m_nMaxScaleRandom, 71);
    EXPECT_DOUBLE_EQ(e->m_nRotationSpeed, 0.2);
    EXPECT_DOUBLE_EQ(e->m_nRotationRandom, 3);
    EXPECT_FALSE(e->m_bOrientToPath);
    EXPECT_FALSE(e->m_bScaleSizeToVelocity);
    EXPECT_DOUBLE_EQ(e->m_nGravity, 40);
    EXPECT_DOUBLE_EQ(e->m_nMaxGravity, 12);
    EXPECT_DOUBLE_EQ(e->m_nVelocity, 34);
    EXPECT_DOUBLE_EQ(e->m_nVelocityRandom, 5);
    EXPECT_DOUBLE_EQ(e->m_nMaxVelocity, 21);
    EXPECT_DOUBLE_EQ(e->m_nDirection, 4.7);
    EXPECT_DOUBLE_EQ(e->m_nSpread, 0.28);
    EXPECT_DOUBLE_EQ(e->m_nResistance, 26);
    EXPECT_DOUBLE_EQ(e->m_nMaxResistance, 0.6);
    // The colours are compared as unsigned values, the type of the engine's colour fields.
    EXPECT_EQ(e->m_nStartCol, 0xFFFFFFu);
    EXPECT_EQ(e->m_nEndCol, 0x808080u);
    EXPECT_DOUBLE_EQ(e->m_nTintAmount, 100);
    EXPECT_EQ(e->m_nBlendMode, 8);
}

TEST_F(ParticlesTest, DisposingEndsEveryEmitterAndTakesItOffTheScene) {
    // Both emitters are started with a count of -1.
    const auto endless = particles.start(*room, kSplash, 0, 0, -1);
    const auto finished = particles.start(*room, kSplash, 10, 10, -1);
    // One emitter is finished and five frames run before dispose, so dispose has to handle a
    // finished emitter as well as a running one.
    finished->finish();
    frames(5);
    particles.dispose();
    for (const auto& e : {endless, finished}) {
        EXPECT_TRUE(e->destroyed());
        EXPECT_EQ(e->parent(), nullptr);
        EXPECT_EQ(e->m_pTimerCallback, nullptr) << "no per-frame callback left behind";
    }
    // Only the art child is left on the room once both emitters are removed.
    EXPECT_EQ(room->numChildren(), 1);
    particles.dispose(); // twice is harmless
    EXPECT_EQ(room->numChildren(), 1);
}
