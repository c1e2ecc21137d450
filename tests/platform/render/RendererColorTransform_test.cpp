/*
 * Checks how the renderer applies colour transforms and alpha: one tint across solid, bitmap,
 * bitmap-fill and vector content, the order in which nested transforms combine, container alpha
 * with and without a layer blend, skipping hidden or alpha-zero subtrees, and alpha multipliers
 * above one. Each test uses a new Renderer and checks straight ARGB pixels read back from
 * renderInto.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

using namespace flash::display;
using flash::geom::ColorTransform;
using flash::geom::Matrix;
using platform::render::Renderer;
using render_test::box;
using render_test::filled;
using render_test::renderInto;

namespace {
// A red square drawn by each kind of content the renderer handles differently.
std::shared_ptr<DisplayObject> redSquare(const std::string& kind) {
    // Any kind other than the three named here, such as "solid", falls through to a plain drawRect
    // fill.
    if (kind == "bitmap") return std::make_shared<Bitmap>(filled(10, 10, 0xFFFF0000));
    auto s = std::make_shared<Shape>();
    if (kind == "bitmap fill") {
        s->graphics().beginBitmapFill(filled(10, 10, 0xFFFF0000));
        s->graphics().drawRect(0, 0, 10, 10);
    } else if (kind == "vector") {
        // Not a rectangle, so it goes through the shape raster cache.
        s->graphics().beginFill(0xFF0000);
        s->graphics().moveTo(0, 0);
        s->graphics().lineTo(10, 0);
        s->graphics().lineTo(10, 10);
        s->graphics().lineTo(0, 10);
        // The fifth point lies on the left edge, so the filled area is still the 10 x 10 square
        // while the outline is a general path.
        s->graphics().lineTo(0, 5);
    } else {
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, 10, 10);
    }
    return s;
}
} // namespace

TEST(RendererColorTransform, TransformsApplyToStraightColourForEveryKindOfContent) {
    // Halves red and adds 128 to green: red 255 * 0.5 = 127.5 reads as 0x7F and green 0 + 128 as
    // 0x80, giving the expected 0xFF7F8000.
    const ColorTransform tint(0.5, 1, 1, 1, 0, 128, 0, 0);
    for (const char* kind : {"solid", "bitmap", "bitmap fill", "vector"}) {
        SCOPED_TRACE(kind);
        Renderer r;
        auto obj = redSquare(kind);
        obj->set_colorTransform(tint);
        // Twice: the second frame draws cached shapes from their raster.
        renderInto(r, *obj, 10, 10);
        EXPECT_PIXEL(*renderInto(r, *obj, 10, 10), 5, 5, 0xFF7F8000, 2);
    }
}

TEST(RendererColorTransform, ParentTransformsApplyAfterTheChildsWithoutClampingInBetween) {
    Renderer r;
    auto parent = std::make_shared<Sprite>();
    auto child = box(0, 0, 10, 10, 0xFF0000);
    parent->addChild(child);
    child->set_colorTransform(ColorTransform(1, 1, 1, 1, 100, 0, 0, 0));
    parent->set_colorTransform(ColorTransform(0.5, 1, 1, 1));
    // 0.5 * (255 + 100) = 177, where the other order would give 227.
    EXPECT_PIXEL(*renderInto(r, *parent, 10, 10, 0xFF000000), 5, 5, 0xFFB20000, 2);
}

// The two boxes overlap on x 10..20. Without a layer each child is drawn at half alpha over white,
// giving 0xFF8080 where one is, and the second halves green and blue again to 0x40 where both are;
// as a layer the union is drawn first and halved once, so the overlap stays 0xFF8080.
TEST(RendererColorTransform, ContainerAlphaAppliesToEachChildUnlessTheContainerIsALayer) {
    for (BlendMode mode : {BlendMode::NORMAL, BlendMode::LAYER}) {
        SCOPED_TRACE(std::string(blendModeName(mode)));
        Renderer r;
        auto parent = std::make_shared<Sprite>();
        parent->addChild(box(0, 0, 20, 10, 0xFF0000));
        parent->addChild(box(10, 0, 20, 10, 0xFF0000));
        parent->set_alpha(0.5);
        parent->set_blendMode(mode);
        const auto out = renderInto(r, *parent, 30, 10);
        EXPECT_PIXEL(*out, 5, 5, 0xFFFF8080, 2);
        // Overlapping children: each is half transparent on its own, a layer only once.
        EXPECT_PIXEL(*out, 15, 5, mode == BlendMode::LAYER ? 0xFFFF8080 : 0xFFFF4040, 2);
    }
}

// Each subtree holds a filtered box, so a filterRenders count of zero shows the renderer did not
// draw their content at all, beyond the white pixel it leaves.
TEST(RendererColorTransform, HiddenAndFullyTransparentSubtreesAreSkippedWithoutRenderingTheirContent) {
    Renderer r;
    auto root = std::make_shared<Sprite>();
    auto hidden = std::make_shared<Sprite>();
    auto faded = std::make_shared<Sprite>();
    root->addChild(hidden);
    root->addChild(faded);
    for (auto& holder : {hidden, faded}) {
        auto glowing = box(0, 0, 10, 10, 0x00FF00);
        glowing->set_filters({std::make_shared<flash::filters::GlowFilter>()});
        holder->addChild(glowing);
    }
    hidden->set_visible(false);
    faded->set_alpha(0);
    const auto out = renderInto(r, *root, 20, 20);
    EXPECT_PIXEL(*out, 5, 5, 0xFFFFFFFF, 0);
    EXPECT_EQ(r.stats().filterRenders, 0u);
}

// Guards against handing an alpha multiplier above one to the compositor, which clamps it to one.
TEST(RendererColorTransform, AnAlphaMultiplierAboveOneRaisesEachPixelsAlphaAndClamps) {
    // The bitmap's alpha is 0x40 (64): times 3 gives 192, so over white green and blue become 255
    // * (1 - 192 / 255) = 63 (0x3F); times 8 gives 512, clamped to 255, so the pixel is pure red.
    Renderer r;
    Bitmap half(filled(10, 10, 0x40FF0000));
    half.set_alpha(3);
    EXPECT_PIXEL(*renderInto(r, half, 10, 10, 0xFFFFFFFF), 5, 5, 0xFFFF3F3F, 2);
    half.set_alpha(8);
    EXPECT_PIXEL(*renderInto(r, half, 10, 10, 0xFFFFFFFF), 5, 5, 0xFFFF0000, 0);
}
