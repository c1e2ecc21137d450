#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Tilesheet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace flash::display;
using platform::render::Renderer;
using render_test::renderInto;

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Tile 0: red. Tile 1: green top half, blue bottom half. Both 10 x 10 with their centre at (5, 5).
std::shared_ptr<Tilesheet> sheet() {
    auto image = std::make_shared<BitmapData>(20, 10, true, kRed);
    image->fillRect({10, 0, 10, 5}, kGreen);
    image->fillRect({10, 5, 10, 5}, kBlue);
    auto s = std::make_shared<Tilesheet>(image);
    s->addTileRect({0, 0, 10, 10}, {5, 5});
    s->addTileRect({10, 0, 10, 10}, {5, 5});
    return s;
}

struct Probe {
    int x, y;
    uint32_t argb;
};
} // namespace

TEST(DrawTiles, TilesAreCentredScaledTurnedTintedAndFadedPerTile) {
    using T = Tilesheet;
    const struct {
        const char* name;
        int flags;
        std::vector<double> data;
        std::vector<Probe> probes;
        uint32_t background = kWhite;
        bool smooth = false;
    } cases[] = {
        {"centred on its position",
         0,
         {20, 20, 0},
         {{15, 15, kRed}, {24, 24, kRed}, {14, 20, kWhite}, {25, 20, kWhite}}},
        {"scaled about its centre", T::TILE_SCALE, {20, 20, 0, 2}, {{10, 20, kRed}, {29, 29, kRed}, {9, 20, kWhite}}},
        // A quarter turn takes the green top half to the right.
        {"turned about its centre", T::TILE_ROTATION, {20, 20, 1, M_PI / 2}, {{23, 20, kGreen}, {17, 20, kBlue}}},
        {"tinted", T::TILE_RGB, {20, 20, 0, 0.5, 1, 1}, {{20, 20, 0xFF800000}}},
        {"faded", T::TILE_ALPHA, {20, 20, 0, 0.5}, {{20, 20, 0xFFFF8080}}},
        {"every field",
         T::TILE_SCALE | T::TILE_ROTATION | T::TILE_RGB | T::TILE_ALPHA,
         {20, 20, 1, 2, M_PI, 1, 1, 1, 1},
         {{20, 12, kBlue}, {20, 28, kGreen}}},
        {"added", T::TILE_BLEND_ADD, {20, 20, 0}, {{20, 20, 0xFFFF4040}, {5, 5, 0xFF404040}}, 0xFF404040},
        {"smoothed", T::TILE_SCALE, {20, 20, 0, 3.3}, {{33, 20, kRed}, {6, 20, kRed}}, kWhite, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        Shape s;
        s.graphics().drawTiles(sheet(), c.data, c.smooth, c.flags);
        const auto out = renderInto(r, s, 40, 40, c.background);
        for (const auto& p : c.probes) EXPECT_PIXEL(*out, p.x, p.y, p.argb, 2);
    }
}

TEST(DrawTiles, ManyTilesOfOneBatchDrawInOrder) {
    Renderer r;
    Shape s;
    // The second tile (blue half up after a half turn) covers the first where they overlap.
    s.graphics().drawTiles(sheet(), {10, 10, 0, 0, 16, 10, 1, M_PI}, false, Tilesheet::TILE_ROTATION);
    const auto out = renderInto(r, s, 30, 30);
    EXPECT_PIXEL(*out, 7, 10, kRed, 0);
    EXPECT_PIXEL(*out, 13, 7, kBlue, 0);
    EXPECT_PIXEL(*out, 13, 13, kGreen, 0);
}

// Guards against sampling the whole sheet: bilinear filtering at a tile's edge read its neighbour.
TEST(DrawTiles, SmoothedTilesFadeAtTheirEdgesWithoutPickingUpTheNeighbouringTile) {
    Renderer r;
    Shape s;
    s.graphics().drawTiles(sheet(), {20, 20, 0, 3.3}, true, Tilesheet::TILE_SCALE);
    const uint32_t edge = renderInto(r, s, 40, 40)->getPixel32(35, 20); // the right edge, next to tile 1
    EXPECT_EQ((edge >> 16) & 0xFF, 0xFFu);
    EXPECT_LT((edge >> 8) & 0xFF, 0xFFu) << "the edge is faded into the background";
    EXPECT_EQ((edge >> 8) & 0xFF, edge & 0xFF) << "no green from the neighbour";
}
