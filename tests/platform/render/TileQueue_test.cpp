#include "platform/render/ParallelBands.h"
#include "platform/render/TileQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using platform::render::IntRect;
using platform::render::ParallelBands;
using platform::render::TileQueue;
using platform::render::TileRasterizer;

namespace {
constexpr int kW = 517, kH = 389; // large enough for the threads to take a batch

// A 24 x 20 soft glow with a hard-edged block in one corner (edges and clear parts show).
std::vector<uint32_t> tilePixels() {
    std::vector<uint32_t> px(24 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            const double r = std::hypot(x - 11.5, y - 9.5) / 11;
            const auto a = uint32_t(std::max(0.0, 1 - r) * 255);
            px[size_t(y) * 24 + size_t(x)] =
                x > 18 && y > 15 ? 0xFF2060A0u : (a << 24) | ((a * 0xE0 / 255) << 16) | (a / 2);
        }
    return px;
}

std::vector<uint32_t> backdrop() {
    std::vector<uint32_t> px(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[size_t(y) * kW + size_t(x)] = 0xFF000000u | uint32_t(x * 131 + y * 71) % 0xFFFFFF;
    return px;
}

struct Tile {
    flash::geom::Matrix m;
    TileRasterizer::Factors k;
};

// Tiles spread over the target and past its edges, scaled, turned and tinted, many overlapping.
std::vector<Tile> scatter(int count) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Tile> tiles;
    for (int i = 0; i < count; ++i) {
        Tile t;
        t.m.createBox(0.4 + 3 * u(rng), 0.4 + 3 * u(rng), 6.3 * u(rng), -40 + (kW + 80) * u(rng),
                      -40 + (kH + 80) * u(rng));
        t.k.a = uint32_t(255 * u(rng));
        t.k.r = t.k.a * uint32_t(256 * u(rng)) / 256;
        t.k.g = t.k.a;
        t.k.b = t.k.a / 2;
        tiles.push_back(t);
    }
    return tiles;
}

std::vector<uint32_t> drawnThroughQueue(int workers, const std::vector<IntRect>& clips, bool add) {
    const std::vector<uint32_t> pixels = tilePixels();
    TileRasterizer raster;
    raster.setTile(pixels.data(), 24, 24, 20, false);
    std::vector<uint32_t> px = backdrop();
    TileQueue queue;
    queue.setWorkers(workers);
    for (int frame = 0; frame < 3; ++frame) { // the threads stay and take the next batches too
        for (const Tile& t : scatter(400)) queue.add(raster, t.m, t.k, true, add);
        queue.flush(px.data(), kW, clips);
        EXPECT_TRUE(queue.empty());
    }
    return px;
}
} // namespace

// A batch cut into bands of rows on several threads draws exactly what one thread draws, tile by
// tile in order, inside every clip and nowhere else.
TEST(TileQueue, BandsOnSeveralThreadsDrawExactlyWhatOneThreadDraws) {
    const struct {
        const char* name;
        std::vector<IntRect> clips;
        bool add;
    } cases[] = {
        {"whole target, over", {{0, 0, kW, kH}}, false},
        {"whole target, added", {{0, 0, kW, kH}}, true},
        {"two clips with a gap between", {{0, 0, kW, 150}, {40, 161, 300, kH}}, false},
        {"a clip beside another", {{0, 20, 200, 300}, {200, 0, kW, 250}}, true},
    };
    const std::vector<uint32_t> pixels = tilePixels();
    TileRasterizer raster;
    raster.setTile(pixels.data(), 24, 24, 20, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference: each tile drawn whole, clip by clip, three times over.
        std::vector<uint32_t> expected = backdrop();
        for (int frame = 0; frame < 3; ++frame)
            for (const Tile& t : scatter(400))
                for (const IntRect& clip : c.clips) raster.draw({expected.data(), kW, clip}, t.m, t.k, true, c.add);
        EXPECT_EQ(drawnThroughQueue(0, c.clips, c.add), expected);
        EXPECT_EQ(drawnThroughQueue(3, c.clips, c.add), expected);
    }
}

// Every piece of every job runs once, whether the workers keep up or arrive late, and the caller
// sees all their writes when run returns.
TEST(ParallelBands, EveryPieceRunsOnceAndIsDoneWhenRunReturns) {
    for (int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        ParallelBands bands(workers);
        EXPECT_EQ(bands.workers(), workers);
        for (int job = 0; job < 300; ++job) {
            const int count = job % 37; // includes no pieces and a single piece
            std::vector<int> runs(size_t(count), 0);
            bands.run(count, [&](int i) {
                if (i % 5 == 0) std::this_thread::yield(); // uneven pieces
                ++runs[size_t(i)];
            });
            for (int i = 0; i < count; ++i) ASSERT_EQ(runs[size_t(i)], 1) << "job " << job << " piece " << i;
        }
    }
}

TEST(ParallelBands, TheCallerDoesEveryPieceWhenThereAreNoWorkers) {
    ParallelBands bands(0);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    bands.run(20, [&](int) {
        if (std::this_thread::get_id() != caller) ++elsewhere;
    });
    EXPECT_EQ(elsewhere.load(), 0);
}
