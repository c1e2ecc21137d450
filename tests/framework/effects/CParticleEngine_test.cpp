/*
 * Checks the particle engine and its helpers. SetUp puts a star bitmap in the effects library and
 * a reflectable holder clip on the root. make() creates each engine, tunes its fields, places it
 * in the holder and then calls init. Tests drive the engine with update() or whole frames. They
 * check birth accumulation, the per-particle value fades and colour fade, rotation steps, spawn
 * area and forces, the tile draw list, blend codes, and the end-of-budget callback. The same
 * holder is passed back to that callback. They also check that finish() and a repeated destructor
 * each clear the engine only once.
 */
#include "framework/effects/CParticle.h"
#include "framework/effects/CParticleEngine.h"
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Tilesheet.h"
#include "tests/framework/effects/EffectsTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <variant>

namespace {

// Receives the engine's end callback.
class EndProbe : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Counts the calls and keeps the parent it was given. If `dropEngine` is set, it runs that
    // too, so a test can tear the engine down from inside its own end callback.
    void onEnd(std::shared_ptr<corecode::IReflect> parentClip) {
        ++calls;
        lastParent = parentClip;
        if (dropEngine) dropEngine();
    }
    int calls = 0;
    std::shared_ptr<corecode::IReflect> lastParent;
    std::function<void()> dropEngine;
};
CORECODE_METHODS(EndProbe, corecode::CObject, {"onEnd", corecode::method(&EndProbe::onEnd)})

// A clip that can be named in a callback.
class HolderClip : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
};
CORECODE_METHODS(HolderClip, corecode::IReflect)

class ParticleEngineTest : public EffectsTest {
protected:
    // The holder is a reflectable clip so that the engine's end callback can hand it to EndProbe
    // as the parent. The test with the budget of five expects exactly that pointer.
    void SetUp() override {
        EffectsTest::SetUp();
        demodata::LibrarySymbols effects;
        effects.bitmaps = {{"CParticle_img_star2", 32, 32, demodata::Pattern::Star, 0xFFFFFFFF}};
        loadLibraries({}, effects);
        holder = flash::display::create<HolderClip>();
        CG::root->addChild(holder);
    }
    void TearDown() override {
        if (engine) engine->destructor();
        engine = nullptr;
        EffectsTest::TearDown();
    }
    // A started engine inside the holder, tuned by `tune` first.
    template <class Tune>
    void make(Tune tune) {
        // The fields are tuned before addChild and init, so values such as the birth rate, blend
        // code and image name are in place when the engine starts.
        engine = flash::display::create<CParticleEngine>();
        tune(*engine);
        holder->addChild(engine);
        engine->init(corecode::Value{});
    }
    void make() {
        make([](CParticleEngine&) {});
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i) engine->update();
    }
    // The tile batch the engine drew last, or null.
    const flash::display::TileBatch* batch() const {
        // The engine draws its particles as a TileBatch inside its graphics; other items in the
        // list are skipped.
        const auto data = engine->graphics().data();
        for (const auto& item : data->items)
            if (const auto* b = std::get_if<flash::display::TileBatch>(&item)) return b;
        return nullptr;
    }

    std::shared_ptr<HolderClip> holder;
    std::shared_ptr<CParticleEngine> engine;
};

TEST_F(ParticleEngineTest, BirthRateAccumulates) {
    struct Case {
        double rate, inc;
        int frames, created;
    };
    // Defaults: 1.5 units a frame, 10 a particle. A rate of 0 becomes 10 on the first frame and
    // creation starts on the next.
    for (const Case& c : {Case{10, 1.5, 20, 3}, Case{10, 1.5, 6, 0}, Case{10, 1.5, 7, 1}, Case{0, 10, 1, 0},
                          Case{0, 10, 2, 1}, Case{1, 2.5, 4, 10}}) {
        make([&](CParticleEngine& e) {
            e.m_nBirthRate = c.rate;
            e.m_nBirthRateInc = c.inc;
        });
        // Tracing the table with 10 units needed per particle: six frames of 1.5 give 9, so none
        // are made. Seven frames give 10.5, so one is made. Twenty frames give 30, so three are
        // made. A rate of 1 with 2.5 a frame gives 10 units, and ten particles, in four frames.
        updates(c.frames);
        EXPECT_EQ(engine->m_nParticleCount, c.created) << c.rate << " " << c.inc << " " << c.frames;
        if (c.rate == 0) {
            EXPECT_EQ(engine->m_nBirthRate, 10);
        }
        // Each case gets a fresh engine; the old one is destroyed and taken out of the holder
        // first.
        engine->destructor();
        holder->removeChild(engine.get());
    }
}

