// A shape definition draws its instructions into a shape's graphics: fills, bitmap fills and edges in pixels.
#include "SwfDefinitionFixtures.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Shape.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"

#include <gtest/gtest.h>

#include <cstdio>

using flash::display::FillPath;
using flash::display::FillStyle;
using swfnew::utils::CSwfDrawingBudget;
using swfnew::utils::CSwfMemoryManager;
using swftest::fillOnly;
using swftest::moveAndFill;
using swfwriter::CurvedEdge;
using swfwriter::StraightEdge;
using swfwriter::StyleChange;
using swfwriter::TagStream;

namespace {

swfwriter::Shape shapeOf(std::vector<swfwriter::FillStyle> fills, std::vector<swfwriter::ShapeRecord> records) {
    swfwriter::Shape s;
    s.id = 1;
    s.version = 3;
    s.styles.fills = std::move(fills);
    s.records = std::move(records);
    return s;
}

// The commands of a filled path as text: M x y, L x y, C cx cy x y.
std::string describe(const FillPath& path) {
    std::string out;
    char buf[96];
    for (const auto& c : path.commands) {
        if (!out.empty()) out += ", ";
        if (c.op == flash::display::PathCommand::CurveTo)
            std::snprintf(buf, sizeof buf, "C %g %g %g %g", c.cx, c.cy, c.x, c.y);
        else
            std::snprintf(buf, sizeof buf, "%s %g %g", c.op == flash::display::PathCommand::MoveTo ? "M" : "L", c.x,
                          c.y);
        out += buf;
    }
    return out;
}

std::vector<const FillPath*> pathsOf(const flash::display::Shape& shape) {
    std::vector<const FillPath*> out;
    for (const auto& item : shape.graphics().data()->items)
        if (const auto* path = std::get_if<FillPath>(&item)) out.push_back(path);
    return out;
}

class ShapeDrawing : public swftest::WithImageBudget<> {
protected:
    std::shared_ptr<flash::display::Shape> draw(const TagStream& tags, int id = 1) {
        swftest::loadTags(swf, tags);
        auto shape = std::make_shared<flash::display::Shape>();
        if (auto def = swftest::shapeDef(swf, id)) def->drawToShape(*shape);
        return shape;
    }

    swfnew::CSwf swf;
};

} // namespace

TEST_F(ShapeDrawing, DrawsACurveAndCarriesThePenToTheNextEdge) {
    TagStream t;
    t.defineShape(shapeOf({swfwriter::FillStyle::solid(0x80336699)},
                          {moveAndFill(0, 0, 1), CurvedEdge{200, 0, 0, 200}, StraightEdge{-200, -200}}));
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    ASSERT_EQ(paths.size(), 1u);
    // The straight edge starts from the curve's anchor (10, 10) and closes at the start.
    EXPECT_EQ(describe(*paths[0]), "M 0 0, C 10 0 10 10, L 0 0");
    EXPECT_EQ(paths[0]->style.type, FillStyle::Type::Solid);
    EXPECT_EQ(paths[0]->style.rgb, 0x336699u);
    EXPECT_DOUBLE_EQ(paths[0]->style.alpha, 0x80 / 255.0);
}

// Guards against converting each delta to pixels on its own, which makes paths drift.
TEST_F(ShapeDrawing, AddsSubPixelEdgesUpInTwipsSoPathsDoNotDrift) {
    std::vector<swfwriter::ShapeRecord> records = {moveAndFill(7, 3, 1)};
    for (int i = 0; i < 3; ++i) records.push_back(StraightEdge{0, 39});
    for (int i = 0; i < 20; ++i) records.push_back(StraightEdge{1, 0});
    records.push_back(CurvedEdge{13, 0, 0, 13});
    TagStream t;
    t.defineShape(shapeOf({swfwriter::FillStyle::solid(0xFF000000)}, records));
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    ASSERT_EQ(paths.size(), 1u);
    const auto& c = paths[0]->commands;
    ASSERT_EQ(c.size(), 1u + 3 + 20 + 1);
    EXPECT_DOUBLE_EQ(c[0].x, 0.35);
    EXPECT_DOUBLE_EQ(c[0].y, 0.15);
    EXPECT_DOUBLE_EQ(c[3].y, (3 + 3 * 39) / 20.0); // 6.0, not 3 x 1.95 truncated to 3
    EXPECT_DOUBLE_EQ(c[23].x, (7 + 20) / 20.0);    // twenty 1-twip edges move the pen 1 pixel
    EXPECT_DOUBLE_EQ(c[24].cx, (7 + 20 + 13) / 20.0);
    EXPECT_DOUBLE_EQ(c[24].y, (3 + 3 * 39 + 13) / 20.0);
}

