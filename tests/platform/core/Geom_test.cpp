/*
 * Checks the geometry types: Matrix concatenation order, inversion that refuses singular or
 * non-finite matrices, createBox decomposing back into its scales and rotation, transformRect
 * giving axis-aligned bounds, and ColorTransform applying to straight colour with clamping and
 * concatenating. expectNear compares all six matrix fields to within 1e-9.
 */
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

using flash::geom::ColorTransform;
using flash::geom::Matrix;
using flash::geom::Point;

namespace {
void expectNear(const Matrix& m, const Matrix& e) {
    EXPECT_NEAR(m.a, e.a, 1e-9);
    EXPECT_NEAR(m.b, e.b, 1e-9);
    EXPECT_NEAR(m.c, e.c, 1e-9);
    EXPECT_NEAR(m.d, e.d, 1e-9);
    EXPECT_NEAR(m.tx, e.tx, 1e-9);
    EXPECT_NEAR(m.ty, e.ty, 1e-9);
}
} // namespace

TEST(GeomMatrix, ConcatAppliesTheArgumentAfterTheMatrix) {
    Matrix m;
    m.scale(2, 3);
    Matrix t(1, 0, 0, 1, 10, 20);
    // Worked: scaling first and then translating sends (1,1) to (2,3) and then to (12,23).
    m.concat(t);
    const Point p = m.transformPoint({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 23);
}

TEST(GeomMatrix, InvertRoundTripsAndRefusesSingularMatrices) {
    struct Case {
        Matrix m;
        bool invertible;
    };
    const Case cases[] = {
        {Matrix(2, 0.5, -1, 3, 10, -4), true}, {Matrix(1, 0, 0, 1, 7, 7), true},    {Matrix(0, 0, 0, 0, 5, 5), false},
        {Matrix(1, 2, 2, 4, 0, 0), false},     {Matrix(NAN, 0, 0, 1, 0, 0), false},
    };
    for (const auto& c : cases) {
        Matrix inv = c.m;
        EXPECT_EQ(inv.invert(), c.invertible);
        if (!c.invertible) {
            // A refused inversion leaves the matrix as it was.
            EXPECT_EQ(inv.a == c.m.a || (std::isnan(inv.a) && std::isnan(c.m.a)), true);
            continue;
        }
        Matrix id = c.m;
        // A matrix followed by its inverse must give the identity.
        id.concat(inv);
        expectNear(id, Matrix());
    }
}

TEST(GeomMatrix, CreateBoxDecomposesBackIntoScaleAndRotation) {
    struct Case {
        double sx, sy, rotDeg;
    };
    const Case cases[] = {{1, 1, 0}, {2, 0.5, 30}, {3, 3, -120}, {0.25, 4, 179}, {1, -2, 45}};
    for (const auto& c : cases) {
        Matrix m;
        m.createBox(c.sx, c.sy, c.rotDeg * M_PI / 180, 5, 6);
        EXPECT_NEAR(m.scaleXComponent(), std::abs(c.sx), 1e-9);
        // A negative x-scale is reported as a positive x-scale with the y-scale's sign flipped.
        EXPECT_NEAR(m.scaleYComponent(), c.sx < 0 ? -c.sy : c.sy, 1e-9);
        EXPECT_NEAR(m.skewYComponent() * 180 / M_PI, c.rotDeg, 1e-9);
        EXPECT_DOUBLE_EQ(m.tx, 5);
        EXPECT_DOUBLE_EQ(m.ty, 6);
    }
}

TEST(GeomMatrix, TransformRectGivesAxisAlignedBoundsOfTheRotatedCorners) {
    Matrix m;
    m.rotate(M_PI / 4);
    // Worked: the corner (0,10) turned 45 degrees lands at x = −10/√2, and the diagonal of 10√2
    // sets both sizes.
    const auto r = m.transformRect({0, 0, 10, 10});
    EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.height, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.x, -10 / std::sqrt(2.0), 1e-9);
}

TEST(GeomColorTransform, AppliesToStraightColourAndClamps) {
    struct Case {
        ColorTransform ct;
        uint32_t in, out;
    };
    const Case cases[] = {
        {ColorTransform(), 0x80FF8000u, 0x80FF8000u},
        {ColorTransform(1, 1, 1, 0.5), 0xFF102030u, 0x7F102030u},
        {ColorTransform(2, 2, 2, 1), 0xFF90A0B0u, 0xFFFFFFFFu},
        {ColorTransform(1, 1, 1, 1, -300, 0, 0, 0), 0xFFFF0000u, 0xFF000000u},
        {ColorTransform(0, 0, 0, 1, 255, 0, 128, 0), 0xFF123456u, 0xFFFF0080u},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ct.apply(c.in), c.out) << std::hex << c.in;
}

TEST(GeomColorTransform, ConcatEqualsApplyingTheInnerTransformFirst) {
    const ColorTransform parent(0.5, 1, 1, 0.5, 10, 0, 0, 0);
    const ColorTransform child(1, 1, 1, 1, 100, 0, 0, 0);
    ColorTransform both = parent;
    both.concat(child);
    const uint32_t px = 0xFF400000;
    // both holds the child transform applied first and the parent applied to its result.
    EXPECT_EQ(both.apply(px), parent.apply(child.apply(px)));
    EXPECT_TRUE(ColorTransform(1, 1, 1, 0.3).isAlphaOnly());
    // An offset on blue, even of 1, makes the transform more than alpha-only.
    EXPECT_FALSE(ColorTransform(1, 1, 1, 1, 0, 0, 1, 0).isAlphaOnly());
}