TEST_F(ParticleEngineTest, AFadeOfATenthOfAHundredFrameLifePeaksAtFrameTenAndFadesFromFrameNinety) {
    CParticle target;
    CParticleVariableMap map;
    // The arguments are a 10% fade-in, a 10% fade-out, a peak of 1, no random reduction and a life
    // of 100 frames. The alpha therefore climbs 0.1 a frame for ten frames, holds, and then drops
    // 0.1 a frame to 0 on the last frame.
    map.init({"alpha"}, 0.1, 0.1, 1, 0, 100);
    std::vector<double> alpha;
    for (int f = 1; f <= 100; ++f) {
        map.update(target);
        alpha.push_back(target.m_alpha);
    }
    EXPECT_LT(alpha[8], 1 - 1e-9);
    EXPECT_NEAR(alpha[9], 1, 1e-9);    // after 10 frames
    EXPECT_NEAR(alpha[89], 1, 1e-9);   // held up to frame 90
    EXPECT_NEAR(alpha[90], 0.9, 1e-9); // the fade-out starts on frame 90 (counting from 0)
    EXPECT_NEAR(alpha[99], 0, 1e-9);
    EXPECT_EQ(target.m_scaleX, 1); // only the named values change

    // The peak is reduced by up to the random percentage, and a fade-in never passes 1.
    fixRandom(0.5);
    // With random fixed at 0.5 and a 50% spread, the peak of 3 loses 0.5 × 50% = 25%, which leaves
    // 2.25.
    map.init({"scaleX", "scaleY"}, 0.1, 0.1, 3, 50, 100);
    EXPECT_DOUBLE_EQ(map.getMaxValue(), 2.25);
    for (int f = 0; f < 20; ++f) map.update(target);
    EXPECT_DOUBLE_EQ(target.m_scaleX, 1);
    EXPECT_DOUBLE_EQ(target.m_scaleY, 1);
}

TEST_F(ParticleEngineTest, SpinDirectionSignsTheRotationStep) {
    make();
    struct Case {
        const char* dir;
        double step;
    };
    // Only "cw" gives a negative step. "ccw" and an unknown string such as "sideways" are both
    // positive.
    fixRandom(0.6); // r = 5 - 0.6 x 5 = 2
    for (const Case& c : {Case{"cw", -2}, Case{"ccw", 2}, Case{"sideways", 2}}) {
        engine->m_szRotationDir = c.dir;
        EXPECT_DOUBLE_EQ(engine->randomiseRotation(), c.step) << c.dir;
    }
    // With a fixed seed, fifty draws in "both" mode must produce steps of both signs.
    seed(7);
    engine->m_szRotationDir = "both";
    std::set<bool> signs;
    for (int i = 0; i < 50; ++i) signs.insert(engine->randomiseRotation() < 0);
    EXPECT_EQ(signs.size(), 2u);

    // A created particle turns by its step in radians each frame when not facing its path.
    engine->m_szRotationDir = "cw";
    engine->m_bOrientToPath = false;
    fixRandom(0.6);
    engine->createParticle();
    const auto& p = *engine->m_llParticles.back();
    // The particle stores the degree step converted to radians, −2 × π/180. One updateParticles
    // adds that step to m_rotation because orient-to-path is off.
    EXPECT_NEAR(p.m_nRotation, -2 * 0.0174532925, 1e-12);
    const double before = p.m_rotation;
    engine->updateParticles();
    EXPECT_NEAR(p.m_rotation - before, p.m_nRotation, 1e-12);
}

TEST_F(ParticleEngineTest, ABudgetOfFiveMakesFiveThenEndsOnceAndDestroysTheEngine) {
    auto probe = std::make_shared<EndProbe>();
    make([&](CParticleEngine& e) {
        e.m_nBirthRate = 1;
        e.m_nBirthRateInc = 1;
        e.m_nLongevity = 10; // 20 frames
        // A budget of five at one particle a frame ends creation after five particles. The end
        // must then wait for those particles to die before the callback fires and the engine
        // destroys itself.
        e.setFinishOnParticleAmt(5);
        e.m_cbEndCallback->Set(probe, "onEnd");
    });
    traces.clear();
    frames(100);
    EXPECT_EQ(engine->m_nParticleCount, 5);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->lastParent, std::dynamic_pointer_cast<corecode::IReflect>(holder));
    EXPECT_TRUE(engine->destroyed());
    EXPECT_TRUE(engine->graphics().empty());
    // The destroy trace may be plain or end with ": " and the message. Counting both forms must
    // still give exactly one.
    EXPECT_EQ(std::ranges::count(traces, std::string("DESTROY Particle Effect")) +
                  std::ranges::count_if(traces,
                                        [](const std::string& l) { return l.ends_with(": DESTROY Particle Effect"); }),
              1);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CParticleEngine"), 0);
}