TEST_F(ShapeDrawing, EndsWithTheLastOfTwoFillsOfOneRecordAndStartsEachFillAtThePen) {
    StyleChange both;
    both.moveTo = std::pair{0, 0};
    both.fill0 = 1;
    both.fill1 = 2;
    TagStream t;
    t.defineShape(shapeOf({swfwriter::FillStyle::solid(0xFFFF0000), swfwriter::FillStyle::solid(0xFF0000FF)},
                          {both, StraightEdge{100, 0}, StraightEdge{0, 100}, fillOnly(1), StraightEdge{-100, 0}}));
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0]->style.rgb, 0xFF0000u);
    EXPECT_EQ(describe(*paths[0]), "M 0 0");
    EXPECT_EQ(paths[1]->style.rgb, 0x0000FFu);
    EXPECT_EQ(describe(*paths[1]), "M 0 0, L 5 0, L 5 5");
    // A fill change without a move starts where the pen is.
    EXPECT_EQ(paths[2]->style.rgb, 0xFF0000u);
    EXPECT_EQ(describe(*paths[2]), "M 5 5, L 0 5");
}

TEST_F(ShapeDrawing, FillsWithTheDecodedImageThroughTheFillMatrixWithoutRepeat) {
    TagStream t;
    t.defineBitsLossless(2, 5, 5, 2, 1, swftest::argbBytes({0xFF112233, 0x80404040}));
    t.defineShape(
        shapeOf({swfwriter::FillStyle::bitmap(5, swfwriter::Matrix{std::pair{40.0, 20.0}, std::nullopt, 30, 50}, 0x40)},
                {moveAndFill(0, 0, 1), StraightEdge{80, 0}, StraightEdge{0, 20}}));
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    ASSERT_EQ(paths.size(), 1u);
    const FillStyle& style = paths[0]->style;
    ASSERT_EQ(style.type, FillStyle::Type::Bitmap);
    EXPECT_EQ(style.bitmap, swftest::imageDef(swf, 5)->getBitmapData());
    EXPECT_EQ(style.matrix, (flash::geom::Matrix{2, 0, 0, 1, 1.5, 2.5}));
    EXPECT_FALSE(style.repeat);
    EXPECT_TRUE(style.smooth);
}

// Guards against a fill whose id names no image cutting off the rest of the shape.
TEST_F(ShapeDrawing, LeavesOutOnlyTheFillWhoseBitmapIdNamesNoImage) {
    TagStream t;
    t.defineShape(shapeOf({swfwriter::FillStyle::solid(0xFF00FF00), swfwriter::FillStyle::bitmap(65535, {}),
                           swfwriter::FillStyle::bitmap(2, {})},
                          {moveAndFill(0, 0, 1), StraightEdge{20, 0}, fillOnly(2), StraightEdge{0, 20}, fillOnly(3),
                           StraightEdge{-20, 0}, fillOnly(1), StraightEdge{0, -20}}));
    auto other = shapeOf({swfwriter::FillStyle::solid(0xFF000000)}, {});
    other.id = 2; // a shape, not an image
    t.defineShape(other);
    swftest::TraceCapture traces;
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    EXPECT_TRUE(traces.contains("SWF runtime error : drawToShape failed to get bitmapData from ID"));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(describe(*paths[0]), "M 0 0, L 1 0");
    // The left-out fills' edges still moved the pen, so the last fill starts in place.
    EXPECT_EQ(paths[1]->style.rgb, 0x00FF00u);
    EXPECT_EQ(describe(*paths[1]), "M 0 1, L 0 0");
}

TEST_F(ShapeDrawing, FillsInSolidRedWhereTheImageCannotBeDecoded) {
    TagStream t;
    t.defineBitsJPEG(21, 5, {0xFF, 0xD8, 0x00, 0x01});
    t.defineShape(shapeOf({swfwriter::FillStyle::bitmap(5, {})}, {moveAndFill(0, 0, 1), StraightEdge{20, 20}}));
    swftest::TraceCapture traces;
    const auto shape = draw(t);
    const auto paths = pathsOf(*shape);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0]->style.type, FillStyle::Type::Solid);
    EXPECT_EQ(paths[0]->style.rgb, 0xFF0000u);
    EXPECT_DOUBLE_EQ(paths[0]->style.alpha, 1.0);
    EXPECT_TRUE(traces.contains("getBitmapData error - bitmapData is null!"));
}

TEST_F(ShapeDrawing, ShapesOfOneDefinitionShareOneDrawingWhileTheirImagesStayTheSame) {
    TagStream t;
    t.defineBitsLossless(2, 5, 5, 1, 1, swftest::argbBytes({0xFF102030}));
    t.defineShape(shapeOf({swfwriter::FillStyle::bitmap(5, {})}, {moveAndFill(0, 0, 1), StraightEdge{20, 20}}));
    swftest::loadTags(swf, t);
    const auto def = swftest::shapeDef(swf, 1);
    const auto image = swftest::imageDef(swf, 5);
    auto first = std::make_shared<flash::display::Shape>();
    auto second = std::make_shared<flash::display::Shape>();
    def->drawToShape(*first);
    def->drawToShape(*second);
    EXPECT_EQ(first->graphics().data(), second->graphics().data());

    // Once the image is unloaded and decoded anew, a new shape draws with the new pixels.
    const auto before = image->getBitmapData();
    CSwfMemoryManager::removeImage(*image);
    auto third = std::make_shared<flash::display::Shape>();
    def->drawToShape(*third);
    ASSERT_EQ(pathsOf(*third).size(), 1u);
    EXPECT_NE(pathsOf(*third)[0]->style.bitmap, before);
    EXPECT_EQ(pathsOf(*third)[0]->style.bitmap, image->m_pBitmapData);
    EXPECT_EQ(pathsOf(*first)[0]->style.bitmap, before);

    // A shape whose drawing code has changed is not shared from.
    third->graphics().clear();
    auto fourth = std::make_shared<flash::display::Shape>();
    def->drawToShape(*fourth);
    EXPECT_EQ(pathsOf(*fourth).size(), 1u);
    // A shape that already holds drawing gets the definition's added to it.
    auto drawn = std::make_shared<flash::display::Shape>();
    drawn->graphics().beginFill(0x00FF00);
    drawn->graphics().drawRect(0, 0, 1, 1);
    def->drawToShape(*drawn);
    EXPECT_EQ(pathsOf(*drawn).size(), 2u);
}

