/*
 * Checks every blend mode on an opaque 10x10 square drawn over an opaque backdrop. The square is
 * drawn three ways, as a bitmap, a shape and a sprite, and each must give the same expected centre
 * pixel. ADD must scale the object by its alpha before adding. ALPHA and ERASE must cut only into
 * the LAYER that holds them.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

using namespace flash::display;
using platform::render::Renderer;
using render_test::box;
using render_test::filled;
using render_test::renderInto;

namespace {
constexpr uint32_t kBackdrop = 0xFFC86432; // (200, 100, 50)
constexpr uint32_t kSource = 0x6496FA;     // (100, 150, 250)

// The same opaque square as a bitmap (blended by cairo directly), a shape and a container
// (both composited as a layer).
std::shared_ptr<DisplayObject> square(const std::string& kind) {
    // Only the bitmap is given full alpha here; box is passed the plain RGB value.
    if (kind == "bitmap") return std::make_shared<Bitmap>(filled(10, 10, 0xFF000000 | kSource));
    if (kind == "shape") return box(0, 0, 10, 10, kSource);
    auto s = std::make_shared<Sprite>();
    s->addChild(box(0, 0, 10, 10, kSource));
    return s;
}
} // namespace

TEST(BlendModes, EachModeCombinesTheObjectWithWhatLiesBelow) {
    const struct {
        BlendMode mode;
        uint32_t expected;
    } cases[] = {
        {BlendMode::NORMAL, 0xFF6496FA},
        {BlendMode::LAYER, 0xFF6496FA},
        {BlendMode::MULTIPLY, 0xFF4E3B31},
        {BlendMode::SCREEN, 0xFFDEBFFB},
        {BlendMode::LIGHTEN, 0xFFC896FA},
        {BlendMode::DARKEN, 0xFF646432},
        {BlendMode::DIFFERENCE, 0xFF6432C8},
        {BlendMode::ADD, 0xFFFFFAFF},
        {BlendMode::SUBTRACT, 0xFF640000},
        {BlendMode::INVERT, 0xFF379BCD},
        {BlendMode::OVERLAY, 0xFFBC7662},
        {BlendMode::HARDLIGHT, 0xFF9D7FF7},
        // Outside a layer there are no layer pixels to cut into: nothing happens.
        {BlendMode::ALPHA, kBackdrop},
        {BlendMode::ERASE, kBackdrop},
    };
    for (const auto& c : cases)
        for (const char* kind : {"bitmap", "shape", "container"}) {
            SCOPED_TRACE(std::string(blendModeName(c.mode)) + " " + kind);
            Renderer r;
            auto obj = square(kind);
            obj->set_blendMode(c.mode);
            EXPECT_PIXEL(*renderInto(r, *obj, 10, 10, kBackdrop), 5, 5, c.expected, 2);
        }
}

TEST(BlendModes, AddScalesTheObjectByItsAlphaFirst) {
    Renderer r;
    auto obj = square("shape");
    obj->set_blendMode(BlendMode::ADD);
    obj->set_alpha(0.5);
    // Half of (100, 150, 250) is (50, 75, 125); added to (200, 100, 50) it gives (250, 175, 175),
    // which is 0xFAAFAF.
    EXPECT_PIXEL(*renderInto(r, *obj, 10, 10, kBackdrop), 5, 5, 0xFFFAAFAF, 2);
}

TEST(BlendModes, AlphaAndEraseCutIntoTheirLayerWhereTheyDraw) {
    const struct {
        BlendMode mode;
        double alpha;
        uint32_t cut;
    } cases[] = {
        {BlendMode::ERASE, 1, 0xFFFFFFFF},   // the layer is gone: the white backdrop shows
        {BlendMode::ERASE, 0.5, 0xFFFF8080}, // half erased
        {BlendMode::ALPHA, 0.5, 0xFFFF8080}, // the layer takes the object's alpha
        {BlendMode::ALPHA, 1, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(blendModeName(c.mode)) + " " + std::to_string(c.alpha));
        Renderer r;
        auto layer = std::make_shared<Sprite>();
        layer->set_blendMode(BlendMode::LAYER);
        layer->addChild(box(0, 0, 20, 10, 0xFF0000));
        // The red box spans x 0..19 and the black cutter its right half, 10..19, so column 5 stays
        // red, column 15 shows the cut and column 25 lies outside the layer.
        auto cutter = box(10, 0, 10, 10, 0x000000, c.alpha);
        cutter->set_blendMode(c.mode);
        layer->addChild(cutter);
        const auto out = renderInto(r, *layer, 30, 10);
        EXPECT_PIXEL(*out, 5, 5, 0xFFFF0000, 1);
        // Half cut away, the red layer covers the white below at half strength: 255 in red and
        // about 128 in green and blue.
        EXPECT_PIXEL(*out, 15, 5, c.cut, 2);
        EXPECT_PIXEL(*out, 25, 5, 0xFFFFFFFF, 0);
    }
}
