#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Tilesheet.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace flash::display;
using platform::render::Renderer;
using render_test::renderInto;

namespace {
using T = Tilesheet;
constexpr uint32_t kBackground = 0xFF304050;

// A 24 x 24 sheet of two 12 x 12 tiles: a soft round glow (the particle case) and a hard-edged
// tile with a different colour in each quadrant (which shows turns, mirrors and edges).
std::shared_ptr<Tilesheet> sheet() {
    auto image = std::make_shared<BitmapData>(24, 12, true, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const double r = std::hypot(x - 5.5, y - 5.5) / 6;
            const auto a = static_cast<uint32_t>(std::max(0.0, 1 - r) * 255);
            image->setPixel32(x, y, (a << 24) | 0xFFC080);
            const uint32_t quadrant[] = {0xFFFF0000, 0xC000FF00, 0xFF0000FF, 0x80FFFF00};
            image->setPixel32(12 + x, y, quadrant[(y / 6) * 2 + x / 6]);
        }
    auto s = std::make_shared<Tilesheet>(image);
    s->addTileRect({0, 0, 12, 12}, {6, 6});
    s->addTileRect({12, 0, 12, 12}, {6, 6});
    return s;
}

struct Difference {
    int interior = 0; // largest channel difference away from the drawing's outline
    int edge = 0;     // largest channel difference within two pixels of the outline
};

// Compares two renderings of the same tiles over `background`; the outline is where the
// reference shows background within two pixels.
Difference compare(const BitmapData& direct, const BitmapData& reference, uint32_t background) {
    Difference d;
    const int w = reference.width(), h = reference.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = direct.getPixel32(x, y), q = reference.getPixel32(x, y);
            int worst = 0;
            for (int s = 0; s < 32; s += 8)
                worst = std::max(worst, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
            bool nearOutline = false;
            for (int j = std::max(0, y - 2); j <= std::min(h - 1, y + 2); ++j)
                for (int i = std::max(0, x - 2); i <= std::min(w - 1, x + 2); ++i)
                    nearOutline = nearOutline || reference.getPixel32(i, j) == background;
            int& slot = nearOutline ? d.edge : d.interior;
            slot = std::max(slot, worst);
        }
    return d;
}
} // namespace

