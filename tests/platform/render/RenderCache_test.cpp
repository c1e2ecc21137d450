#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

using namespace flash::display;
using platform::render::Renderer;
using platform::render::RenderStats;
using render_test::box;
using render_test::filled;
using render_test::renderInto;

namespace {
// A diamond: not a rectangle, so it is drawn from the shape raster cache once it holds still.
void diamond(Graphics& g, uint32_t rgb) {
    g.clear();
    g.beginFill(rgb);
    g.moveTo(10, 0);
    g.lineTo(20, 10);
    g.lineTo(10, 20);
    g.lineTo(0, 10);
    g.endFill();
}

bool samePixels(const BitmapData& a, const BitmapData& b) { return a.getPixels(a.rect()) == b.getPixels(b.rect()); }

// Renders one frame of root and returns it.
std::shared_ptr<BitmapData> frame(Renderer& r, const DisplayObject& root) {
    r.nextFrame();
    return renderInto(r, root, 60, 40);
}
} // namespace

TEST(RenderCache, AShapeHeldStillIsRasterisedOnceAndMovingItOnlyPlacesTheRasterAnew) {
    Renderer r;
    Shape s;
    diamond(s.graphics(), 0xFF0000);
    frame(r, s);                     // first sight: drawn from its paths
    const auto cached = frame(r, s); // held still: rasterised
    EXPECT_EQ(r.stats().shapeRasterizations, 1u);
    s.set_x(17);
    s.set_y(9);
    const auto moved = frame(r, s);
    EXPECT_EQ(r.stats().shapeRasterizations, 1u);
    EXPECT_EQ(r.stats().shapeCacheHits, 1u);

    // Pixel for pixel what a fresh renderer draws from the paths, before and after the move.
    Renderer fresh;
    EXPECT_TRUE(samePixels(*moved, *renderInto(fresh, s, 60, 40)));
    s.set_x(0);
    s.set_y(0);
    EXPECT_TRUE(samePixels(*cached, *renderInto(fresh, s, 60, 40)));
}

TEST(RenderCache, ChangingAFillOrTheBitmapItPaintsWithShowsAtOnce) {
    Renderer r;
    Shape s;
    diamond(s.graphics(), 0xFF0000);
    frame(r, s);
    frame(r, s);
    diamond(s.graphics(), 0x0000FF);
    EXPECT_PIXEL(*frame(r, s), 10, 10, 0xFF0000FF, 0);
    frame(r, s);
    EXPECT_PIXEL(*frame(r, s), 10, 10, 0xFF0000FF, 0);

    // A bitmap fill whose pixels change under the same drawing.
    auto pixels = filled(4, 4, 0xFF00FF00);
    Shape painted;
    painted.graphics().beginBitmapFill(pixels);
    painted.graphics().moveTo(10, 0);
    painted.graphics().lineTo(20, 10);
    painted.graphics().lineTo(10, 20);
    painted.graphics().lineTo(0, 10);
    frame(r, painted);
    EXPECT_PIXEL(*frame(r, painted), 10, 10, 0xFF00FF00, 0);
    pixels->fillRect(pixels->rect(), 0xFFFFFF00);
    EXPECT_PIXEL(*frame(r, painted), 10, 10, 0xFFFFFF00, 0);

    // A bitmap shown directly: its wrapper is told the pixels changed.
    auto shown = filled(8, 8, 0xFF00FF00);
    Bitmap bitmap(shown);
    frame(r, bitmap);
    shown->setPixel32(2, 2, 0xFF0000FF);
    EXPECT_PIXEL(*frame(r, bitmap), 2, 2, 0xFF0000FF, 0);
}

