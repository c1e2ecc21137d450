#include "RenderFixture.h"

#include "platform/render/TileRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using platform::render::IntRect;
using platform::render::TileRasterizer;

namespace {
constexpr int kW = 61, kH = 47; // odd sizes so runs end on every remainder of four

// A 13 x 11 premultiplied tile: a soft glow in one corner, hard coloured blocks and a clear
// column, so sampling its edges, its clear parts and each channel shows.
std::vector<uint32_t> tilePixels() {
    std::vector<uint32_t> px(13 * 11);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            uint32_t p;
            if (x == 6) {
                p = 0; // clear column
            } else if (x < 6) {
                const double r = std::hypot(x - 2.5, y - 5) / 6;
                const auto a = uint32_t(std::max(0.0, 1 - r) * 255);
                p = (a << 24) | ((a * 0xF0 / 255) << 16) | ((a * 0xC0 / 255) << 8) | (a * 0x60 / 255);
            } else {
                const uint32_t blocks[] = {0xFFFF0000, 0x8000807F, 0xC0203040, 0xFF00FF00};
                p = blocks[(y / 6) * 2 + (x - 7) / 3];
            }
            px[size_t(y) * 13 + size_t(x)] = p;
        }
    return px;
}

// A 15 x 15 hard-edged disc with a soft rim, clear in its corners and along its edges: the wide
// steps keep to the art's outline there, so any pixel they wrongly leave out shows.
std::vector<uint32_t> discPixels() {
    std::vector<uint32_t> px(15 * 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const double r = std::hypot(x - 7, y - 7.5);
            const uint32_t a = r < 5 ? 255 : r < 6.2 ? 120 : 0;
            px[size_t(y) * 15 + size_t(x)] = (a << 24) | ((a * 0x30 / 255) << 16) | ((a * 0xE0 / 255) << 8) | a;
        }
    return px;
}

struct Tile {
    std::vector<uint32_t> pixels;
    int w, h;
};

// A target with a varied backdrop (premultiplied, some of it translucent).
std::vector<uint32_t> backdrop() {
    std::vector<uint32_t> px(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = (x * 7 + y * 3) % 2 ? 0xFF : 0x90;
            const uint32_t c = (uint32_t(x * 4) & 0x7F) * a / 255;
            px[size_t(y) * kW + size_t(x)] = (a << 24) | (c << 16) | ((uint32_t(y * 5) % a) << 8) | (a / 2);
        }
    return px;
}

using Steps = TileRasterizer::Steps;

std::vector<uint32_t> drawn(const Tile& tile, Steps steps, const flash::geom::Matrix& m,
                            const TileRasterizer::Factors& k, bool smooth, bool add, const IntRect& clip) {
    TileRasterizer r;
    r.setSteps(steps);
    r.setTile(tile.pixels.data(), tile.w, tile.w, tile.h, false);
    std::vector<uint32_t> px = backdrop();
    r.draw({px.data(), kW, clip}, m, k, smooth, add);
    return px;
}

// The largest difference between two pixels over their four channels.
int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

// Premultiplied pixels never hold a colour channel above their alpha.
bool premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    return ((p >> 16) & 0xFF) <= a && ((p >> 8) & 0xFF) <= a && (p & 0xFF) <= a;
}

// The step widths this processor runs (one pixel at a time always).
std::vector<Steps> stepsHere() {
    std::vector<Steps> all{Steps::One};
    for (const Steps s : render_test::wideStepsHere()) all.push_back(s);
    return all;
}

bool inside(const IntRect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

// Whether a bilinear sample at the pixel's centre may read a tap of the tile.
bool onTile(const Tile& tile, const flash::geom::Matrix& m, int x, int y) {
    const flash::geom::Point p = m.inverted().transformPoint({x + 0.5, y + 0.5});
    return p.x > -0.51 && p.x < tile.w + 0.51 && p.y > -0.51 && p.y < tile.h + 0.51;
}

flash::geom::Matrix placed(double scale, double rotation, double x, double y) {
    flash::geom::Matrix m;
    m.createBox(scale, scale, rotation, x, y);
    return m;
}
} // namespace

