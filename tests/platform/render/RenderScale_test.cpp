/*
 * Checks how Renderer turns a window size and a design height into a frame size and scale, and
 * that renderStage draws a Stage at that scale over the stage colour, with filter sizes shrinking
 * by the same factor. Each stage test asks Renderer::frameSize(stage) first and allocates its
 * frame bitmap at that size, since renderStage draws into whatever target it is given.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Stage.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

using namespace flash::display;
using platform::render::FrameSize;
using platform::render::Renderer;
using platform::render::RenderTarget;
using render_test::box;

// A window taller than the design height is scaled so its height becomes the design height, and
// its width is scaled by the same factor to a whole pixel: 1920 x 1080 at 768 gives 768 / 1080 and
// 1920 * 768 / 1080 = 1365.3, so 1365.
TEST(RenderScale, WindowsTallerThanTheDesignHeightAreDrawnAtTheDesignHeight) {
    const struct {
        int w, h, design;
        FrameSize expected;
    } cases[] = {
        {1363, 768, 768, {1363, 768, 1}},
        {1920, 1080, 768, {1365, 768, 768.0 / 1080}},
        {1000, 2000, 768, {384, 768, 0.384}},
        {800, 600, 768, {800, 600, 1}},   // smaller windows are drawn as they are
        {1920, 1080, 0, {1920, 1080, 1}}, // no design height: no scaling
        {0, 768, 768, {0, 0, 1}},         // a minimised window has nothing to draw
        {-5, -5, 768, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const FrameSize f = Renderer::frameSize(c.w, c.h, c.design);
        EXPECT_EQ(f.width, c.expected.width);
        EXPECT_EQ(f.height, c.expected.height);
        // The scale is compared within a tolerance because ratios such as 768.0 / 1080 are not
        // exact in floating point.
        EXPECT_NEAR(f.scale, c.expected.scale, 1e-9);
    }
}

// A 2726 x 1536 window at design height 768 gives scale 0.5 and a 1363 x 768 frame, so the box at
// 1000..1200 lands on frame pixels 500..599; the pixels at 499 and 600, just outside it, show the
// stage colour.
TEST(RenderScale, TheStageIsDrawnAtRenderScaleOverItsColour) {
    Stage stage;
    stage.resize(2726, 1536);
    stage.setDesignHeight(768);
    stage.color = 0x203040;
    stage.addChild(box(1000, 1000, 200, 200, 0xFF0000));

    const FrameSize size = Renderer::frameSize(stage);
    ASSERT_EQ(size.width, 1363);
    ASSERT_EQ(size.height, 768);
    // The frame starts fully transparent, so an opaque stage colour at (0, 0) shows that
    // renderStage paints the background itself.
    BitmapData frame(size.width, size.height, true, 0);
    Renderer r;
    r.renderStage(stage, RenderTarget::of(frame));
    EXPECT_PIXEL(frame, 500, 500, 0xFFFF0000, 0);
    EXPECT_PIXEL(frame, 599, 599, 0xFFFF0000, 0);
    EXPECT_PIXEL(frame, 499, 550, 0xFF203040, 0);
    EXPECT_PIXEL(frame, 600, 550, 0xFF203040, 0);
    EXPECT_PIXEL(frame, 0, 0, 0xFF203040, 0);
}

// Both windows are square, and the box is half the window height wide, so its right edge falls on
// frame x = 384 at scale 1 and at scale 1/2 alike.
TEST(RenderScale, FilterSizesShrinkWithTheRenderScale) {
    // A glow 8 px wide in window pixels reaches 4 px beyond the object; at scale 1/2 only 2 frame pixels.
    int reach[2] = {};
    const int heights[2] = {768, 1536};
    for (int i = 0; i < 2; ++i) {
        Stage stage;
        stage.resize(heights[i], heights[i]);
        stage.setDesignHeight(768);
        auto s = box(0, 0, heights[i] / 2.0, heights[i] / 2.0, 0x000000);
        s->set_filters({std::make_shared<flash::filters::GlowFilter>(0xFF0000, 1, 8, 8, 1, 1)});
        stage.addChild(s);
        const FrameSize size = Renderer::frameSize(stage);
        BitmapData frame(size.width, size.height, true, 0);
        Renderer r;
        r.renderStage(stage, RenderTarget::of(frame));
        while (reach[i] < 20 && (frame.getPixel(384 + reach[i], 100) >> 16) > 0) ++reach[i];
    }
    EXPECT_EQ(reach[0], 4);
    EXPECT_EQ(reach[1], 2);
}