TEST(RenderCache, CountersTellWhatEachFrameReusedAndWhatItMadeAnew) {
    Renderer r;
    Sprite root;
    auto shape = std::make_shared<Shape>();
    diamond(shape->graphics(), 0xFF0000);
    root.addChild(shape);
    auto tinted = std::make_shared<Bitmap>(filled(8, 8, 0xFF808080));
    tinted->set_colorTransform(flash::geom::ColorTransform(1, 0.5, 0.5, 1));
    tinted->set_x(30);
    root.addChild(tinted);

    auto expectCounts = [&](uint64_t misses, uint64_t rasters, uint64_t placed, uint64_t copies, uint64_t copyHits,
                            uint64_t wraps) {
        const RenderStats& s = r.stats();
        EXPECT_EQ(s.shapeCacheMisses, misses);
        EXPECT_EQ(s.shapeRasterizations, rasters);
        EXPECT_EQ(s.shapeCacheHits, placed);
        EXPECT_EQ(s.colorCopies, copies);
        EXPECT_EQ(s.colorCopyHits, copyHits);
        EXPECT_EQ(s.bitmapWraps, wraps);
    };
    frame(r, root); // first sight: the shape from its paths, the tinted copy made
    expectCounts(1, 0, 0, 1, 0, 1);
    frame(r, root); // held still: rasterised, the copy reused
    expectCounts(2, 1, 0, 1, 1, 1);
    frame(r, root); // warm: everything reused
    expectCounts(2, 1, 1, 1, 2, 1);
    r.clearCaches(); // as a new scene starts: all of it made again
    frame(r, root);
    expectCounts(3, 1, 1, 2, 2, 2);
}

TEST(RenderCache, FilterOutputIsReusedUntilTheObjectItsChildrenOrItsFiltersChange) {
    Renderer r;
    Sprite s;
    auto child = box(10, 10, 10, 10, 0x000000);
    s.addChild(child);
    s.set_filters({std::make_shared<flash::filters::GlowFilter>(0xFF0000, 1, 6, 6, 2)});
    const auto first = frame(r, s);
    EXPECT_EQ(r.stats().filterRenders, 1u);

    s.set_x(20); // moved: reused, placed anew
    const auto moved = frame(r, s);
    EXPECT_EQ(r.stats().filterRenders, 1u);
    EXPECT_EQ(moved->getPixel32(28, 15), first->getPixel32(8, 15));
    EXPECT_NE(moved->getPixel32(28, 15), first->getPixel32(28, 15));

    s.set_alpha(0.5); // alpha is applied to the cached output
    EXPECT_PIXEL(*frame(r, s), 35, 15, 0xFF808080, 1);
    EXPECT_EQ(r.stats().filterRenders, 1u);

    s.set_filters({std::make_shared<flash::filters::GlowFilter>(0x0000FF, 1, 6, 6, 2)});
    const uint32_t blueGlow = frame(r, s)->getPixel32(28, 15);
    EXPECT_EQ(r.stats().filterRenders, 2u);
    EXPECT_GT(blueGlow & 0xFF, (blueGlow >> 16) & 0xFF);

    child->set_x(15); // a child moved inside: the output is made again
    frame(r, s);
    EXPECT_EQ(r.stats().filterRenders, 3u);
    EXPECT_EQ(r.stats().filterCacheHits, 2u);
}

TEST(RenderCache, AScaleChangeIsResampledWhileItAnimatesAndRasterisedAgainOnceItSettles) {
    Renderer r;
    Shape s;
    diamond(s.graphics(), 0xFF0000);
    frame(r, s);
    frame(r, s);
    const RenderStats before = r.stats();
    s.set_scaleX(1.03);
    frame(r, s); // still moving: the old raster, resampled
    EXPECT_EQ(r.stats().shapeResampledHits, before.shapeResampledHits + 1);
    EXPECT_EQ(r.stats().shapeRasterizations, before.shapeRasterizations);
    frame(r, s); // held at the new scale: rasterised again for sharp pixels
    EXPECT_EQ(r.stats().shapeRasterizations, before.shapeRasterizations + 1);
    s.set_scaleX(3); // a big jump is never resampled
    frame(r, s);
    EXPECT_EQ(r.stats().shapeResampledHits, before.shapeResampledHits + 1);
}

