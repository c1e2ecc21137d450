/*
 * Checks that a Sprite blended with ADD is added onto what lies below it piece by piece, counted
 * in directAdds, only where its pieces can be summed one at a time, and through a layer otherwise.
 * Either way its pixels must match a renderer whose direct paths are off. The helpers build soft
 * glows, tinted motes and flat discs that are placed over an opaque 40x40 backdrop. A second test
 * checks that a layer buffer kept from an earlier frame is emptied before it is drawn into again.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace flash::display;
using platform::render::Renderer;
using render_test::renderInto;

namespace {
// A glow: a soft round image, brightest in the middle.
std::shared_ptr<BitmapData> glow(int size, uint32_t rgb) {
    auto b = std::make_shared<BitmapData>(size, size, true, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // r is the distance of the pixel centre from the image centre, measured in radii: for
            // size 10, pixel (4, 4) lies hypot(0.5, 0.5) ≈ 0.71 from the centre, so r ≈ 0.14.
            const double r = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
            // Alpha falls linearly from the centre and is clamped at 0 past the rim, while rgb is
            // kept as given: the example pixel gets (1 - 0.14) * 255 ≈ 219, and a corner pixel
            // with r > 1 gets 0.
            b->setPixel32(x, y, (uint32_t(std::max(0.0, 1 - r) * 255) << 24) | rgb);
        }
    return b;
}

// A mote as the dust effect makes it: a sprite holding a glow, tinted and faded on its own.
std::shared_ptr<Sprite> mote(double x, double y, double alpha, uint32_t rgb) {
    auto s = std::make_shared<Sprite>();
    auto b = std::make_shared<Bitmap>(glow(10, rgb));
    // Shifting the 10-pixel glow by -5 centres it on the sprite's origin, so the x and y given to
    // mote are its centre.
    b->set_x(-5);
    b->set_y(-5);
    s->addChild(b);
    s->set_x(x);
    s->set_y(y);
    // The fade is set twice, as the sprite's alpha and as the colour transform's alpha multiplier;
    // red, green and blue are also scaled by 1, 0.8 and 0.6.
    s->set_alpha(alpha);
    s->set_colorTransform(flash::geom::ColorTransform(1, 0.8, 0.6, alpha));
    return s;
}

std::shared_ptr<Shape> disc(double x, double y, double r, uint32_t rgb, double alpha) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}
} // namespace

// Adding the pieces of an ADD object one by one must give what adding its layer gives; where the
// pieces overlap (or cannot be told apart) the layer must still be used.
TEST(AdditiveObjects, PiecesThatNeverOverlapAddUpToTheirLayer) {
    // Each case fills the ADD sprite; direct says whether the renderer is expected to add its
    // pieces without a layer.
    const struct {
        const char* name;
        std::function<void(Sprite&)> build;
        bool direct;
    } cases[] = {
        {"one image, faded",
         [](Sprite& s) {
             s.addChild(std::make_shared<Bitmap>(glow(24, 0xFFE0A0)));
             s.set_alpha(0.7);
         },
         true},
        {"motes apart, tinted and faded",
         [](Sprite& s) {
             s.addChild(mote(8, 8, 0.9, 0xFFFFFF));
             s.addChild(mote(26, 10, 0.4, 0xA0C0FF));
             s.addChild(mote(16, 28, 0.65, 0xFFD080));
             s.set_colorTransform(flash::geom::ColorTransform(0.5, 1, 0.8, 0.9));
         },
         true},
        {"translucent fills apart, moved off the pixel grid",
         [](Sprite& s) {
             s.addChild(disc(8, 8, 6, 0x40FF80, 0.5));
             s.addChild(disc(28, 26, 7, 0xFF4020, 0.8));
             s.set_x(0.4);
             s.set_y(0.3);
         },
         true},
        {"overlapping motes",
         [](Sprite& s) {
             s.addChild(mote(12, 12, 0.9, 0xFFFFFF));
             // The centres are about 5 pixels apart and each glow has radius 5, so these motes
             // overlap.
             s.addChild(mote(17, 14, 0.7, 0xA0C0FF));
         },
         false},
        {"a piece with a blend mode of its own",
         [](Sprite& s) {
             s.addChild(mote(8, 8, 0.9, 0xFFFFFF));
             auto m = mote(26, 26, 0.9, 0xFFFFFF);
             // A child with a blend mode of its own is expected to keep the object on the layer
             // path.
             m->set_blendMode(BlendMode::MULTIPLY);
             s.addChild(m);
         },
         false},
        {"an offset on the object",
         [](Sprite& s) {
             s.addChild(mote(8, 8, 0.9, 0xFFFFFF));
             // A red offset of 30 on the whole object is expected to keep it on the layer path.
             s.set_colorTransform(flash::geom::ColorTransform(1, 1, 1, 1, 30, 0, 0, 0));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite root;
        // The opaque backdrop gives the added colour a known value to land on.
        root.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 40, false, 0xFF405060)));
        auto additive = std::make_shared<Sprite>();
        additive->set_blendMode(BlendMode::ADD);
        c.build(*additive);
        root.addChild(additive);
        Renderer direct, layered;
        // With direct paths off, every ADD object goes through a layer, which makes this renderer
        // the reference.
        layered.setDirectPaths(false);
        const auto a = renderInto(direct, root, 40, 40);
        const auto b = renderInto(layered, root, 40, 40);
        EXPECT_EQ(direct.stats().directAdds, c.direct ? 1u : 0u);
        // Taking the direct path saves exactly one layer render compared with the reference;
        // otherwise both render the same number.
        EXPECT_EQ(direct.stats().layerRenders + (c.direct ? 1 : 0), layered.stats().layerRenders);
        int largest = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint32_t p = a->getPixel32(x, y), q = b->getPixel32(x, y);
                // Shifts of 0, 8, 16 and 24 compare blue, green, red and alpha separately, keeping
                // the largest difference of any channel.
                for (int s = 0; s < 32; s += 8)
                    largest = std::max(largest, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
            }
        EXPECT_LE(largest, 2) << "one rounding of the colour less than through the layer";
        EXPECT_NE(a->getPixel32(8, 8), 0xFF405060u) << "something was added";
    }
}

// Layers are drawn into buffers kept from frame to frame: one reused for another object, or for a
// smaller layer, must start empty.
TEST(AdditiveObjects, ALayerReusedFromAnEarlierFrameStartsEmpty) {
    Sprite root;
    root.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 40, false, 0xFF405060)));
    auto additive = std::make_shared<Sprite>();
    additive->set_blendMode(BlendMode::ADD);
    additive->addChild(disc(20, 20, 12, 0x40FF80, 0.5));
    additive->addChild(mote(12, 12, 0.9, 0xFFFFFF));
    additive->addChild(mote(17, 14, 0.7, 0xA0C0FF));
    root.addChild(additive);
    Renderer kept;
    renderInto(kept, root, 40, 40);
    // Removing the disc shrinks the layer's bounds, so the second frame draws a smaller layer into
    // the buffer kept from the first.
    additive->removeChildAt(0); // a smaller layer in the same buffer
    additive->set_x(3);
    kept.nextFrame();
    const auto reused = renderInto(kept, root, 40, 40);
    // The overlapping motes keep the layer path on both frames, one layer render each.
    EXPECT_EQ(kept.stats().layerRenders, 2u);
    Renderer fresh;
    // A fresh renderer has no kept buffers, so any pixel left over from the first frame would make
    // the two results differ.
    EXPECT_EQ(reused->getPixels(reused->rect()), renderInto(fresh, root, 40, 40)->getPixels(reused->rect()));
}
