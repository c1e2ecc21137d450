/*
 * Renders a 20 x 20 red square at (20, 20) through the filters onto a transparent 60 x 60 canvas,
 * then reads alpha and colour at chosen pixels. Blur, glow, drop shadow and colour matrix filters
 * are checked one at a time from tables of cases, each under SCOPED_TRACE so a failing probe names
 * its case. A last test chains two filters to show that the list order matters.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

using namespace flash::display;
using namespace flash::filters;
using platform::render::Renderer;
using render_test::box;
using render_test::renderInto;

namespace {
// Transparent background; untouched pixels must read back as this exact value.
constexpr uint32_t kClear = 0;

// Blurred edges have no single exact value, so a probe accepts an inclusive alpha range.
struct AlphaProbe {
    int x, y;
    int minAlpha, maxAlpha;
};

// A 20 x 20 red square at (20, 20) with the filters, on a transparent 60 x 60 canvas.
std::shared_ptr<BitmapData> filteredSquare(const FilterList& filters) {
    // A new Renderer for every call keeps state kept between frames from carrying over from one
    // case to the next.
    Renderer r;
    auto s = box(20, 20, 20, 20, 0xFF0000);
    s->set_filters(filters);
    return renderInto(r, *s, 60, 60, kClear);
}

// Alpha is the top byte of the ARGB value that getPixel32 returns.
int alphaAt(const BitmapData& b, int x, int y) { return int(b.getPixel32(x, y) >> 24); }
} // namespace

// The square's left edge is at x = 20. One pass of a 10-wide box reaches 5 pixels past it, so x =
// 16 is partly covered and x = 14 is clear. The edge column x = 20 gets about half alpha, hence
// the range 100 to 155.
TEST(Filters, BlurSpreadsByHalfTheBoxWidthPerPassAlongEachAxis) {
    const struct {
        const char* name;
        double bx, by;
        int quality;
        std::vector<AlphaProbe> probes;
    } cases[] = {
        {"one pass",
         10,
         10,
         1,
         {{30, 30, 255, 255}, {20, 30, 100, 155}, {14, 30, 0, 0}, {30, 14, 0, 0}, {16, 30, 20, 80}}},
        // A second pass reaches twice as far.
        {"two passes", 10, 10, 2, {{30, 30, 245, 255}, {14, 30, 1, 40}, {9, 30, 0, 0}}},
        {"horizontal only", 10, 0, 1, {{16, 30, 20, 80}, {30, 19, 0, 0}, {30, 20, 255, 255}}},
        {"quality zero does nothing", 10, 10, 0, {{19, 30, 0, 0}, {20, 30, 255, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = filteredSquare({std::make_shared<BlurFilter>(c.bx, c.by, c.quality)});
        for (const auto& p : c.probes) {
            EXPECT_GE(alphaAt(*out, p.x, p.y), p.minAlpha) << "at " << p.x << "," << p.y;
            EXPECT_LE(alphaAt(*out, p.x, p.y), p.maxAlpha) << "at " << p.x << "," << p.y;
        }
        // Premultiplied blurring keeps the colour: every visible pixel is still pure red.
        const uint32_t edge = out->getPixel32(17, 30);
        // A fully transparent pixel has no colour to compare, so only visible pixels are checked.
        if (edge >> 24) {
            EXPECT_EQ(edge & 0xFFFFFF, 0xFF0000u);
        }
    }
}

TEST(Filters, GlowsAndShadowsTintTheBlurredAlphaAndSitBehindInsideOrInsteadOfTheObject) {
    constexpr uint32_t green = 0x00FF00, red = 0xFF0000, black = 0;
    // Colour and an alpha range: soft edges are checked for presence, hard ones exactly.
    struct Probe {
        int x, y;
        uint32_t rgb;
        int minAlpha, maxAlpha;
    };
    // An alpha range of 0 to 0 means the colour check below is skipped for this probe.
    const Probe clear = {0, 0, 0, 0, 0};
    // Copies a template probe and places it at (x, y), so each case lists only positions and
    // expected looks.
    auto at = [](int x, int y, Probe p) {
        p.x = x;
        p.y = y;
        return p;
    };
    const Probe solidRed{0, 0, red, 255, 255}, glow{0, 0, green, 60, 255}, solidGreen{0, 0, green, 255, 255},
        shadow{0, 0, black, 255, 255};
    // The drop shadow cases use no blur and a distance of 6 at angle 0. The shadow then spans x =
    // 26 to 45 with hard edges, so x = 43 is shadow and x = 47 is clear.
    const struct {
        const char* name;
        std::shared_ptr<BitmapFilter> filter;
        std::vector<Probe> probes;
    } cases[] = {
        {"outer glow",
         std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 2, 1),
         {at(30, 30, solidRed), at(18, 30, glow), at(5, 5, clear)}},
        {"knocked-out glow",
         std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 2, 1, false, true),
         {at(30, 30, clear), at(18, 30, glow)}},
        {"inner glow",
         std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 4, 1, true),
         {at(30, 30, solidRed), at(20, 30, solidGreen), at(18, 30, clear)}},
        {"knocked-out inner glow",
         std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 4, 1, true, true),
         {at(30, 30, clear), at(20, 30, solidGreen), at(18, 30, clear)}},
        {"drop shadow",
         std::make_shared<DropShadowFilter>(6, 0, 0x000000, 1, 0, 0),
         {at(30, 30, solidRed), at(43, 30, shadow), at(47, 30, clear), at(17, 30, clear)}},
        {"hidden object",
         std::make_shared<DropShadowFilter>(6, 0, 0x000000, 1, 0, 0, 1, 1, false, false, true),
         {at(22, 30, clear), at(30, 30, shadow), at(43, 30, shadow)}},
        {"knocked-out shadow",
         std::make_shared<DropShadowFilter>(6, 0, 0x000000, 1, 0, 0, 1, 1, false, true),
         {at(30, 30, clear), at(43, 30, shadow)}},
        {"inner shadow",
         std::make_shared<DropShadowFilter>(6, 0, 0x000000, 1, 0, 0, 1, 1, true),
         {at(22, 30, shadow), at(30, 30, solidRed), at(43, 30, clear)}},
        {"half-alpha shadow downward",
         std::make_shared<DropShadowFilter>(6, 90, 0x000000, 0.5, 0, 0),
         {at(30, 43, {0, 0, black, 127, 128}), at(30, 30, solidRed), at(43, 30, clear)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = filteredSquare({c.filter});
        for (const auto& p : c.probes) {
            const uint32_t v = out->getPixel32(p.x, p.y);
            const int a = int(v >> 24);
            EXPECT_GE(a, p.minAlpha) << "at " << p.x << "," << p.y;
            EXPECT_LE(a, p.maxAlpha) << "at " << p.x << "," << p.y;
            // Colour is compared, to within 1 per channel, only where the pixel is visible.
            if (a) {
                EXPECT_TRUE(render_test::colorNear(v & 0xFFFFFF, p.rgb, 1)) << "at " << p.x << "," << p.y;
            }
        }
    }
}

TEST(Filters, GlowStrengthScalesTheSpreadAlphaAndClamps) {
    auto faint = filteredSquare({std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 1, 1)});
    auto strong = filteredSquare({std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 4, 1)});
    // x = 17 lies 3 pixels outside the square, where the faint glow is only partly opaque. With
    // strength 4, that alpha must be four times as large, capped at 255.
    const int a1 = alphaAt(*faint, 17, 30), a4 = alphaAt(*strong, 17, 30);
    EXPECT_GT(a1, 0);
    EXPECT_EQ(a4, std::min(255, a1 * 4)) << "within rounding";
}

// The matrix is 4 rows of 5, and the fifth column is an offset on the 0 to 255 scale. For example,
// 0.3 × 255 = 76.5 rounds to 0x4D. Alpha 0.5 × 255 = 127.5 gives 0x80, and the green offset of 100
// gives 0x64.
TEST(Filters, ColorMatricesWorkOnStraightColourAndAlpha) {
    const struct {
        const char* name;
        std::array<double, 20> m;
        uint32_t expected;
    } cases[] = {
        {"swap red and blue", {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0xFF0000FF},
        {"luminance", {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0}, 0xFF4D4D4D},
        {"half alpha, offset green", {1, 0, 0, 0, 0, 0, 1, 0, 0, 100, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}, 0x80FF6400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = filteredSquare({std::make_shared<ColorMatrixFilter>(c.m)});
        EXPECT_PIXEL(*out, 30, 30, c.expected, 2);
        EXPECT_PIXEL(*out, 5, 5, kClear, 0);
    }
}

TEST(Filters, FiltersRunInListOrder) {
    // An alpha threshold after a blur makes the edge hard again; before it, the blur softens it.
    const std::array<double, 20> threshold = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 255, -127 * 255};
    auto blurFirst =
        filteredSquare({std::make_shared<BlurFilter>(10, 10, 1), std::make_shared<ColorMatrixFilter>(threshold)});
    auto thresholdFirst =
        filteredSquare({std::make_shared<ColorMatrixFilter>(threshold), std::make_shared<BlurFilter>(10, 10, 1)});
    // At x = 17 the blur left a partial alpha, which the threshold drops to 0. When the threshold
    // runs first, the square stays solid and the blur that follows softens its edge.
    EXPECT_EQ(alphaAt(*blurFirst, 17, 30), 0);
    EXPECT_GT(alphaAt(*thresholdFirst, 17, 30), 0);
}