TEST(RenderCache, EntriesOfObjectsNoLongerDrawnAgeOutAndTheBudgetBoundsTheCache) {
    Renderer r;
    {
        Sprite parent;
        for (int i = 0; i < 4; ++i) {
            auto s = std::make_shared<Shape>();
            diamond(s->graphics(), 0x00FF00);
            s->set_x(i * 12);
            parent.addChild(s);
        }
        frame(r, parent);
        frame(r, parent);
        EXPECT_GT(r.cacheBytes(), 0u);
    }
    for (uint64_t i = 0; i <= Renderer::kMaxUnusedFrames; ++i) r.nextFrame();
    EXPECT_EQ(r.cacheBytes(), 0u);

    r.setCacheBudget(4096);
    Sprite many;
    for (int i = 0; i < 20; ++i) {
        auto s = std::make_shared<Shape>();
        diamond(s->graphics(), 0x00FF00);
        many.addChild(s);
    }
    frame(r, many);
    frame(r, many);
    EXPECT_LE(r.cacheBytes(), 4096u);
}

// Guards against resampling a scaled bitmap every frame (rolling fog: a band of art shown at twice
// its size and moved a little each frame) where a raster made once can be placed.
TEST(RenderCache, ARectangleShowingAScaledBitmapIsRasterisedOnceAndThenOnlyPlaced) {
    auto art = std::make_shared<BitmapData>(8, 4, true, 0x80FF8000);
    art->fillRect({4, 0, 4, 4}, 0xFF0040FF);
    Shape s;
    const flash::geom::Matrix twice(2, 0, 0, 2, 0, 0);
    s.graphics().beginBitmapFill(art, &twice, false, true);
    s.graphics().drawRect(0, 0, 16, 8);
    s.set_x(5);
    s.set_y(3);
    Renderer r;
    const auto drawn = frame(r, s); // first sight: drawn from its fill
    frame(r, s);                    // held still: rasterised
    for (int i = 1; i <= 3; ++i) {
        s.set_x(5 + i * 0.6);
        frame(r, s);
    }
    EXPECT_EQ(r.stats().shapeRasterizations, 1u);
    EXPECT_EQ(r.stats().shapeCacheHits, 3u);
    EXPECT_EQ(r.stats().directShapeDraws, 1u);
    // Back on the pixel it was drawn at: the placed raster is the drawn fill, pixel for pixel.
    s.set_x(5);
    EXPECT_TRUE(samePixels(*frame(r, s), *drawn));
    // Moved by part of a pixel, it lands on the nearest whole one.
    s.set_x(7.4);
    EXPECT_PIXEL(*frame(r, s), 7, 5, 0xFFFFBF7F, 1); // half-transparent orange over white
    EXPECT_PIXEL(*frame(r, s), 22, 5, 0xFF0040FF, 0);
    EXPECT_PIXEL(*frame(r, s), 6, 5, 0xFFFFFFFF, 0);
}

// Copies of one drawing (as timeline shapes of one definition are) at one scale read one raster; a
// copy that changes gets its own and leaves the others' pixels alone.
TEST(RenderCache, CopiesOfOneDrawingShareOneRasterUntilOneOfThemChanges) {
    Renderer r;
    Sprite root;
    auto first = std::make_shared<Shape>(), second = std::make_shared<Shape>();
    diamond(first->graphics(), 0xFF0000);
    second->graphics().copyFrom(first->graphics());
    second->set_x(30);
    second->set_y(5);
    root.addChild(first);
    root.addChild(second);
    frame(r, root);
    frame(r, root);
    EXPECT_EQ(r.stats().shapeRasterizations, 1u);
    EXPECT_EQ(r.stats().shapeRasterShares, 1u);
    const auto shared = frame(r, root);
    Renderer fresh;
    EXPECT_TRUE(samePixels(*shared, *renderInto(fresh, root, 60, 40)));

    diamond(second->graphics(), 0x0000FF);
    frame(r, root);
    const auto changed = frame(r, root);
    EXPECT_EQ(r.stats().shapeRasterizations, 2u);
    EXPECT_PIXEL(*changed, 10, 10, 0xFFFF0000, 0);
    EXPECT_PIXEL(*changed, 40, 15, 0xFF0000FF, 0);
}