// Guards against a later instance of a symbol making its drawing anew (and so being rasterised anew)
// because the first instance is gone.
TEST_F(ShapeDrawing, ADefinitionKeepsItsDrawingWhenItsShapesAreGone) {
    TagStream t;
    t.defineShape(shapeOf({swfwriter::FillStyle::solid(0xFF336699)}, {moveAndFill(0, 0, 1), StraightEdge{20, 20}}));
    swftest::loadTags(swf, t);
    const auto def = swftest::shapeDef(swf, 1);
    auto first = std::make_shared<flash::display::Shape>();
    def->drawToShape(*first);
    const auto drawing = first->graphics().data();
    first.reset();

    auto later = std::make_shared<flash::display::Shape>();
    def->drawToShape(*later);
    EXPECT_EQ(later->graphics().data(), drawing);

    // The shape's own edits leave the kept drawing alone.
    later->graphics().beginFill(0x00FF00);
    later->graphics().drawRect(0, 0, 1, 1);
    auto next = std::make_shared<flash::display::Shape>();
    def->drawToShape(*next);
    EXPECT_EQ(next->graphics().data(), drawing);
    EXPECT_EQ(pathsOf(*next).size(), 1u);
}

// Guards against kept drawings growing without bound, or keeping pixels the image budget let go.
TEST_F(ShapeDrawing, KeptDrawingsStayUnderTheirBudgetAndGoWithTheirImages) {
    TagStream t;
    for (int id = 1; id <= 3; ++id) {
        swfwriter::Shape s = shapeOf({swfwriter::FillStyle::solid(0xFF000000u | uint32_t(id))},
                                     {moveAndFill(0, 0, 1), StraightEdge{20, 20}, StraightEdge{-20, 0}});
        s.id = id;
        t.defineShape(s);
    }
    t.defineBitsLossless(2, 5, 5, 1, 1, swftest::argbBytes({0xFF102030}));
    swfwriter::Shape filled =
        shapeOf({swfwriter::FillStyle::bitmap(5, {})}, {moveAndFill(0, 0, 1), StraightEdge{20, 20}});
    filled.id = 4;
    t.defineShape(filled);
    swftest::loadTags(swf, t);
    const auto drawOnce = [&](int id) {
        auto shape = std::make_shared<flash::display::Shape>();
        swftest::shapeDef(swf, id)->drawToShape(*shape);
    };

    drawOnce(1);
    const uint64_t one = CSwfDrawingBudget::bytesUsed();
    ASSERT_GT(one, 0u);
    // Room for two: the third drawing reaches the budget and the oldest go until under half.
    CSwfDrawingBudget::setBudget(one * 3 - 1);
    drawOnce(2);
    EXPECT_TRUE(swftest::shapeDef(swf, 1)->hasPreparedDrawing());
    drawOnce(3);
    EXPECT_FALSE(swftest::shapeDef(swf, 1)->hasPreparedDrawing());
    EXPECT_FALSE(swftest::shapeDef(swf, 2)->hasPreparedDrawing());
    EXPECT_TRUE(swftest::shapeDef(swf, 3)->hasPreparedDrawing());
    EXPECT_EQ(CSwfDrawingBudget::bytesUsed(), one);
    // A dropped drawing is made again by the next shape and listed at the end.
    drawOnce(1);
    EXPECT_EQ(CSwfDrawingBudget::listedShapes(),
              (std::vector<const swfnew::dictionaryObjects::CSwfShapeDef*>{swftest::shapeDef(swf, 3).get(),
                                                                           swftest::shapeDef(swf, 1).get()}));

    CSwfDrawingBudget::setBudget(CSwfDrawingBudget::kDefaultBytes);
    drawOnce(4);
    const auto image = swftest::imageDef(swf, 5);
    std::weak_ptr<flash::display::BitmapData> pixels = image->m_pBitmapData;
    ASSERT_TRUE(swftest::shapeDef(swf, 4)->hasPreparedDrawing());
    CSwfMemoryManager::removeImage(*image);
    EXPECT_FALSE(swftest::shapeDef(swf, 4)->hasPreparedDrawing());
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(CSwfDrawingBudget::listedShapes().size(), 2u);
}
