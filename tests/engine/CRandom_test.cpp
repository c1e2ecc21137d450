/*
 * Tests CRandom, a multiplicative generator whose 32-bit state is multiplied by 16807 at each draw
 * and wraps on overflow. The cases check exact states and values for two seeds, reseeding from a
 * zero state, the ranges of the derived draws, reset, and the default seed taken from the
 * injectable uniform source.
 */
#include "engine/CRandom.h"
#include "tests/engine/EngineTestEnv.h"

#include <cmath>

namespace {

using CRandomTest = EngineTest;

struct SeedCase {
    std::int32_t seed;
    std::int32_t states[3];
    double values[3];
};

// From seed 1 the states are 1 × 16807 = 16807, then 16807 × 16807 = 282475249; the tolerance is
// 5e-6 plus 1e-5 of the value.
TEST_F(CRandomTest, SequencesFollowTheWrappedParkMillerStates) {
    const SeedCase cases[] = {
        {1, {16807, 282475249, 1622647863}, {7.8266e-06, 0.131538, 0.755604}},
        // The product wraps to 32 bits, so the state turns negative and the value is its magnitude.
        {1000000, {-372869184, -455090624, 628636608}, {0.173631, 0.211918, 0.292732}},
    };
    for (const auto& c : cases) {
        CRandom r;
        r.seed(c.seed);
        for (int i = 0; i < 3; ++i) {
            const double v = r.random();
            EXPECT_EQ(r._currentSeed, c.states[i]) << "seed " << c.seed << " step " << i;
            EXPECT_NEAR(v, c.values[i], 5e-6 + c.values[i] * 1e-5) << "seed " << c.seed << " step " << i;
        }
    }
}

// Guards the absorbing zero state: a generator at 0 would return the same tiny number for ever.
TEST_F(CRandomTest, AZeroStateIsReseededInsteadOfRepeatingForEver) {
    double next = 0.25;
    // The uniform source is fixed here so the reseed after the zero state is not left to chance.
    corecode::UniformRandom::setSource([&] { return next; });
    CRandom r;
    r.seed(0);
    const double first = r.random();
    EXPECT_GT(first, 1e-6);
    EXPECT_NE(r._currentSeed, 0);
    const double second = r.random();
    EXPECT_NE(first, second);
    EXPECT_TRUE(traced("CRandom: state reached 0, reseeding"));
}

// integer and floatRange stay in half-open ranges, and boolean(0) and boolean(1) give false and
// true every time.
TEST_F(CRandomTest, DerivedDrawsStayInTheirRanges) {
    CRandom r;
    r.seed(12345);
    for (int i = 0; i < 1000; ++i) {
        const int n = r.integer(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
        const double f = r.floatRange(-2, 2);
        EXPECT_GE(f, -2);
        EXPECT_LT(f, 2);
    }
    EXPECT_FALSE(r.boolean(0));
    EXPECT_TRUE(r.boolean(1));
}

TEST_F(CRandomTest, ResetKeepsTheSequenceGoing) {
    CRandom a, b;
    a.seed(77);
    b.seed(77);
    a.random();
    b.random();
    // reset makes the current state the new seed, so a continues exactly as b does.
    a.reset();
    EXPECT_EQ(a._seed, a._currentSeed);
    EXPECT_EQ(a.random(), b.random());
}

TEST_F(CRandomTest, TheDefaultSeedComesFromTheUniformSource) {
    corecode::UniformRandom::setSource([] { return 0.5; });
    CRandom r;
    // 0.5 × 16777215 truncates to 8388607.
    EXPECT_EQ(r._seed, static_cast<std::int32_t>(0.5 * 16777215));
    EXPECT_EQ(r._currentSeed, r._seed);
}

} // namespace
