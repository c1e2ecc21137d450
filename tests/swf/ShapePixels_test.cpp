// Shapes drawn from their definitions render to the expected pixels.
#include "SwfDefinitionFixtures.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Shape.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

using swftest::moveAndFill;
using swftest::moveOnly;
using swfwriter::StraightEdge;
using swfwriter::TagStream;

namespace {

// A square in twips from the pen, clockwise.
void square(std::vector<swfwriter::ShapeRecord>& r, int32_t side) {
    // The four edges return to the starting point, so the pen ends where it began and a following
    // moveOnly is measured from there.
    r.insert(r.end(), {StraightEdge{side, 0}, StraightEdge{0, side}, StraightEdge{-side, 0}, StraightEdge{0, -side}});
}

// Renders a shape drawn from definition 1 into a transparent bitmap.
std::shared_ptr<flash::display::BitmapData> render(const swfnew::CSwf& swf, int w, int h) {
    // Draws definition 1 into a new Shape and renders it onto a w by h bitmap filled with 0, so
    // any pixel the fill does not reach reads as 0.
    auto shape = std::make_shared<flash::display::Shape>();
    swftest::shapeDef(swf, 1)->drawToShape(*shape);
    auto target = std::make_shared<flash::display::BitmapData>(w, h, true, 0);
    platform::render::Renderer renderer;
    renderer.render(*shape, platform::render::RenderTarget::of(*target));
    return target;
}

class ShapePixels : public swftest::WithImageBudget<> {};

} // namespace

TEST_F(ShapePixels, ShowsTheImageOfABitmapFillOneToOneWhereTheFillMatrixPutsIt) {
    std::vector<uint32_t> image(4 * 3);
    // Red rises and blue falls by 20 per index, so every pixel differs. For example, index 3 is
    // 0xFF3C00C3.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = 0xFF000000u | uint32_t(i * 20) << 16 | uint32_t(255 - i * 20);
    image[5] = 0x80402000; // premultiplied half-transparent
    // At 20 twips per pixel, the square starts at (2, 1) and spans 4 by 3 pixels, the exact size
    // of the image.
    std::vector<swfwriter::ShapeRecord> records = {moveAndFill(40, 20, 1), StraightEdge{80, 0}, StraightEdge{0, 60},
                                                   StraightEdge{-80, 0}, StraightEdge{0, -60}};
    swfnew::CSwf swf;
    TagStream t;
    t.defineBitsLossless(2, 5, 5, 4, 3, swftest::argbBytes(image));
    swfwriter::Shape shape;
    shape.version = 3;
    shape.styles.fills = {
        swfwriter::FillStyle::bitmap(5, swfwriter::Matrix{std::pair{20.0, 20.0}, std::nullopt, 40, 20})};
    shape.records = records;
    t.defineShape(shape);
    swftest::loadTags(swf, t);

    const auto target = render(swf, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Inside the square, the expected pixel is read from the image offset by (2, 1). For
            // example, (3, 2) maps to image[5], so the premultiplied half-transparent value must
            // come through unchanged.
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            const uint32_t expected = inside ? image[std::size_t((y - 1) * 4 + (x - 2))] : 0;
            EXPECT_EQ(target->data()[y * 8 + x], expected) << x << ", " << y;
        }
}

TEST_F(ShapePixels, LeavesAHoleWhereTwoSubpathsOfOneFillOverlap) {
    // The outer square covers pixels 0 to 9. The inner square starts at (3, 3) and covers 4
    // pixels. Both are drawn clockwise, so the expected hole shows that the overlap is cleared
    // rather than filled by winding.
    std::vector<swfwriter::ShapeRecord> records = {moveAndFill(0, 0, 1)};
    square(records, 200);
    records.push_back(moveOnly(60, 60));
    square(records, 80);
    swfnew::CSwf swf;
    TagStream t;
    swfwriter::Shape shape;
    shape.version = 3;
    shape.styles.fills = {swfwriter::FillStyle::solid(0xFF2040C0)};
    shape.records = records;
    t.defineShape(shape);
    swftest::loadTags(swf, t);

    const auto target = render(swf, 12, 12);
    EXPECT_EQ(target->getPixel32(1, 1), 0xFF2040C0u);
    EXPECT_EQ(target->getPixel32(8, 8), 0xFF2040C0u);
    // (4, 5) and (6, 3) lie inside the inner square. (10, 10) lies past the outer edge. (2, 5)
    // lies in the ring just left of the hole.
    EXPECT_EQ(target->getPixel32(4, 5), 0u); // inside the hole
    EXPECT_EQ(target->getPixel32(6, 3), 0u);
    EXPECT_EQ(target->getPixel32(10, 10), 0u); // outside
    EXPECT_EQ(target->getPixel32(2, 5), 0xFF2040C0u);
}
