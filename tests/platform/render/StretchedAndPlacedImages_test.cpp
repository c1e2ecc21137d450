// Pictures the game stretches or places by code: a one-pixel bitmap stretched over an area (the
// blockers and dimmed backgrounds) and an unscaled bitmap fill placed a fraction of a pixel off
// (what the game's container does to all art in a window of another shape).
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Sprite.h"

namespace {

using namespace render_test;
using flash::display::Bitmap;
using flash::display::Sprite;

TEST(StretchedAndPlacedImages, AOnePixelBitmapStretchedFillsItsAreaWithItsColour) {
    platform::render::Renderer r;
    auto root = std::make_shared<Sprite>();
    auto dim = std::make_shared<Bitmap>(filled(1, 1, 0xAA000000));
    dim->set_x(10);
    dim->set_y(5);
    dim->set_width(30);
    dim->set_height(20);
    root->addChild(dim);
    // A transparent one (a click blocker) over all of it draws nothing.
    auto blocker = std::make_shared<Bitmap>(filled(1, 1, 0x00000000));
    blocker->set_width(64);
    blocker->set_height(64);
    root->addChild(blocker);
    const auto out = renderInto(r, *root, 64, 40, 0xFFFFFFFF);
    EXPECT_PIXEL(*out, 9, 10, 0xFFFFFFFF, 0);
    EXPECT_PIXEL(*out, 10, 5, 0xFF555555, 1);
    EXPECT_PIXEL(*out, 39, 24, 0xFF555555, 1);
    EXPECT_PIXEL(*out, 40, 24, 0xFFFFFFFF, 0);
    EXPECT_PIXEL(*out, 20, 25, 0xFFFFFFFF, 0);
    // Under a parent's alpha, as any bitmap.
    root->set_alpha(0.5);
    const auto faded = renderInto(r, *root, 64, 40, 0xFFFFFFFF);
    EXPECT_PIXEL(*faded, 20, 10, 0xFFAAAAAA, 2);
}

// An unscaled bitmap fill off by a fraction of a pixel (and by rounding in the scale) was
// resampled, blurring every piece of art and taking the slow path each frame.
TEST(StretchedAndPlacedImages, AnUnscaledBitmapFillOffByAFractionStaysPixelForPixel) {
    platform::render::Renderer r;
    auto picture = filled(4, 1, 0xFF000000);
    picture->setPixel32(1, 0, 0xFFFFFFFF);
    auto art = std::make_shared<flash::display::Shape>();
    art->graphics().beginBitmapFill(picture, nullptr, false, true);
    art->graphics().drawRect(0, 0, 4, 1);
    art->graphics().endFill();
    auto root = std::make_shared<Sprite>();
    root->addChild(art);
    platform::render::RenderOptions o;
    // The container's scale times the render scale, as for a 1920 x 1080 window.
    const double s = (1080.0 / 768.0) * (768.0 / 1080.0);
    o.matrix = flash::geom::Matrix(s, 0, 0, s, 2 + 1.0 / 6, 1);
    const auto out = renderInto(r, *root, 8, 3, 0xFF808080, o);
    // The white pixel lands whole on one pixel.
    EXPECT_PIXEL(*out, 3, 1, 0xFFFFFFFF, 0);
    EXPECT_PIXEL(*out, 4, 1, 0xFF000000, 0);
    EXPECT_PIXEL(*out, 2, 1, 0xFF000000, 48); // the left edge, partly covered by the path
}

} // namespace