TEST_F(ParticleEngineTest, AnEngineDroppedByItsOwnEndCallbackEndsSafely) {
    auto probe = std::make_shared<EndProbe>();
    make([&](CParticleEngine& e) {
        e.m_nBirthRate = 1;
        e.m_nBirthRateInc = 1;
        e.m_nLongevity = 5;
        e.setFinishOnParticleAmt(3);
        e.m_cbEndCallback->Set(probe, "onEnd");
    });
    // The callback destroys the engine, removes it from the holder and clears the fixture's
    // pointer. The weak pointer expiring proves the last owner let go inside the callback and that
    // the engine survived being freed mid-update.
    std::weak_ptr<CParticleEngine> weak = engine;
    // Regression: the engine ended inside its own particle loop and was freed under it.
    probe->dropEngine = [&] {
        engine->destructor();
        holder->removeChild(engine.get());
        engine = nullptr;
    };
    frames(60);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ParticleEngineTest, TheDrawListHoldsNineNumbersForEachLiveParticleEveryFrame) {
    make([](CParticleEngine& e) {
        e.m_nBirthRate = 2;
        e.m_nBirthRateInc = 3;
        e.m_nLongevity = 30;
        e.m_nLongevityRandom = 80;
        // Blend code 8 is ADD, going by the BlendCodesMapToModes table, so the tile batch must
        // carry the additive flag.
        e.m_nBlendMode = 8;
    });
    std::size_t peak = 0;
    for (int f = 0; f < 400; ++f) {
        engine->update();
        // Counting live particles after each update ties the draw list to exactly the particles
        // still alive that frame.
        const std::size_t live = engine->m_llParticles.size();
        // Regression: dead and recycled particles left ghost tiles in the list.
        ASSERT_EQ(engine->m_aTileData.size(), live * CParticle::VARIABLE_AMOUNT) << "frame " << f;
        const auto* b = batch();
        if (live > 0) {
            ASSERT_TRUE(b);
            ASSERT_EQ(b->data.size(), live * CParticle::VARIABLE_AMOUNT);
            EXPECT_TRUE(b->flags & flash::display::Tilesheet::TILE_BLEND_ADD);
            EXPECT_TRUE(b->smooth);
        }
        peak = std::max(peak, live);
        // Dead particles are reused: never more made than were alive at once (plus this frame's births).
        ASSERT_LE(engine->m_llParticles.size() + engine->m_llParticleBin.size(), peak + 2) << "frame " << f;
    }
    // More than twice the peak made over 400 frames, while the pool stays near the peak, shows
    // that dead particles come back from the bin.
    EXPECT_GT(engine->m_nParticleCount, static_cast<int>(peak) * 2);
    // Each particle's numbers: x, y, tile 0, scale, rotation, colour / 255, alpha.
    const auto& p = *engine->m_llParticles.front();
    // Only the first particle's block is checked. It starts at offset 0, and index 6, between red
    // and blue, is left unchecked.
    const double* d = engine->m_aTileData.data();
    EXPECT_EQ(d[0], p.m_x);
    EXPECT_EQ(d[1], p.m_y);
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(d[3], p.m_scaleX);
    EXPECT_EQ(d[4], p.m_rotation);
    EXPECT_DOUBLE_EQ(d[5], p.m_ColourFade.m_nR / 255);
    EXPECT_DOUBLE_EQ(d[7], p.m_ColourFade.m_nB / 255);
    EXPECT_EQ(d[8], p.m_alpha);
}

TEST_F(ParticleEngineTest, WithoutATileSheetNothingIsCreated) {
    make([](CParticleEngine& e) {
        e.m_szParticleMC = "no_such_image";
        e.m_nBirthRateInc = 10;
    });
    // An image name that matches nothing leaves no tile sheet. Even a high birth rate then creates
    // and draws nothing.
    EXPECT_FALSE(engine->m_TileSheet);
    updates(50);
    EXPECT_EQ(engine->m_nParticleCount, 0);
    EXPECT_TRUE(engine->m_llParticles.empty());
    EXPECT_TRUE(engine->graphics().empty());
}

