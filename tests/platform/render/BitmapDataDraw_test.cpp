/*
 * Checks BitmapData::draw and applyFilter. draw must render a display object at its own origin,
 * ignoring the object's position, alpha, visibility and colour transform, and apply only the
 * matrix, colour transform, blend mode and clip passed in. A bitmap can be drawn into itself, and
 * an opaque target keeps full alpha. applyFilter must filter the source rectangle and write it
 * only at the destination point.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

using namespace flash::display;
using flash::geom::ColorTransform;
using flash::geom::Matrix;
using flash::geom::Rectangle;
using render_test::box;
using render_test::filled;

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A sprite whose own placement, colour and visibility draw() must ignore.
std::shared_ptr<Sprite> misplacedSource() {
    // The source is moved to x = 100, faded, hidden and tinted black; if draw honoured any of
    // these, the red square would not show at (0, 0).
    auto s = std::make_shared<Sprite>();
    s->addChild(box(0, 0, 10, 10, 0xFF0000));
    s->set_x(100);
    s->set_alpha(0.2);
    s->set_visible(false);
    s->set_colorTransform(ColorTransform(0, 0, 0, 0.2));
    return s;
}
} // namespace

TEST(BitmapDataDraw, DrawsTheSourceUntransformedThroughTheGivenMatrixInsideTheClip) {
    // Translating by 5 puts the 10x10 square over 5..14 on both axes, so (4, 5) and (15, 5) stay
    // white.
    const Matrix at5(1, 0, 0, 1, 5, 5);
    // The clip keeps x below 10, so in the moved case only columns 5..9 turn red and (10, 5) stays
    // white.
    const Rectangle left(0, 0, 10, 40);
    const struct {
        const char* name;
        const Matrix* matrix;
        const Rectangle* clip;
        std::vector<std::pair<int, int>> red, white;
    } cases[] = {
        {"as it is", nullptr, nullptr, {{0, 0}, {9, 9}}, {{10, 5}, {5, 10}}},
        {"moved", &at5, nullptr, {{5, 5}, {14, 14}}, {{4, 5}, {15, 5}}},
        {"moved and clipped", &at5, &left, {{5, 5}, {9, 14}}, {{10, 5}, {14, 14}, {4, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapData target(40, 40, true, kWhite);
        target.draw(*misplacedSource(), c.matrix, nullptr, BlendMode::NORMAL, c.clip);
        for (auto [x, y] : c.red) EXPECT_PIXEL(target, x, y, kRed, 0);
        for (auto [x, y] : c.white) EXPECT_PIXEL(target, x, y, kWhite, 0);
    }
}

TEST(BitmapDataDraw, AppliesTheGivenColourTransformAndBlendModeToTheWholeSource) {
    BitmapData tinted(10, 10, true, kWhite);
    // The red, green and blue multipliers are 0 and the blue offset is 255, so the red square
    // turns pure blue.
    const ColorTransform blueOnly(0, 0, 0, 1, 0, 0, 255, 0);
    tinted.draw(*box(0, 0, 10, 10, 0xFF0000), nullptr, &blueOnly);
    EXPECT_PIXEL(tinted, 5, 5, kBlue, 0);

    BitmapData multiplied(10, 10, true, 0xFF808080);
    // Multiplying red (255, 0, 0) by grey 0x80 gives 255 * 128 / 255 = 128 in red and 0 in green
    // and blue.
    multiplied.draw(*box(0, 0, 10, 10, 0xFF0000), nullptr, nullptr, BlendMode::MULTIPLY);
    EXPECT_PIXEL(multiplied, 5, 5, 0xFF800000, 1);

    // A bitmap is a layer of its own: ERASE cuts holes into it.
    BitmapData erased(10, 10, true, kRed);
    // The erasing box covers only x 0..4, so (2, 5) loses its alpha and (7, 5) keeps its red.
    erased.draw(*box(0, 0, 5, 10, 0), nullptr, nullptr, BlendMode::ERASE);
    EXPECT_EQ(erased.getPixel32(2, 5) >> 24, 0u);
    EXPECT_PIXEL(erased, 7, 5, kRed, 0);
}

TEST(BitmapDataDraw, DrawsBitmapsThroughAMatrixAndCanDrawABitmapIntoItself) {
    auto source = filled(2, 1, kRed);
    source->setPixel32(1, 0, kBlue);
    BitmapData target(8, 4, true, kWhite);
    // Scaling the 2x1 source by 4 fills columns 0..3 with red and 4..7 with blue, on all 4 rows.
    const Matrix scale4(4, 0, 0, 4, 0, 0);
    target.draw(*source, &scale4);
    EXPECT_PIXEL(target, 3, 3, kRed, 0);
    EXPECT_PIXEL(target, 4, 0, kBlue, 0);

    // The copy reads the pixels as they were before the call.
    const Matrix right(1, 0, 0, 1, 4, 0);
    // Shifting by 4 copies columns 0..3 onto 4..7, so (5, 0) takes the red of (1, 0) in place of
    // its blue.
    target.draw(target, &right);
    EXPECT_PIXEL(target, 0, 0, kRed, 0);
    EXPECT_PIXEL(target, 5, 0, kRed, 0);
}

TEST(BitmapDataDraw, AnOpaqueBitmapStaysOpaque) {
    BitmapData target(10, 10, false, 0xFF000000);
    target.draw(*box(0, 0, 10, 10, 0xFFFFFF, 0.5));
    // Half-alpha white over black gives about 128 in each colour channel, at full alpha.
    EXPECT_PIXEL(target, 5, 5, 0xFF808080, 1);
    target.draw(*box(0, 0, 10, 10, 0xFFFFFF), nullptr, nullptr, BlendMode::ERASE);
    EXPECT_EQ(target.getPixel32(5, 5) >> 24, 0xFFu);
}

TEST(BitmapDataDraw, ApplyFilterWritesTheFilteredSourceRectangleAtTheDestinationPoint) {
    // A bitmap blurred in place, as the game does with BlurFilter(8, 8, 2).
    BitmapData b(40, 10, true, kRed);
    b.fillRect({20, 0, 20, 10}, kBlue);
    // Blurring in place mixes red and blue across the seam at x = 20, so that pixel carries more
    // than 40 of each.
    b.applyFilter(b, b.rect(), {0, 0}, flash::filters::BlurFilter(8, 8, 2));
    const uint32_t seam = b.getPixel32(20, 5);
    EXPECT_GT((seam >> 16) & 0xFF, 40u);
    EXPECT_GT(seam & 0xFF, 40u);
    EXPECT_LT(b.getPixel32(0, 5) >> 24, 0xFFu) << "beyond the edges counts as transparent";

    // Only the destination rectangle changes.
    BitmapData dst(20, 10, true, kWhite);
    const auto src = filled(10, 10, kRed);
    // The matrix runs in rows of five for red, green, blue and alpha: the blue row takes the
    // source red and the alpha row keeps alpha, so red becomes blue.
    const std::array<double, 20> toBlue = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    // The 10x10 result lands at x = 10, so column 15 turns blue while column 5 keeps its white.
    dst.applyFilter(*src, src->rect(), {10, 0}, flash::filters::ColorMatrixFilter(toBlue));
    EXPECT_PIXEL(dst, 5, 5, kWhite, 0);
    EXPECT_PIXEL(dst, 15, 5, kBlue, 0);
}
