// A letter cube's roll: which faces show, how tall, and which letter reads.
#include "locations/house/childroom/CubeRoll.h"

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

// A cube is made from four letters, one per face in order, with its start index taken modulo 4.
// Spins add up into a whole-face count m_nFrame and a progress within it, wrapping either way:
// −0.7 from face 0 lands on face 3 and reads k, and 1.2 from face 3 wraps to face 0. The reading
// is the bottom face below 0.45, h at 0.45 and 0.5, and the top face from 0.56.
TEST(CubeRoll, RollingTurnsTheFacesOverAndReadsTheLetterFacingFront) {
    struct Case {
        const char* name;
        int start;
        std::vector<double> spins;
        int frame;
        std::optional<std::string> letter;
    };
    const std::vector<Case> cases{
        {"made on its child index, modulo 4", 5, {}, 1, "o"},
        {"a little roll still shows the bottom face", 0, {0.3}, 0, "f"},
        {"just under the bottom face's share", 0, {0.44}, 0, "f"},
        {"caught halfway reads h", 0, {0.45}, 0, "h"},
        {"halfway reads h", 0, {0.5}, 0, "h"},
        {"just past the top face's share", 0, {0.56}, 0, "o"},
        {"a whole roll shows the top face whole", 0, {1.0}, 0, "o"},
        {"past a whole roll the next face comes up", 0, {1.2}, 1, "o"},
        {"small rolls add up", 0, {0.25, 0.25, 0.25, 0.25, 0.2}, 1, "o"},
        {"rolling back a little keeps the face, now on top", 0, {-0.2}, 3, "f"},
        {"rolling back brings the last face up", 0, {-0.7}, 3, "k"},
        {"rolling on from the last face wraps to the first", 3, {1.2}, 0, "f"},
        {"two whole rolls back", 0, {-2.0}, 2, std::nullopt},
        {"a face from v to z has no letter", 2, {}, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CubeRoll cube("fovk", c.start);
        for (double s : c.spins) cube.spin(s);
        EXPECT_EQ(cube.m_nFrame, c.frame);
        EXPECT_EQ(cube.getLetter(), c.letter);
    }
}

TEST(CubeRoll, TheFacesShareTheFrontWithAWeakEase) {
    struct Case {
        double progress;
        double topHeight, topY, bottomHeight, bottomY;
    };
    // At progress 0.5 each face is 100·(1−0.5^1.5), about 64.6 high, so together they overrun the
    // cube's 100. The pair is centred, with the top face starting near −14.6 and the bottom one
    // right under it.
    const double half = 100 * (1 - std::pow(0.5, 1.5));
    const std::vector<Case> cases{
        {0, 0, 0, 100, 0},
        {0.5, half, (100 - 2 * half) / 2, half, (100 - 2 * half) / 2 + half},
        {1, 100, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        CubeRoll cube("fovk", 0);
        cube.spin(c.progress);
        EXPECT_NEAR(cube.top().height, c.topHeight, 1e-9);
        EXPECT_NEAR(cube.top().y, c.topY, 1e-9);
        EXPECT_NEAR(cube.bottom().height, c.bottomHeight, 1e-9);
        EXPECT_NEAR(cube.bottom().y, c.bottomY, 1e-9);
        EXPECT_EQ(cube.bottom().letter, "f");
        EXPECT_EQ(cube.top().letter, "o");
    }
}

TEST(CubeRoll, ADragRollsByThePointersMoveAndALetGoRollSlowsToRest) {
    CubeRoll cube("fovk", 0);
    // Ten pixels down a frame for eight frames on a cube 100 high, then held still: the averaged
    // roll lags two frames' worth behind the finger.
    double y = 0;
    for (int i = 0; i < 8; ++i) {
        cube.updateVertVelocity(true, y + 10, y);
        y += 10;
    }
    // Held still, the averaged speed drains to zero within these six frames. The roll is left at
    // exactly 1.0 of face 0, not wrapped onto face 1.
    for (int i = 0; i < 6; ++i) cube.updateVertVelocity(true, y, y);
    EXPECT_EQ(cube.m_nVelVert, 0);
    EXPECT_EQ(cube.m_nFrame, 0);
    EXPECT_NEAR(cube.m_nSpinProg, 1.0, 1e-9);
    EXPECT_EQ(cube.getLetter(), "o");

    // Let go while rolling at 0.1 a frame: it rolls on by 0.9 + 0.81 + ... until below 0.005.
    CubeRoll thrown("fovk", 0);
    thrown.m_nVelVert = 0.1;
    double expected = 0;
    // The speed is cut by 0.9 before each step, so the first step is 0.09. Rolling stops once the
    // speed falls below 0.005, which takes 28 steps, so 100 frames are far more than enough.
    for (double v = 0.1 * 0.9; v >= 0.005; v *= 0.9) expected += v;
    for (int i = 0; i < 100; ++i) thrown.updateVertVelocity(false, 0, 0);
    EXPECT_EQ(thrown.m_nVelVert, 0);
    EXPECT_NEAR(thrown.m_nFrame + thrown.m_nSpinProg, expected, 1e-9);
}

TEST(CubeRoll, ClunkSettlesOnTheNearerFace) {
    struct Case {
        double progress;
        std::optional<std::string> letter;
    };
    // A tie at exactly 0.5 settles back on the bottom face; 0.51 already settles on the top one.
    for (const Case& c : std::vector<Case>{{0.4, "f"}, {0.5, "f"}, {0.51, "o"}, {0.9, "o"}}) {
        SCOPED_TRACE(c.progress);
        CubeRoll cube("fovk", 0);
        cube.spin(c.progress);
        cube.clunk();
        EXPECT_EQ(cube.getLetter(), c.letter);
        EXPECT_TRUE(cube.top().height == 0 || cube.top().height == 100);
        EXPECT_EQ(cube.top().height + cube.bottom().height, 100);
    }
}
