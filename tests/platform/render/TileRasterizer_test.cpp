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

std::vector<uint32_t> drawn(bool wide, const flash::geom::Matrix& m, const TileRasterizer::Factors& k, bool smooth,
                            bool add, const IntRect& clip) {
    const std::vector<uint32_t> tile = tilePixels();
    TileRasterizer r;
    r.setWideSteps(wide);
    r.setTile(tile.data(), 13, 13, 11, false);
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

bool inside(const IntRect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

// Whether a bilinear sample at the pixel's centre may read a tap of the 13 x 11 tile.
bool onTile(const flash::geom::Matrix& m, int x, int y) {
    const flash::geom::Point p = m.inverted().transformPoint({x + 0.5, y + 0.5});
    return p.x > -0.51 && p.x < 13.51 && p.y > -0.51 && p.y < 11.51;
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
// a run that rewrites the pixels after it), and premultiplied results.
TEST(TileRasterizer, EightPixelStepsDrawWhatOnePixelStepsDrawWithinTolerance) {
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
    };
    for (const auto& c : cases) {
        for (const bool add : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (add ? ", added" : ", laid over"));
            const auto wide = drawn(true, c.m, c.k, true, add, c.clip);
            const auto single = drawn(false, c.m, c.k, true, add, c.clip);
            const auto before = backdrop();
            int changed = 0, worst = 0, reported = 0;
            for (size_t i = 0; i < wide.size(); ++i) {
                const int x = int(i % kW), y = int(i / kW);
                changed += single[i] != before[i];
                const int gap = channelGap(wide[i], single[i]);
                worst = std::max(worst, gap);
                // Off the tile the wide steps leave the target alone, as one pixel at a time does
                // (on it, a nearly clear sample rounded once may still change a pixel by a level).
                const bool strayed = single[i] == before[i] && wide[i] != before[i] && !onTile(c.m, x, y);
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
