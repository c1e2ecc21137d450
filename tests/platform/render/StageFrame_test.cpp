/*
 * Renders a full stage scene through Renderer::renderStage and checks it at design resolution.
 * buildScene puts every kind of content under one root scaled by two: a rotated gradient, a
 * repeated bitmap fill, filtered shapes, an even-odd hole, translucent and tinted objects, and
 * additive tiles. The test renders three times into a frame sized by Renderer::frameSize and
 * samples known pixels. It checks that shapes were served from cache and that filters rendered
 * just twice, then writes the frame as a PNG with cairo for a person to inspect.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/display/Tilesheet.h"
#include "platform/flash/filters/Filters.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace flash::display;
using flash::geom::ColorTransform;
using flash::geom::Matrix;
using platform::render::FrameSize;
using platform::render::Renderer;
using platform::render::RenderTarget;
using render_test::box;

namespace {
// A small scene with every kind of content, laid out for a 1363 x 768 design on a window twice that tall.
void buildScene(Stage& stage) {
    const double k = 2; // window pixels per design pixel
    auto root = std::make_shared<Sprite>();
    // Scales all content by k so it fills the window; the frame then samples it back at one frame
    // pixel per design pixel, as the test expects.
    root->set_scaleX(k);
    root->set_scaleY(k);
    stage.addChild(root);

    auto sky = std::make_shared<Shape>();
    Matrix box;
    // A quarter turn makes the linear gradient run top to bottom, centred on the middle of the
    // 1363 x 768 rectangle.
    box.createBox(1363 / 1638.4, 768 / 1638.4, M_PI / 2, 1363 / 2.0, 768 / 2.0);
    sky->graphics().beginGradientFill(GradientType::LINEAR, {0x203060, 0xD08040}, {1, 1}, {0, 255}, &box);
    sky->graphics().drawRect(0, 0, 1363, 768);
    root->addChild(sky);

    // Opaque dark green, with the light colour wherever x + y is odd.
    auto checker = std::make_shared<BitmapData>(8, 8, false, 0xFF2E7D32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2) checker->setPixel32(x, y, 0xFFA5D6A7);
    auto ground = std::make_shared<Shape>();
    // Scaled by six and repeated. Frame pixel (2, 566) reads texel (0.33, 94.33), cell (0, 94),
    // whose sum is even, so dark; pixel (8, 566) reads cell (1, 94), odd, so light.
    const Matrix tile(6, 0, 0, 6, 0, 0);
    ground->graphics().beginBitmapFill(checker, &tile, true, false);
    ground->graphics().drawRect(0, 560, 1363, 208);
    root->addChild(ground);

    auto sun = std::make_shared<Shape>();
    sun->graphics().beginFill(0xFFE082);
    // Centred on the shape's origin, so the sun's middle lands at (1100, 160), where it is
    // sampled.
    sun->graphics().drawCircle(0, 0, 70);
    sun->set_x(1100);
    sun->set_y(160);
    sun->set_filters({std::make_shared<flash::filters::GlowFilter>(0xFFB300, 0.8, 40, 40, 2, 2)});
    root->addChild(sun);

    auto house = std::make_shared<Sprite>();
    house->addChild(::render_test::box(0, 0, 300, 200, 0x8D6E63));
    auto roof = std::make_shared<Shape>();
    roof->graphics().beginFill(0x5D4037);
    roof->graphics().moveTo(-30, 0);
    // One quadratic curve from (-30, 0) over the control point (150, -200) to (330, 0); endFill
    // closes it back to the start.
    roof->graphics().curveTo(150, -200, 330, 0);
    roof->graphics().endFill();
    house->addChild(roof);
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0xFFF59D);
    window->graphics().drawRect(110, 60, 80, 80);
    window->graphics().drawRect(140, 90, 20, 20); // an even-odd hole
    house->addChild(window);
    house->set_x(300);
    house->set_y(360);
    house->set_filters({std::make_shared<flash::filters::DropShadowFilter>(12, 45, 0x000000, 0.5, 10, 10)});
    root->addChild(house);

    for (int i = 0; i < 2; ++i) {
        auto cloud = std::make_shared<Shape>();
        cloud->graphics().beginFill(0xFFFFFF, 0.85);
        cloud->graphics().drawEllipse(0, 0, 180, 50);
        cloud->graphics().drawEllipse(40, -25, 90, 50); // one fill: even-odd leaves the overlap open
        cloud->set_x(120 + 500 * i);
        cloud->set_y(90 + 40 * i);
        root->addChild(cloud);
    }

    auto ghost = ::render_test::box(0, 0, 160, 120, 0x90CAF9);
    ghost->set_x(750);
    ghost->set_y(400);
    ghost->set_alpha(0.5);
    root->addChild(ghost);
    auto tinted = std::make_shared<Bitmap>(checker);
    tinted->set_scaleX(12);
    tinted->set_scaleY(12);
    tinted->set_x(960);
    tinted->set_y(420);
    // Keeps red, cuts green and blue to 0.4 and adds 60 to red.
    tinted->set_colorTransform(ColorTransform(1, 0.4, 0.4, 1, 60, 0, 0, 0));
    root->addChild(tinted);

    auto spark = std::make_shared<BitmapData>(16, 16, true, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Alpha falls linearly from the middle to zero at distance 8; pixels at d >= 1, such
            // as the corners, stay clear.
            const double d = std::hypot(x - 7.5, y - 7.5) / 8;
            if (d < 1) spark->setPixel32(x, y, (uint32_t((1 - d) * 255) << 24) | 0xFFAA44);
        }
    auto sheet = std::make_shared<Tilesheet>(spark);
    // The centre point (8, 8) puts the spark's middle on each tile position.
    sheet->addTileRect({0, 0, 16, 16}, {8, 8});
    std::vector<double> tiles;
    for (int i = 0; i < 40; ++i) {
        const double t = i / 40.0;
        // Eight values per tile, as the flags require: x, y, id 0, scale from 1 to 3, red 1, green
        // 0.6 to 1, blue 0.3, and alpha fading from 1 to 0. x sweeps from 560 toward 760 while y
        // arcs up to 180 at t = 0.5.
        tiles.insert(tiles.end(),
                     {560 + 200 * t, 300 - 120 * std::sin(t * M_PI), 0, 1 + 2 * t, 1, 0.6 + 0.4 * t, 0.3, 1 - t});
    }
    auto sparks = std::make_shared<Shape>();
    sparks->graphics().drawTiles(sheet, tiles, true,
                                 Tilesheet::TILE_SCALE | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA |
                                     Tilesheet::TILE_BLEND_ADD);
    root->addChild(sparks);
}
} // namespace

TEST(StageFrame, ASceneWithEveryKindOfContentRendersAtRenderScaleAndCanBeSavedForAPerson) {
    Stage stage;
    // A window twice the 768 design height; frameSize sizes the frame from these settings.
    stage.resize(2726, 1536);
    stage.setDesignHeight(768);
    buildScene(stage);
    const FrameSize size = Renderer::frameSize(stage);
    BitmapData frame(size.width, size.height, true, 0);
    Renderer r;
    for (int i = 0; i < 3; ++i) r.renderStage(stage, RenderTarget::of(frame)); // into the caches and out again

    // One design pixel is one frame pixel: the window is twice the design height.
    EXPECT_PIXEL(frame, 2, 566, 0xFF2E7D32, 0);    // ground, a dark checker cell
    EXPECT_PIXEL(frame, 8, 566, 0xFFA5D6A7, 0);    // the next, light one
    EXPECT_PIXEL(frame, 1100, 160, 0xFFFFE082, 0); // sun
    EXPECT_PIXEL(frame, 350, 460, 0xFF8D6E63, 0);  // house wall
    EXPECT_PIXEL(frame, 420, 440, 0xFFFFF59D, 0);  // lit window
    EXPECT_PIXEL(frame, 450, 460, 0xFF8D6E63, 0);  // the hole in it shows the wall
    // The half-alpha ghost at (750, 400), 160 x 120, covers this pixel over the sky.
    EXPECT_PIXEL(frame, 830, 460, 0xFF8B95A0, 3);  // half-transparent pane over the evening sky
    // The later renders reuse cached shapes.
    EXPECT_GT(r.stats().shapeCacheHits, 0u);
    EXPECT_EQ(r.stats().filterRenders, 2u) << "sun and house filtered once, then reused";

    // Wraps the frame's pixels in place, with the frame's stride, as a cairo ARGB32 surface; the
    // surface must be destroyed while frame is still alive.
    cairo_surface_t* png =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.data()), CAIRO_FORMAT_ARGB32,
                                            frame.width(), frame.height(), frame.stride());
    const std::string path = render_test::scratchDir() + "/render_stage_frame.png";
    EXPECT_EQ(cairo_surface_write_to_png(png, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(png);
}
