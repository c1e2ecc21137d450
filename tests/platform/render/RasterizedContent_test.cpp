#include "RenderFixture.h"

#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace flash::display;
using flash::geom::Matrix;
using platform::render::Renderer;
using platform::render::RenderOptions;
using render_test::renderInto;

namespace {
// Content like text: 10 x 4 local units, rasterised at whatever scale it is shown, in stripes
// one device pixel wide that any resampling would smear.
class StripedContent : public DisplayObject {
public:
    DisplayKind kind() const override { return DisplayKind::Custom; }
    mutable double seenScaleX = 0, seenScaleY = 0;

    std::shared_ptr<const BitmapData> rasterizedContent(double sx, double sy, Matrix& placement) const override {
        seenScaleX = sx;
        seenScaleY = sy;
        const int w = int(std::lround(10 * sx)), h = int(std::lround(4 * sy));
        auto b = std::make_shared<BitmapData>(w, h, true, 0xFF000000);
        for (int x = 1; x < w; x += 2) b->fillRect({double(x), 0, 1, double(h)}, 0xFFFFFFFF);
        placement = Matrix(10.0 / w, 0, 0, 4.0 / h, 0, 0);
        return b;
    }

protected:
    flash::geom::Rectangle ownBoundsIn(const Matrix& m) const override { return m.transformRect({0, 0, 10, 4}); }
};
} // namespace

TEST(RasterizedContent, CustomContentIsAskedForItsDeviceScaleAndLandsPixelForPixel) {
    Renderer r;
    Sprite parent;
    auto content = std::make_shared<StripedContent>();
    parent.addChild(content);
    content->set_scaleX(2);
    content->set_x(3);
    RenderOptions o;
    o.matrix = Matrix(1.5, 0, 0, 1.5, 0, 0); // as a render scale would
    const auto out = renderInto(r, parent, 60, 20, 0xFF808080, o);
    EXPECT_DOUBLE_EQ(content->seenScaleX, 3);
    EXPECT_DOUBLE_EQ(content->seenScaleY, 1.5);
    // Placed at 3 * 1.5 = 4.5, it is snapped to a whole pixel: the stripes stay black and white.
    for (int x = 6; x < 30; ++x) {
        const uint32_t v = out->getPixel(x, 3);
        EXPECT_TRUE(v == 0x000000 || v == 0xFFFFFF) << x;
        EXPECT_NE(v, out->getPixel(x + 1, 3)) << x;
    }
}

TEST(RasterizedContent, CustomContentTakesTheColourTransformAndAlphaOfItsBranch) {
    Renderer r;
    Sprite parent;
    parent.addChild(std::make_shared<StripedContent>());
    parent.set_colorTransform(flash::geom::ColorTransform(1, 0, 0, 0.5));
    const auto out = renderInto(r, parent, 10, 4, 0xFF000000);
    EXPECT_PIXEL(*out, 0, 2, 0xFF000000, 1);
    EXPECT_PIXEL(*out, 1, 2, 0xFF800000, 1); // white through (1, 0, 0) at half alpha over black
}