TEST_F(ParticleEngineTest, ParticlesSpawnInsideTheEllipseAndMoveByADecayingPushAndAConstantDrift) {
    make([](CParticleEngine& e) {
        e.m_nRadiusX = 40;
        e.m_nRadiusY = 20;
        e.m_nMaxScaleRandom = 0;
        e.m_nResistance = 20; // 0.1 a frame
        e.m_nVelocity = 5;    // 1 a frame
        e.m_nDirection = 0;   // to the right
        e.m_nGravity = 3;     // 0.3 a frame down
    });
    for (int i = 0; i < 200; ++i) {
        const auto pt = engine->getRandomPointForParticle();
        // Points are scaled into a unit circle around (40, 20). The spawn area is therefore the
        // ellipse with radii 40 and 20 inside the box from 0 to 80 by 0 to 40.
        const double u = (pt.x - 40) / 40, v = (pt.y - 20) / 20;
        ASSERT_LE(u * u + v * v, 1 + 1e-9);
    }
    engine->createParticle();
    CParticle& p = *engine->m_llParticles.back();
    // Two forces: the decaying push from the velocity and the constant drift from gravity.
    ASSERT_EQ(p.m_Physics.m_ForceArray.size(), 2u);
    const double x0 = p.m_x, y0 = p.m_y;
    for (int f = 0; f < 15; ++f) p.update();
    // The push loses 0.1 a frame: 1 + 0.9 + ... + 0.1 + 0 ... = 5.5; the drift adds 0.3 a frame.
    EXPECT_NEAR(p.m_x - x0, 5.5, 1e-9);
    EXPECT_NEAR(p.m_y - y0, 15 * 0.3, 1e-9);
    // Facing its path: the direction of the last move (straight down now the push has gone).
    EXPECT_NEAR(p.m_rotation, std::numbers::pi / 2, 1e-9);
}

TEST_F(ParticleEngineTest, AParticleFacingItsPathThatDoesNotMoveKeepsItsRotation) {
    make([](CParticleEngine& e) {
        e.m_nVelocity = 0;
        e.m_nGravity = 0;
    });
    engine->createParticle();
    CParticle& p = *engine->m_llParticles.back();
    p.m_rotation = 1.25;
    for (int f = 0; f < 10; ++f) p.update();
    // With no velocity and no gravity the particle never moves, and a zero move leaves the
    // rotation as it was set.
    EXPECT_EQ(p.m_rotation, 1.25);
}

TEST_F(ParticleEngineTest, TheColourMovesFromStartToEndOverTheLife) {
    CParticleColourFade fade;
    // The start colour 0xFF8000 splits into R 255 and G 128. After the 100 frames of its life
    // every channel has reached the end colour 0x0000FF, so only blue is left at 255.
    fade.init(100, 0xFF8000, 0x0000FF, 40);
    EXPECT_DOUBLE_EQ(fade.m_nA, 0.6);
    EXPECT_EQ(fade.m_nR, 255);
    EXPECT_EQ(fade.m_nG, 128);
    for (int f = 0; f < 100; ++f) fade.update();
    EXPECT_NEAR(fade.m_nR, 0, 1e-9);
    EXPECT_NEAR(fade.m_nG, 0, 1e-9);
    EXPECT_NEAR(fade.m_nB, 255, 1e-9);
}

TEST_F(ParticleEngineTest, BlendCodesMapToModes) {
    make();
    using flash::display::BlendMode;
    const BlendMode expected[] = {BlendMode::NORMAL, BlendMode::LAYER,    BlendMode::MULTIPLY,   BlendMode::LIGHTEN,
                                  BlendMode::SCREEN, BlendMode::INVERT,   BlendMode::OVERLAY,    BlendMode::HARDLIGHT,
                                  BlendMode::ADD,    BlendMode::SUBTRACT, BlendMode::DIFFERENCE, BlendMode::ALPHA,
                                  BlendMode::ERASE};
    // Codes 0 to 12 follow the order of the table above.
    for (int code = 0; code < 13; ++code) {
        engine->m_nBlendMode = code;
        EXPECT_EQ(engine->getBlendMode(), expected[code]) << code;
    }
    // Negative codes and codes past the table's end all fall back to NORMAL.
    for (int code : {-1, 13, 99}) {
        engine->m_nBlendMode = code;
        EXPECT_EQ(engine->getBlendMode(), BlendMode::NORMAL) << code;
    }
    engine->m_nBlendMode = 2;
    // A new particle takes the blend mode of the engine's current code.
    engine->createParticle();
    EXPECT_EQ(engine->m_llParticles.back()->m_blendMode, BlendMode::MULTIPLY);
}

TEST_F(ParticleEngineTest, FinishStopsBirthsAndTheDestructorClearsTheDrawingOnce) {
    make([](CParticleEngine& e) { e.m_nBirthRateInc = 10; });
    updates(5);
    ASSERT_FALSE(engine->graphics().empty());
    // After finish() the particle count stays fixed while updates go on.
    engine->finish();
    const int made = engine->m_nParticleCount;
    updates(5);
    EXPECT_EQ(engine->m_nParticleCount, made);
    traces.clear();
    engine->destructor();
    // The second destructor call must add no second destroy trace and leave the drawing empty.
    engine->destructor();
    EXPECT_TRUE(engine->graphics().empty());
    EXPECT_TRUE(engine->m_llParticles.empty());
    EXPECT_EQ(std::ranges::count_if(
                  traces, [](const std::string& l) { return l.find("DESTROY Particle Effect") != std::string::npos; }),
              1);
}

} // namespace