// Drawing eight pixels to a step rounds each sample once instead of after each blend, so it may
// differ from one pixel at a time by the stated tolerance per channel, and nowhere else: the same
// sample steps and runs, the same pixels left alone (clear taps, the clip, the short last step of
// a run that rewrites the pixels after it), and premultiplied results. The AVX2 and AVX-512 steps
// draw exactly the same pixels.
TEST(TileRasterizer, EightPixelStepsDrawWhatOnePixelStepsDrawWithinTolerance) {
    const std::vector<Steps> here = stepsHere();
    if (here.size() == 1) GTEST_SKIP() << "this processor has no wide steps";
    const IntRect whole{0, 0, kW, kH};
    const TileRasterizer::Factors opaque, faded{128, 128, 128, 128}, tinted{200, 40, 200, 120}, clear{0, 0, 0, 0},
        blackened{255, 0, 0, 0};
    const struct {
        const char* name;
        flash::geom::Matrix m;
        TileRasterizer::Factors k;
        IntRect clip;
    } cases[] = {
        {"on whole pixels", placed(1, 0, 20, 10), opaque, whole},
        {"scale near 1, off the grid", placed(1.003, 0, 20.37, 10.81), opaque, whole},
        {"scaled up twice", placed(2, 0, 5.5, 3.25), faded, whole},
        {"scaled down", placed(0.37, 0, 30.2, 20.9), tinted, whole},
        {"turned", placed(1.6, 0.7, 30, 4), tinted, whole},
        {"turned and mirrored", flash::geom::Matrix(-1.2, 0.9, 0.8, 1.4, 40.3, 6.6), opaque, whole},
        {"faded to nothing", placed(1.5, 0.3, 20, 10), clear, whole},
        {"colour multipliers of zero", placed(1.5, 0.3, 20, 10), blackened, whole},
        {"over the frame's edges", placed(2.5, 0.2, -6.4, -5.2), tinted, whole},
        {"past the right and bottom edges", placed(2.2, -0.4, 48.6, 36.1), faded, whole},
        {"cut by a clip", placed(3, 0.5, 25, 8), opaque, IntRect{9, 7, 34, 29}},
        {"runs ending just inside the clip", placed(1, 0, 20.5, 10.5), tinted, IntRect{0, 0, 37, kH}},
        // Samples many texels apart, and far off the tile at the ends of each estimated run.
        {"scaled far down and turned", placed(0.09, 0.9, 30.3, 22.6), opaque, whole},
        {"magnified and turned, runs of every length", placed(4.3, 0.37, 12.2, -9.7), tinted, whole},
        {"a thin sliver, one pixel wide", flash::geom::Matrix(0.05, 0, 0, 3.1, 17.4, 2.2), faded, whole},
        // Runs whose bounds along the row stay put, so the art bounds the rows instead.
        {"turned a quarter", placed(1.7, 1.5707963267948966, 40.2, 3.3), tinted, whole},
        {"turned half and clipped", placed(1.4, 3.141592653589793, 44.6, 30.1), opaque, IntRect{11, 12, 50, 40}},
        // Squashed to a sliver of one row: the samples leap 500 texels from row to row.
        {"squashed flat and turned a quarter", flash::geom::Matrix(0, 0.002, 1.5, 0, 30.3, 20.49), opaque, whole},
    };
    const Tile tiles[] = {{tilePixels(), 13, 11}, {discPixels(), 15, 15}};
    for (const auto& c : cases) {
        for (int shape = 0; shape < 4; ++shape) {
            const Tile& tile = tiles[shape / 2];
            const bool add = shape % 2 == 1;
            SCOPED_TRACE(std::string(c.name) + (add ? ", added" : ", laid over") + (tile.w == 15 ? ", a disc" : ""));
            const auto single = drawn(tile, Steps::One, c.m, c.k, true, add, c.clip);
            if (here.size() == 3) {
                EXPECT_EQ(drawn(tile, Steps::Avx512, c.m, c.k, true, add, c.clip),
                          drawn(tile, Steps::Avx2, c.m, c.k, true, add, c.clip))
                    << "AVX-512 and AVX2 steps differ";
            }
            const auto wide = drawn(tile, here.back(), c.m, c.k, true, add, c.clip);
            const auto before = backdrop();
            int changed = 0, worst = 0, reported = 0;
            for (size_t i = 0; i < wide.size(); ++i) {
                const int x = int(i % kW), y = int(i / kW);
                changed += single[i] != before[i];
                const int gap = channelGap(wide[i], single[i]);
                worst = std::max(worst, gap);
                // Off the tile the wide steps leave the target alone, as one pixel at a time does
                // (on it, a nearly clear sample rounded once may still change a pixel by a level).
                const bool strayed = single[i] == before[i] && wide[i] != before[i] && !onTile(tile, c.m, x, y);
                const bool bad = strayed || gap > TileRasterizer::kWideTolerance || !premultiplied(wide[i]) ||
                                 !premultiplied(single[i]) || (!inside(c.clip, x, y) && wide[i] != before[i]);
                if (bad && reported++ < 3)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << std::hex << wide[i] << " vs " << single[i]
                                  << " over " << before[i];
            }
            EXPECT_EQ(reported, 0);
            EXPECT_LE(worst, TileRasterizer::kWideTolerance);
            if (c.k.a != 0) {
                EXPECT_GT(changed, 0) << "the tile was drawn";
            } else {
                EXPECT_EQ(changed, 0) << "a clear tile leaves the target alone";
            }
        }
    }
}

