/*
 * Checks that shape fills land where their matrices put them: solid fills under translation, scale
 * and rotation, bitmap fills mapped, padded, repeated and smoothed, even-odd holes, quadratic
 * curve edges, linear and radial gradients with each spread method and stop alphas, and unscaled
 * bitmap fills on part of a pixel. Each case renders with a new Renderer into a white bitmap and
 * checks chosen pixels, given as Probe values, within a tolerance.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

using namespace flash::display;
using flash::geom::Matrix;
using platform::render::Renderer;
using render_test::box;
using render_test::filled;
using render_test::renderInto;

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                   kYellow = 0xFFFFFF00;

// A pixel position and the straight ARGB colour expected there.
struct Probe {
    int x, y;
    uint32_t argb;
};

// A 2 x 2 bitmap: red, green / blue, yellow.
std::shared_ptr<BitmapData> quadrants() {
    // Created opaque, so each quadrant pixel keeps full alpha whatever colour it is set to.
    auto b = std::make_shared<BitmapData>(2, 2, false, 0);
    b->setPixel32(0, 0, kRed);
    b->setPixel32(1, 0, kGreen);
    b->setPixel32(0, 1, kBlue);
    b->setPixel32(1, 1, kYellow);
    return b;
}

Matrix scaled(double s, double tx = 0, double ty = 0) { return Matrix(s, 0, 0, s, tx, ty); }

// Flash's createGradientBox: the -819.2..819.2 box mapped onto (x, y, w, h).
Matrix gradientBox(double x, double y, double w, double h) {
    Matrix m;
    // 1638.4 is twice 819.2, so scaling by w / 1638.4 maps the box onto width w, and moving its
    // centre to x + w / 2 places it at x..x + w; for w = 100 the box goes from -50..50 to 0..100.
    m.createBox(w / 1638.4, h / 1638.4, 0, x + w / 2, y + h / 2);
    return m;
}

void expectProbes(const BitmapData& out, const std::vector<Probe>& probes, int tolerance) {
    for (const auto& p : probes) EXPECT_PIXEL(out, p.x, p.y, p.argb, tolerance);
}
} // namespace

// Translated by (10, 5) the square covers 10..20 by 5..15; scaled by (2, 3) it covers 0..20 by
// 0..30; a quarter turn sends (x, y) to (-y, x), so after moving 30 right it covers x 20..30 and y
// 0..10.
TEST(RendererFills, SolidFillsFollowTheObjectMatrix) {
    Matrix rotated;
    rotated.rotate(M_PI / 2);
    rotated.translate(30, 0);
    struct Case {
        const char* name;
        Matrix m;
        std::vector<Probe> probes;
    } cases[] = {
        {"translated",
         Matrix(1, 0, 0, 1, 10, 5),
         {{12, 7, kRed}, {19, 14, kRed}, {9, 7, kWhite}, {20, 7, kWhite}, {12, 15, kWhite}}},
        {"scaled", Matrix(2, 0, 0, 3, 0, 0), {{19, 29, kRed}, {20, 10, kWhite}, {10, 30, kWhite}}},
        {"rotated a quarter turn",
         rotated,
         {{25, 5, kRed}, {20, 9, kRed}, {31, 5, kWhite}, {19, 5, kWhite}, {25, 11, kWhite}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        auto s = box(0, 0, 10, 10, 0xFF0000);
        s->set_matrix(c.m);
        expectProbes(*renderInto(r, *s, 40, 40), c.probes, 0);
    }
}

// Scaled by 10, each source pixel covers a 10 x 10 block of the 20 x 20 image inside the 40 x 40
// rectangle. Padding continues the edge pixels, so (30, 5) takes the top-right green; repeating
// tiles every 20, so (25, 5) reads like (5, 5), which is red. Shifted 5 right, x 0..5 is padded
// from the red column, and green starts at 15.
TEST(RendererFills, BitmapFillsMapTheBitmapThroughTheirMatrixAndPadOrRepeatItsEdges) {
    struct Case {
        const char* name;
        Matrix fill;
        bool repeat;
        std::vector<Probe> probes;
    } cases[] = {
        {"scaled", scaled(10), false, {{5, 5, kRed}, {15, 5, kGreen}, {5, 15, kBlue}, {15, 15, kYellow}}},
        // Without repeat the edge pixels extend outward over the rest of the shape.
        {"padded", scaled(10), false, {{30, 5, kGreen}, {30, 30, kYellow}, {5, 30, kBlue}, {35, 15, kYellow}}},
        {"repeated", scaled(10), true, {{25, 5, kRed}, {35, 25, kGreen}, {25, 35, kBlue}, {35, 35, kYellow}}},
        {"shifted and padded", scaled(10, 5, 0), false, {{3, 5, kRed}, {7, 5, kRed}, {16, 5, kGreen}, {3, 15, kBlue}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        auto s = std::make_shared<Shape>();
        s->graphics().beginBitmapFill(quadrants(), &c.fill, c.repeat, false);
        s->graphics().drawRect(0, 0, 40, 40);
        expectProbes(*renderInto(r, *s, 40, 40), c.probes, 0);
    }
}

TEST(RendererFills, SmoothBitmapFillsBlendNeighbouringPixelsAndUnsmoothedOnesDoNot) {
    for (bool smooth : {false, true}) {
        Renderer r;
        auto s = std::make_shared<Shape>();
        const Matrix fill = scaled(10);
        s->graphics().beginBitmapFill(quadrants(), &fill, false, smooth);
        s->graphics().drawRect(0, 0, 20, 20);
        const auto out = renderInto(r, *s, 20, 20);
        // x = 10 is the first pixel of the green block, right against the red one, so it is where
        // smoothing has to mix the two.
        const uint32_t atSeam = out->getPixel32(10, 2);
        if (smooth) {
            EXPECT_GT((atSeam >> 16) & 0xFF, 40u) << "red still present at the seam";
            EXPECT_GT((atSeam >> 8) & 0xFF, 40u) << "green already present at the seam";
        } else {
            EXPECT_PIXEL(*out, 10, 2, kGreen, 0);
            EXPECT_PIXEL(*out, 9, 2, kRed, 0);
        }
    }
}

TEST(RendererFills, TheEvenOddRuleCutsAHoleWhereSubpathsOverlap) {
    Renderer r;
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(0, 0, 30, 30);
    s->graphics().drawRect(10, 10, 10, 10); // same direction: only even-odd makes it a hole
    s->graphics().endFill();
    const auto out = renderInto(r, *s, 30, 30);
    // (11, 18) lies just inside the inner rectangle's edge, checking that the hole reaches its
    // full size.
    expectProbes(*out, {{5, 5, kBlue}, {25, 25, kBlue}, {15, 15, kWhite}, {11, 18, kWhite}}, 0);
}

TEST(RendererFills, QuadraticCurvesBoundTheFillAlongTheCurveNotItsControlPolygon) {
    Renderer r;
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().moveTo(0, 0);
    // With control point (20, 40) the curve's x is 40t, so its y is 80t(1 - t): 20 at x = 20 and
    // 15 at x = 10. The control polygon would reach y = 40, so (20, 22) and (10, 17) would be
    // filled if it were used.
    s->graphics().curveTo(20, 40, 40, 0); // peaks at y = 20, passes y = 15 at x = 10
    s->graphics().endFill();
    const auto out = renderInto(r, *s, 40, 40);
    expectProbes(*out, {{20, 18, kRed}, {10, 13, kRed}, {20, 22, kWhite}, {10, 17, kWhite}, {30, 17, kWhite}}, 0);
}

// Stops run from red at ratio 0 to blue at 255. With a 50-wide box, x = 2 is 2 / 50 of the way, so
// red is 255 * 0.96 = 245 (0xF5) and blue 10 (0x0A). Past the box, pad holds blue, repeat starts
// again so x = 52 matches x = 2, and reflect mirrors it to 0x0A red and 0xF5 blue. The radial box
// is centred at (50, 50) with radius 50, so (50, 75) is halfway and (2, 2) is past the edge.
TEST(RendererFills, GradientsSpanTheirBoxAndSpreadBeyondItAsAsked) {
    struct Case {
        const char* name;
        GradientType type;
        SpreadMethod spread;
        Matrix box;
        std::vector<Probe> probes;
    } cases[] = {
        {"linear",
         GradientType::LINEAR,
         SpreadMethod::PAD,
         gradientBox(0, 0, 100, 10),
         {{0, 5, kRed}, {99, 5, kBlue}, {50, 5, 0xFF7F0080}}},
        {"linear padded",
         GradientType::LINEAR,
         SpreadMethod::PAD,
         gradientBox(0, 0, 50, 10),
         {{2, 5, 0xFFF5000A}, {55, 5, kBlue}, {95, 5, kBlue}}},
        {"linear repeated",
         GradientType::LINEAR,
         SpreadMethod::REPEAT,
         gradientBox(0, 0, 50, 10),
         {{2, 5, 0xFFF5000A}, {52, 5, 0xFFF5000A}}},
        {"linear reflected",
         GradientType::LINEAR,
         SpreadMethod::REFLECT,
         gradientBox(0, 0, 50, 10),
         {{2, 5, 0xFFF5000A}, {52, 5, 0xFF0A00F5}}},
        {"radial",
         GradientType::RADIAL,
         SpreadMethod::PAD,
         gradientBox(0, 0, 100, 100),
         {{50, 50, kRed}, {2, 2, kBlue}, {50, 75, 0xFF7F0080}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        auto s = std::make_shared<Shape>();
        s->graphics().beginGradientFill(c.type, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, &c.box, c.spread);
        s->graphics().drawRect(0, 0, 100, 100);
        // A tolerance of 8 allows for the rounding of colours interpolated across the gradient.
        expectProbes(*renderInto(r, *s, 100, 100), c.probes, 8);
    }
}

// Black goes from alpha 0 to alpha 1 across 100 pixels, so over white the left end stays white,
// the middle is half grey (0x80), and the right end is black.
TEST(RendererFills, GradientStopAlphasLetTheBackgroundThrough) {
    Renderer r;
    auto s = std::make_shared<Shape>();
    const Matrix m = gradientBox(0, 0, 100, 10);
    s->graphics().beginGradientFill(GradientType::LINEAR, {0x000000, 0x000000}, {0, 1}, {0, 255}, &m);
    s->graphics().drawRect(0, 0, 100, 10);
    const auto out = renderInto(r, *s, 100, 10);
    EXPECT_PIXEL(*out, 0, 5, kWhite, 4);
    EXPECT_PIXEL(*out, 50, 5, 0xFF808080, 6);
    EXPECT_PIXEL(*out, 99, 5, 0xFF000000, 4);
}

// Guards against resampling every painted rectangle of a container placed on part of a pixel (the
// game's container is centred in the window and drawn at the render scale): an unscaled bitmap
// fill is copied 1:1 at the nearest whole pixel, as an unscaled Bitmap is.
TEST(RendererFills, AnUnscaledBitmapFillOnPartOfAPixelIsCopiedOneToOne) {
    const struct {
        const char* name;
        double x, y;
        double renderScale; // the window's scale, undone by the container's
    } cases[] = {
        {"a third of a pixel right", 10.3, 4, 1},
        {"most of a pixel down and left", 9.6, 4.7, 1},
        {"under a render scale its container undoes", 10.3 * 1080 / 768.0, 4, 768 / 1080.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        auto container = std::make_shared<flash::display::Sprite>();
        // The container's scale of 1 / renderScale cancels the render matrix's renderScale, so the
        // art reaches the device at scale 1 and only the fractional offset is left.
        container->set_scaleX(1 / c.renderScale);
        container->set_scaleY(1 / c.renderScale);
        container->set_x(c.x);
        container->set_y(c.y);
        auto art = std::make_shared<BitmapData>(20, 20, false, kRed);
        art->fillRect({10, 0, 10, 10}, kGreen);
        art->fillRect({0, 10, 10, 10}, kBlue);
        art->fillRect({10, 10, 10, 10}, kYellow);
        auto s = std::make_shared<Shape>();
        s->graphics().beginBitmapFill(art, nullptr, false, true);
        s->graphics().drawRect(0, 0, 20, 20);
        container->addChild(s);
        platform::render::RenderOptions o;
        o.matrix = Matrix(c.renderScale, 0, 0, c.renderScale, 0, 0);
        const auto out = renderInto(r, *container, 40, 40, 0xFFFFFFFF, o);
        // Edges and seams stay sharp: nothing blended with its neighbour.
        const int x0 = int(std::round(c.x * c.renderScale)), y0 = int(std::round(c.y * c.renderScale));
        // The probes sit at each 10 x 10 quadrant's corners and on the pixel just outside the art
        // on each side, where any blending with a neighbour would show.
        EXPECT_PIXEL(*out, x0, y0, kRed, 0);
        EXPECT_PIXEL(*out, x0 + 9, y0 + 9, kRed, 0);
        EXPECT_PIXEL(*out, x0 + 10, y0 + 9, kGreen, 0);
        EXPECT_PIXEL(*out, x0 + 9, y0 + 10, kBlue, 0);
        EXPECT_PIXEL(*out, x0 + 19, y0 + 19, kYellow, 0);
        EXPECT_PIXEL(*out, x0 - 1, y0, 0xFFFFFFFF, 0);
        EXPECT_PIXEL(*out, x0 + 20, y0 + 19, 0xFFFFFFFF, 0);
    }
}
