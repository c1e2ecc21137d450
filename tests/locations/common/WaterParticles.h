/*
 * Holds, for each numeric field of CParticleEngine, the expected steam value, the expected splash
 * value and a reader for the field, so that expectTuning can check a started engine against either
 * column in one loop. A failing row is reported under the field's name, and the three string
 * fields are checked apart from the table.
 */
#pragma once
// The tuning of the bathroom sink's steam and of the water splash (the sink's taps and the yard
// tap), field by field as the engines carry it once started.
#include "framework/effects/CParticleEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace waterparticles {

// Selects which column of the table is expected.
enum class Kind { Steam, Splash };

// field is the name reported on failure; read pulls that field out of an engine as a double.
struct Row {
    const char* field;
    double steam;
    double splash;
    std::function<double(const CParticleEngine&)> read;
};

// #f makes the row's name from the same token the lambda reads, so name and field always match;
// the cast to double lets bool flags and integer colours sit in the same table, flags reading 0 or
// 1.
#define WATER_PARTICLES_ROW(f, steam, splash)                                                                          \
    Row {                                                                                                              \
        #f, steam, splash, [](const CParticleEngine& e) { return static_cast<double>(e.f); }                           \
    }

// The function-local static is built once, on the first call; being inline, the header can be
// included by several test files that share the one table.
inline const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        WATER_PARTICLES_ROW(m_nRadiusX, 51, 17),
        WATER_PARTICLES_ROW(m_nRadiusY, 57, 10),
        WATER_PARTICLES_ROW(m_nBirthRate, 0.9, 1.8),
        WATER_PARTICLES_ROW(m_nLongevity, 105, 25),
        WATER_PARTICLES_ROW(m_nLongevityRandom, 0, 0),
        WATER_PARTICLES_ROW(m_nMaxLongevity, 240, 200),
        WATER_PARTICLES_ROW(m_nFadeInOpacity, 0.33, 0.1),
        WATER_PARTICLES_ROW(m_nFadeOutOpacity, 0.33, 0.42),
        WATER_PARTICLES_ROW(m_nMaxOpacity, 0.26, 1),
        WATER_PARTICLES_ROW(m_nMaxRandom, 28, 0),
        WATER_PARTICLES_ROW(m_nScaleIn, 0, 0.1),
        WATER_PARTICLES_ROW(m_nScaleOut, 0, 0.1),
        WATER_PARTICLES_ROW(m_nMaxScale, 1, 0.25),
        WATER_PARTICLES_ROW(m_nMaxScaleRandom, 8, 71),
        WATER_PARTICLES_ROW(m_nRotationSpeed, 0.2, 0),
        WATER_PARTICLES_ROW(m_nRotationRandom, 0, 0),
        WATER_PARTICLES_ROW(m_bOrientToPath, 0, 0),
        WATER_PARTICLES_ROW(m_bScaleSizeToVelocity, 0, 0),
        WATER_PARTICLES_ROW(m_nGravity, 0, 40),
        WATER_PARTICLES_ROW(m_nMaxGravity, 10, 10),
        WATER_PARTICLES_ROW(m_nVelocity, 11, 34),
        WATER_PARTICLES_ROW(m_nVelocityRandom, 30, 0),
        WATER_PARTICLES_ROW(m_nMaxVelocity, 20, 20),
        WATER_PARTICLES_ROW(m_nDirection, 4.71238898038469, 4.71238898038469),
        WATER_PARTICLES_ROW(m_nSpread, 0.3141592653589793, 0.2827433388230814),
        WATER_PARTICLES_ROW(m_nResistance, 0, 26),
        WATER_PARTICLES_ROW(m_nMaxResistance, 0.5, 0.5),
        WATER_PARTICLES_ROW(m_nStartCol, 0xFFFFFF, 0xFFFFFF),
        WATER_PARTICLES_ROW(m_nEndCol, 0xFFFFFF, 0xFFFFFF),
        WATER_PARTICLES_ROW(m_nTintAmount, 100, 100),
        WATER_PARTICLES_ROW(m_nBlendMode, 0, 0),
    };
    // A reference to the static, valid for the rest of the program.
    return table;
}

#undef WATER_PARTICLES_ROW

inline void expectTuning(const CParticleEngine& engine, Kind kind) {
    const bool steam = kind == Kind::Steam;
    // Compared exactly, with no tolerance, so each expected double must equal the engine's value
    // to the last bit.
    for (const Row& row : rows()) EXPECT_EQ(row.read(engine), steam ? row.steam : row.splash) << row.field;
    // The strings cannot live in a Row, which holds doubles; the external clip name is expected
    // empty for both kinds.
    EXPECT_EQ(engine.m_szParticleMC, steam ? "CParticle_img_cloud2" : "CParticle_img_cloud1");
    EXPECT_EQ(engine.m_szExternalMC, "");
    EXPECT_EQ(engine.m_szRotationDir, steam ? "both" : "cw");
}

} // namespace waterparticles
