// A one-pixel bitmap stretched over an area by code: the blockers and dimmed backgrounds.
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Sprite.h"

namespace {

using namespace render_test;
using flash::display::Bitmap;
using flash::display::Sprite;

TEST(StretchedPixel, AOnePixelBitmapStretchedFillsItsAreaWithItsColour) {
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

} // namespace
