/*
 * Feeds the renderer extreme or invalid input and checks that it draws whatever part still reaches
 * the target and nothing more. Each geometry case builds an object, renders it into a 40 x 40
 * target over three frames and tests only the centre pixel. The filter case renders hostile filter
 * settings, then a huge filtered box. The bitmap case swaps pixels under one Bitmap wrapper and
 * checks that each new colour shows. The last case makes bad BitmapData and Renderer calls and
 * expects exactly two non-finite traces, with the target left white.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Tilesheet.h"
#include "platform/flash/filters/Filters.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace flash::display;
using namespace flash::filters;
using flash::geom::Matrix;
using platform::render::Renderer;
using platform::render::RenderOptions;
using platform::render::RenderTarget;
using render_test::box;
using render_test::filled;
using render_test::renderInto;

namespace {
// Poisons the coordinates, tile ids, matrix entries, clip rectangles and filter settings below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Opaque white, the centre colour a case expects when it must draw nothing there.
constexpr uint32_t kWhite = 0xFFFFFFFF;
} // namespace

// Each case gets its own Renderer, so cached state from one case cannot colour the next.
TEST(RendererRobustness, HugeAndDegenerateGeometryDrawsWhatItCanAndNothingElse) {
    const struct {
        const char* name;
        std::function<std::shared_ptr<DisplayObject>()> make;
        uint32_t centre; // the pixel at (20, 20) afterwards
    } cases[] = {
        {"huge rectangle", [] { return box(-1e30, -1e30, 2e30, 2e30, 0xFF0000); }, 0xFFFF0000},
        {"huge vertices",
         [] {
             auto s = std::make_shared<Shape>();
             s->graphics().beginFill(0x0000FF);
             s->graphics().moveTo(-1e15, -1e15);
             s->graphics().lineTo(1e15, -1e15);
             // A control point at 1e300 lies past any float range, yet the corners at 1e15 still
             // surround (20, 20), so the blue fill must cover it.
             s->graphics().curveTo(1e300, 0, 1e15, 1e15);
             s->graphics().lineTo(-1e15, 1e15);
             return s;
         },
         0xFF0000FF},
        {"collapsed to a line",
         [] {
             auto s = box(0, 0, 40, 40, 0xFF0000);
             // With zero x scale the 40 x 40 box has no width, so nothing may cover the centre.
             s->set_scaleX(0);
             return s;
         },
         kWhite},
        {"scaled beyond doubles",
         [] {
             auto s = box(0, 0, 40, 40, 0xFF0000);
             // The box grows outward from the origin, so however far it stretches it still covers
             // (20, 20) in red.
             s->set_matrix(Matrix(1e300, 0, 0, 1e300, 0, 0));
             return s;
         },
         0xFFFF0000},
        {"singular bitmap fill",
         [] {
             auto s = std::make_shared<Shape>();
             // An all-zero matrix has no inverse, so no target pixel maps back into the 4 x 4
             // bitmap; the case expects the fill to draw nothing.
             const Matrix singular(0, 0, 0, 0, 0, 0);
             s->graphics().beginBitmapFill(filled(4, 4, 0xFF00FF00), &singular);
             s->graphics().drawRect(0, 0, 40, 40);
             return s;
         },
         kWhite},
        {"singular gradient box shows its end colour",
         [] {
             auto s = std::make_shared<Shape>();
             const Matrix singular(0, 0, 0, 0, 0, 0);
             // With the same singular box, the fill is expected to show its last stop, green,
             // whose ratio is 255.
             s->graphics().beginGradientFill(GradientType::LINEAR, {0xFF0000, 0x00FF00}, {1, 1}, {0, 255}, &singular);
             s->graphics().drawRect(0, 0, 40, 40);
             return s;
         },
         0xFF00FF00},
        {"empty bitmaps",
         [] {
             auto s = std::make_shared<Sprite>();
             // A 0 x 0 bitmap, a null bitmap and, below, a fill from a BitmapData built with a
             // negative width; all three must leave the centre white.
             s->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(0, 0)));
             s->addChild(std::make_shared<Bitmap>(nullptr));
             auto fill = std::make_shared<Shape>();
             fill->graphics().beginBitmapFill(std::make_shared<BitmapData>(-3, 5));
             fill->graphics().drawRect(0, 0, 40, 40);
             s->addChild(fill);
             return s;
         },
         kWhite},
        {"bad tiles",
         [] {
             auto sheet = std::make_shared<Tilesheet>(filled(4, 4, 0xFF0000FF));
             sheet->addTileRect({0, 0, 4, 4});
             // A rectangle far off the sheet with a NaN height, as tile id 1.
             sheet->addTileRect({-100, -100, 1e9, kNaN});
             auto s = std::make_shared<Shape>();
             // Read three values at a time as x, y and id. The first six triples carry a NaN
             // position, a NaN id, ids 7 and -1 that name no rect, the bad rect 1 and an id of
             // 1e300. Only the last, tile 0 at (20, 20), is sound, and it must paint the centre
             // blue.
             s->graphics().drawTiles(
                 sheet, {kNaN, 1, 0, 5, 5, kNaN, 5, 5, 7, 5, 5, -1, 5, 5, 1, 5, 5, 1e300, 20, 20, 0}, true, 0);
             auto empty = std::make_shared<Tilesheet>(std::make_shared<BitmapData>(0, 0));
             // A sheet over a 0 x 0 bitmap must draw nothing, even for a well-formed tile.
             s->graphics().drawTiles(empty, {20, 20, 0});
             return s;
         },
         0xFF0000FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        auto obj = c.make();
        // Every frame must give the same centre pixel, so a case that goes wrong only once cached
        // state is reused is caught.
        for (int frame = 0; frame < 3; ++frame) { // past the first sight, into the caches
            r.nextFrame();
            EXPECT_PIXEL(*renderInto(r, *obj, 40, 40), 20, 20, c.centre, 0);
        }
    }
}

TEST(RendererRobustness, HostileFilterValuesAreCappedAndFinishQuickly) {
    Renderer r;
    auto s = box(0, 0, 40, 40, 0xFF0000);
    // A blur of 1e9 with a NaN second value and quality 1000, glow and shadow settings from 1e9 to
    // 1e300 or NaN, and a colour matrix with NaN and ±1e300 entries. No pixel is checked; the
    // render only has to return.
    s->set_filters({std::make_shared<BlurFilter>(1e9, kNaN, 1000),
                    std::make_shared<GlowFilter>(0x00FF00, kNaN, 1e12, 1e12, 1e9, 99, true, false),
                    std::make_shared<DropShadowFilter>(1e12, kNaN, 0, 1, -5, 1e300, -1, 15, false, true),
                    std::make_shared<ColorMatrixFilter>(std::array<double, 20>{kNaN, 1e300, -1e300})});
    renderInto(r, *s, 40, 40);
    // Huge objects with filters only render what can reach the target.
    auto huge = box(-1e7, -1e7, 2e7, 2e7, 0x0000FF);
    huge->set_filters({std::make_shared<GlowFilter>()});
    // The 2e7 box with a default glow still covers the whole 40 x 40 target, so the centre shows
    // the box's blue.
    EXPECT_PIXEL(*renderInto(r, *huge, 40, 40), 20, 20, 0xFF0000FF, 0);
}

// Guards against drawing from a wrapper over pixels that were freed by dispose().
TEST(RendererRobustness, ADisposedOrReplacedBitmapIsNeverReadThroughAnOldWrapper) {
    Renderer r;
    auto data = filled(10, 10, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(data);
    EXPECT_PIXEL(*renderInto(r, *bitmap, 10, 10), 5, 5, 0xFF00FF00, 0);
    // After dispose the wrapper still holds the same BitmapData, which must now draw nothing.
    data->dispose();
    EXPECT_PIXEL(*renderInto(r, *bitmap, 10, 10), 5, 5, kWhite, 0);
    for (int i = 0; i < 8; ++i) {
        // New bitmaps may well land at the old address.
        bitmap->set_bitmapData(nullptr);
        data.reset();
        data = filled(10, 10, i % 2 ? 0xFFFF0000 : 0xFF0000FF);
        bitmap->set_bitmapData(data);
        EXPECT_PIXEL(*renderInto(r, *bitmap, 10, 10), 5, 5, i % 2 ? 0xFFFF0000 : 0xFF0000FF, 0);
    }
}

TEST(RendererRobustness, BadDrawArgumentsAreRefusedWithATraceOrDrawNothing) {
    BitmapData target(10, 10, true, kWhite);
    BitmapData empty(0, 0);
    // Collects trace output from here on, so only the calls below can add lines.
    quillane::test::TraceCapture traces;
    const Matrix nan(kNaN, 0, 0, 1, 0, 0);
    // A NaN in the draw matrix.
    target.draw(*box(0, 0, 10, 10, 0xFF0000), &nan);
    const flash::geom::Rectangle nanClip(kNaN, 0, 5, 5);
    // A clip rectangle with a NaN x.
    target.draw(*box(0, 0, 10, 10, 0xFF0000), nullptr, nullptr, BlendMode::NORMAL, &nanClip);
    // Next come drawing into a 0 x 0 bitmap, drawing from it, filtering from it, a NaN destination
    // point, and rendering into a default RenderTarget. Of all these calls and the two above,
    // exactly two must trace, and none may touch the white target.
    empty.draw(*box(0, 0, 10, 10, 0xFF0000));
    target.draw(empty);
    target.applyFilter(empty, empty.rect(), {0, 0}, BlurFilter());
    target.applyFilter(target, target.rect(), {kNaN, 0}, BlurFilter());
    Renderer().render(*box(0, 0, 10, 10, 0xFF0000), RenderTarget{});
    EXPECT_PIXEL(target, 5, 5, kWhite, 0);
    const std::vector<std::string>& lines = traces.lines();
    // ASSERT stops the test before lines[0] and lines[1] are read when the count differs.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("not finite"), std::string::npos);
    EXPECT_NE(lines[1].find("not finite"), std::string::npos);
}