// The direct tile path must draw what one compositor call per tile draws: exactly where tiles sit
// on whole pixels, and within rounding elsewhere. Along the outline of a tile that is scaled,
// turned or off the pixel grid both give an antialiased edge, but the general path also cuts the
// bilinear fade with the tile's outline, so the edge pixels differ more.
TEST(DirectTiles, DrawWhatOneCompositorCallPerTileDraws) {
    const struct {
        const char* name;
        int flags;
        std::vector<double> data;
        bool smooth;
        double alpha = 1;      // of the shape
        bool inLayer = false;  // drawn into a layer (a filter on the parent) instead of the target
        int tolerance = 0;     // largest channel difference allowed
        int edgeTolerance = 0; // the same along the outline of scaled, turned or shifted tiles
    } cases[] = {
        // Tiles in different cases sit apart (or overlap on whole pixels), so every tile's outline
        // borders the background.
        {"on whole pixels", 0, {10, 10, 1, 30, 14, 0, 17, 30, 1}, false},
        {"on whole pixels, smoothed", 0, {10, 10, 1, 30, 14, 0}, true},
        {"faded", T::TILE_ALPHA, {10, 10, 1, 0.5, 30, 14, 0, 0.25, 20, 12, 1, 0.75}, false},
        {"faded and added", T::TILE_ALPHA | T::TILE_BLEND_ADD, {10, 10, 0, 0.5, 14, 12, 0, 0.8, 30, 30, 1, 0.6}, false},
        {"tinted",
         T::TILE_RGB | T::TILE_ALPHA,
         {10, 10, 1, 1, 0.5, 0.25, 0.8, 30, 20, 0, 0.2, 0.9, 1, 1},
         false,
         1,
         false,
         2},
        {"tinted and added",
         T::TILE_RGB | T::TILE_ALPHA | T::TILE_BLEND_ADD,
         {10, 10, 0, 1, 0.5, 0.25, 0.8, 13, 12, 0, 0.2, 0.9, 1, 1},
         true,
         1,
         false,
         2},
        {"under a faded shape", T::TILE_ALPHA, {10, 10, 1, 0.5, 30, 14, 0, 1}, false, 0.6, false, 1},
        {"inside a layer", T::TILE_ALPHA, {10, 10, 1, 0.5, 30, 14, 0, 1}, false, 1, true},
        {"moved by part of a pixel", 0, {10.4, 10.7, 1, 40.5, 14.25, 0}, true, 1, false, 2, 64},
        {"scaled", T::TILE_SCALE, {18, 18, 1, 2.5, 52, 22, 0, 1.7}, true, 1, false, 2, 64},
        {"scaled, nearest pixels", T::TILE_SCALE, {18, 18, 1, 2.5, 52, 22, 1, 0.5}, false},
        {"turned and mirrored",
         T::TILE_SCALE | T::TILE_ROTATION,
         {16, 18, 1, -1.5, 0.6, 50, 24, 0, 2, -2.2},
         true,
         1,
         false,
         2,
         64},
        {"over the frame's edges, scaled and turned",
         T::TILE_SCALE | T::TILE_ROTATION | T::TILE_ALPHA,
         {-2, 3, 0, 1.4, 0.5, 0.8, 70, 45, 1, 2.2, -0.7, 1},
         true,
         1,
         false,
         2,
         64},
        {"faded to nothing beside a drawn tile",
         T::TILE_SCALE | T::TILE_ALPHA | T::TILE_BLEND_ADD,
         {20, 20, 0, 1.01, 0, 44, 20, 0, 0.99, 0.5},
         true,
         1,
         false,
         2,
         64},
        {"every field",
         T::TILE_SCALE | T::TILE_ROTATION | T::TILE_RGB | T::TILE_ALPHA | T::TILE_BLEND_ADD,
         {16, 18, 0, 1.8, 0.3, 1, 0.6, 0.2, 0.7, 50, 24, 1, 1.2, 2.5, 0.4, 1, 1, 0.9},
         true,
         1,
         false,
         2,
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = std::make_shared<Shape>();
        shape->graphics().drawTiles(sheet(), c.data, c.smooth, c.flags);
        shape->set_alpha(c.alpha);
        Sprite root;
        root.addChild(shape);
        if (c.inLayer) {
            // A filter that draws nothing outside the shape still puts it on a layer of its own.
            root.set_filters({std::make_shared<flash::filters::GlowFilter>(0xFFFFFF, 0, 2, 2)});
            root.set_x(3);
            root.set_y(2);
        }
        Renderer direct, reference;
        reference.setDirectPaths(false);
        const auto a = renderInto(direct, root, 72, 48, kBackground);
        const auto b = renderInto(reference, root, 72, 48, kBackground);
        EXPECT_GT(direct.stats().directTiles, 0u) << "the direct path was taken";
        EXPECT_EQ(direct.stats().compositedTiles, 0u);
        EXPECT_GT(reference.stats().compositedTiles, 0u);
        const Difference d = compare(*a, *b, kBackground);
        EXPECT_LE(d.interior, c.tolerance);
        EXPECT_LE(d.edge, std::max(c.tolerance, c.edgeTolerance));
    }
}

// Guards against a stale tinted copy: a tile whose colour needs a copy of its pixels (here an
// offset on the shape) must show the tile's new tint, and the sheet's new pixels, at once.
TEST(DirectTiles, TintedCopiesFollowTheTintAndTheSheet) {
    auto image = std::make_shared<BitmapData>(10, 10, true, 0xFFFF0000);
    auto tiles = std::make_shared<Tilesheet>(image);
    tiles->addTileRect({0, 0, 10, 10}, {5, 5});
    Shape shape;
    shape.set_colorTransform(flash::geom::ColorTransform(1, 1, 1, 1, 40, 0, 0, 0));
    auto draw = [&](double r, double g) {
        shape.graphics().clear();
        shape.graphics().drawTiles(tiles, {10, 10, 0, r, g, 1}, false, T::TILE_RGB);
    };
    Renderer renderer;
    draw(0.5, 1);
    EXPECT_PIXEL(*renderInto(renderer, shape, 20, 20), 10, 10, 0xFFA80000, 1);
    const uint64_t copies = renderer.stats().colorCopies;
    EXPECT_PIXEL(*renderInto(renderer, shape, 20, 20), 10, 10, 0xFFA80000, 1);
    EXPECT_EQ(renderer.stats().colorCopies, copies) << "an unchanged tint reuses its copy";
    EXPECT_GT(renderer.stats().colorCopyHits, 0u);

    draw(1, 0.5);
    image->fillRect(image->rect(), 0xFF00FF00);
    EXPECT_PIXEL(*renderInto(renderer, shape, 20, 20), 10, 10, 0xFF288000, 1);
    draw(0.5, 1);
    EXPECT_PIXEL(*renderInto(renderer, shape, 20, 20), 10, 10, 0xFF28FF00, 1) << "the first tint on the new pixels";
    EXPECT_EQ(renderer.stats().directTiles, 0u);
}

// Guards against a slow path taken every frame: a colour fade ends a rounding error past its
// last colour (a multiplier of 1 + 1e-14 or -1e-14), which must still draw directly and look as
// the compositor draws it.
TEST(DirectTiles, TintsARoundingErrorOutsideZeroToOneStayDirect) {
    const std::vector<std::vector<double>> tints = {
        {1 + 1e-14, -1e-14, 0.5}, {-1e-15, 1, 1 + 4e-12}, {0.25, 1 + 1e-10, -0.0}};
    for (const auto& t : tints) {
        SCOPED_TRACE(::testing::Message() << t[0] << ", " << t[1] << ", " << t[2]);
        auto shape = std::make_shared<Shape>();
        shape->graphics().drawTiles(sheet(), {10, 10, 1, t[0], t[1], t[2], 0.8, 30, 14, 0, t[0], t[1], t[2], 1}, true,
                                    T::TILE_RGB | T::TILE_ALPHA | T::TILE_BLEND_ADD);
        Sprite root;
        root.addChild(shape);
        Renderer direct, reference;
        reference.setDirectPaths(false);
        const auto a = renderInto(direct, root, 48, 24, kBackground);
        const auto b = renderInto(reference, root, 48, 24, kBackground);
        EXPECT_EQ(direct.stats().directTiles, 2u);
        EXPECT_EQ(direct.stats().compositedTiles, 0u);
        EXPECT_LE(compare(*a, *b, kBackground).interior, 1);
    }
}

// Guards against stale tile pixels: the pixels a tile is drawn from are kept from frame to frame,
// and must follow every change of the sheet's bitmap (and a sheet on another bitmap).
TEST(DirectTiles, KeptTilePixelsFollowTheSheet) {
    auto image = std::make_shared<BitmapData>(8, 8, true, 0xFFFF0000);
    auto tiles = std::make_shared<Tilesheet>(image);
    tiles->addTileRect({0, 0, 4, 8}, {2, 4});
    tiles->addTileRect({4, 0, 4, 8}, {2, 4});
    Shape shape;
    shape.graphics().drawTiles(tiles, {5, 5, 0, 15, 5, 1}, false, 0);
    Renderer renderer;
    const struct {
        const char* name;
        std::function<void()> change;
        uint32_t left, right;
    } steps[] = {
        {"as made", [] {}, 0xFFFF0000, 0xFFFF0000},
        {"unchanged, drawn again", [] {}, 0xFFFF0000, 0xFFFF0000},
        {"the whole sheet refilled", [&] { image->fillRect(image->rect(), 0xFF00FF00); }, 0xFF00FF00, 0xFF00FF00},
        {"one pixel of the second tile", [&] { image->setPixel32(6, 3, 0xFF0000FF); }, 0xFF00FF00, 0xFF0000FF},
        {"a sheet on a new bitmap",
         [&] {
             auto other = std::make_shared<BitmapData>(8, 8, true, 0xFFFFFF00);
             auto sheet = std::make_shared<Tilesheet>(other);
             sheet->addTileRect({0, 0, 4, 8}, {2, 4});
             sheet->addTileRect({4, 0, 4, 8}, {2, 4});
             shape.graphics().clear();
             shape.graphics().drawTiles(sheet, {5, 5, 0, 15, 5, 1}, false, 0);
         },
         0xFFFFFF00, 0xFFFFFF00},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        renderer.nextFrame();
        const auto out = renderInto(renderer, shape, 20, 10, kBackground);
        EXPECT_PIXEL(*out, 4, 4, s.left, 0);
        EXPECT_PIXEL(*out, 15, 4, s.right, 0);
    }
    EXPECT_GT(renderer.stats().directTiles, 0u);
}