// A tile is drawn wherever its bilinear sample shows and nowhere else, on both paths: the rows and
// runs each draw keeps to (the art's outline, not its rectangle) must not leave out a pixel of it.
TEST(TileRasterizer, EveryPixelWhoseSampleShowsIsDrawn) {
    const Tile disc{discPixels(), 15, 15};
    // The sample's alpha by definition: premultiplied taps around p - 0.5, weighted bilinearly.
    auto sampleAlpha = [&](double u, double v) {
        const double fu = u - 0.5, fv = v - 0.5;
        const int i = int(std::floor(fu)), j = int(std::floor(fv));
        const double wx = fu - i, wy = fv - j;
        auto alpha = [&](int x, int y) {
            return x < 0 || y < 0 || x >= disc.w || y >= disc.h ? 0.0
                                                                : double(disc.pixels[size_t(y * disc.w + x)] >> 24);
        };
        return (alpha(i, j) * (1 - wx) + alpha(i + 1, j) * wx) * (1 - wy) +
               (alpha(i, j + 1) * (1 - wx) + alpha(i + 1, j + 1) * wx) * wy;
    };
    const flash::geom::Matrix placements[] = {placed(2, 0, 5.5, 3.25),
                                              placed(3.3, 0.6, 30, 2),
                                              placed(0.8, -1.1, 20.4, 25.7),
                                              placed(2.7, 2.4, 45.1, 30.2),
                                              placed(1.9, 0.785, 10.5, 12.5),
                                              flash::geom::Matrix(0.4, 1.9, -2.2, 0.3, 35, 4),
                                              placed(2.1, 1.5707963267948966, 40, 6)};
    for (const auto& m : placements) {
        for (const Steps steps : stepsHere()) {
            SCOPED_TRACE(std::string(render_test::nameOf(steps)) + " at " + std::to_string(m.a) + ", " +
                         std::to_string(m.b) + ", " + std::to_string(m.c));
            TileRasterizer r;
            r.setSteps(steps);
            r.setTile(disc.pixels.data(), disc.w, disc.w, disc.h, false);
            std::vector<uint32_t> px(size_t(kW) * kH, 0);
            r.draw({px.data(), kW, {0, 0, kW, kH}}, m, {}, true, true);
            const flash::geom::Matrix inv = m.inverted();
            int missing = 0, stray = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const flash::geom::Point p = inv.transformPoint({x + 0.5, y + 0.5});
                    // The 16.16 steps may move a sample on a texel's edge a hair across it.
                    double nearby = 0;
                    for (const double du : {-0.01, 0.01})
                        for (const double dv : {-0.01, 0.01})
                            nearby = std::max(nearby, sampleAlpha(p.x + du, p.y + dv));
                    const uint32_t got = px[size_t(y) * kW + size_t(x)];
                    missing += sampleAlpha(p.x, p.y) > 2 && got == 0;
                    stray += nearby == 0 && got != 0;
                }
            EXPECT_EQ(missing, 0) << "pixels of the tile left out";
            EXPECT_EQ(stray, 0) << "pixels drawn off the tile";
        }
    }
}

// Matrices from damaged or hostile art may squash a tile to nothing or stretch it without bound:
// every width then draws what one pixel at a time draws (within tolerance) and nothing outside the
// clip, and never reads past the tile.
TEST(TileRasterizer, ExtremeMatricesDrawLikeOnePixelAtATime) {
    const Tile tile{tilePixels(), 13, 11};
    const IntRect clip{3, 2, kW - 4, kH - 3};
    const flash::geom::Matrix extremes[] = {
        flash::geom::Matrix(1, 0, 0, 1e-300, 20, 10),
        flash::geom::Matrix(1e-300, 0, 0, 1, 20, 10),
        flash::geom::Matrix(0, 1e-300, 1e-300, 0, 20, 10),
        flash::geom::Matrix(1e-3, 1e-9, 1e-9, 1e-3, 30, 20),
        flash::geom::Matrix(1e6, 0, 0, 1e6, -5e5, -5e5),
        flash::geom::Matrix(3, 1e5, -1e5, 2, 25, 15),
        flash::geom::Matrix(1, 0, 0, 1, 1e9, -1e9),
        // Its inverse moves 1e300 texels a row and 1e-11 a pixel.
        flash::geom::Matrix(0, -1e-300, 1, 1e-311, 20, 5.3),
    };
    for (const auto& m : extremes)
        for (const Steps steps : stepsHere()) {
            SCOPED_TRACE(std::string(render_test::nameOf(steps)) + " at " + std::to_string(m.a) + ", " +
                         std::to_string(m.b) + ", " + std::to_string(m.c) + ", " + std::to_string(m.d));
            const auto got = drawn(tile, steps, m, {200, 40, 200, 120}, true, true, clip);
            const auto single = drawn(tile, Steps::One, m, {200, 40, 200, 120}, true, true, clip);
            const auto before = backdrop();
            int strayed = 0, apart = 0;
            for (size_t i = 0; i < got.size(); ++i) {
                strayed += !inside(clip, int(i % kW), int(i / kW)) && got[i] != before[i];
                apart += channelGap(got[i], single[i]) > TileRasterizer::kWideTolerance;
            }
            EXPECT_EQ(strayed, 0) << "pixels outside the clip changed";
            EXPECT_EQ(apart, 0) << "pixels apart from one pixel at a time";
        }
}
