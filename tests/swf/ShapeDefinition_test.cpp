// A shape tag is read into fill styles and drawing instructions, for each of the four shape versions.
#include "SwfDefinitionFixtures.h"

#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "tools/swfwriter/ByteWriter.h"

#include <gtest/gtest.h>

using swfnew::dictionaryObjects::CCurvedEdgeRecord;
using swfnew::dictionaryObjects::CFillStyleRecord;
using swfnew::dictionaryObjects::CMoveToRecord;
using swfnew::dictionaryObjects::CShapeInstruction;
using swfnew::dictionaryObjects::CStraightEdgeRecord;
using swftest::moveAndFill;
using swfwriter::CurvedEdge;
using swfwriter::FillStyle;
using swfwriter::LineStyle;
using swfwriter::StraightEdge;
using swfwriter::StyleChange;
using swfwriter::TagStream;

namespace {

swfwriter::Shape shapeOf(int version, std::vector<FillStyle> fills, std::vector<swfwriter::ShapeRecord> records = {}) {
    swfwriter::Shape s;
    s.id = 1;
    s.version = version;
    s.styles.fills = std::move(fills);
    s.records = std::move(records);
    return s;
}

// The instructions as text, so a whole list compares in one line: M x y, L dx dy (with - for a
// missing axis), C cx cy ax ay, F n.
std::string describe(const std::vector<CShapeInstruction>& instructions) {
    std::string out;
    for (const auto& i : instructions) {
        if (!out.empty()) out += ", ";
        if (const auto* m = std::get_if<CMoveToRecord>(&i)) {
            out += "M " + std::to_string(m->m_nX) + " " + std::to_string(m->m_nY);
        } else if (const auto* l = std::get_if<CStraightEdgeRecord>(&i)) {
            out += "L " + (l->m_bHasX ? std::to_string(l->m_nX) : "-") + " " +
                   (l->m_bHasY ? std::to_string(l->m_nY) : "-");
        } else if (const auto* c = std::get_if<CCurvedEdgeRecord>(&i)) {
            out += "C " + std::to_string(c->m_nX) + " " + std::to_string(c->m_nY) + " " +
                   std::to_string(c->m_nAnchorX) + " " + std::to_string(c->m_nAnchorY);
        } else {
            out += "F " + std::to_string(std::get<CFillStyleRecord>(i).m_nFill);
        }
    }
    return out;
}

} // namespace

TEST(ShapeDefinition, CountsFillStylesWithTheExtendedCountOnlyFromVersionTwo) {
    struct Case {
        const char* name;
        int version;
        std::size_t fills;
        bool forceExtended;
    };
    // DefineShape reads the byte 255 as a count; later versions read a UI16 after it.
    const Case cases[] = {
        {"DefineShape with 255 fills in one byte", 1, 255, false},
        {"DefineShape2 with 255 fills behind 0xFF", 2, 255, false},
        {"DefineShape3 with 300 fills behind 0xFF", 3, 300, false},
        {"DefineShape4 with 3 fills in the extended form", 4, 3, true},
    };
    for (const auto& c : cases) {
        auto shape = shapeOf(c.version, std::vector<FillStyle>(c.fills, FillStyle::solid(0xFF102030)),
                             {moveAndFill(0, 0, 1), StraightEdge{20, 0}});
        shape.forceExtendedCounts = c.forceExtended;
        swfnew::CSwf swf;
        TagStream t;
        t.defineShape(shape);
        swftest::loadTags(swf, t);
        auto def = swftest::shapeDef(swf, 1);
        ASSERT_TRUE(def) << c.name;
        EXPECT_EQ(def->m_aFillStyles.size(), c.fills) << c.name;
        EXPECT_EQ(describe(def->m_aShapeInstructions), "M 0 0, F 1, L 20 -") << c.name;
    }
}

TEST(ShapeDefinition, ReadsTheExtendedLineStyleCountInEveryVersion) {
    // A DefineShape whose line style count is 0xFF followed by a UI16 of 1.
    swfwriter::ByteWriter w;
    w.u16(1);
    w.rect({0, 200, 0, 200});
    w.u8(0);    // fills
    w.u8(0xFF); // lines, extended
    w.u16(1);
    w.u16(20); // width
    w.rgb(0xFF000000);
    w.ub(4, 0); // fill bits
    w.ub(4, 1); // line bits
    w.ub(1, 0); // style change: move to (60, -40)
    w.ub(5, 0x01);
    w.ub(5, 8);
    w.sb(8, 60);
    w.sb(8, -40);
    w.ub(6, 0); // end
    swfnew::CSwf swf;
    TagStream t;
    t.tag(2, w.take());
    swftest::loadTags(swf, t);
    EXPECT_EQ(describe(swftest::shapeDef(swf, 1)->m_aShapeInstructions), "M 60 -40");
}

TEST(ShapeDefinition, KeepsSolidAndBitmapFillsAsEachVersionWritesThem) {
    const swfwriter::Matrix bitmapMatrix{std::pair{20.0, 40.0}, std::pair{2.0, -2.0}, 100, -60};
    for (int version = 1; version <= 4; ++version) {
        for (int type = 0x40; type <= 0x43; ++type) {
            swfnew::CSwf swf;
            TagStream t;
            t.defineShape(shapeOf(
                version, {FillStyle::solid(0x80336699), FillStyle::bitmap(7, bitmapMatrix, type), FillStyle{0x20}}));
            swftest::loadTags(swf, t);
            const auto& fills = swftest::shapeDef(swf, 1)->m_aFillStyles;
            ASSERT_EQ(fills.size(), 3u);
            // RGB in versions 1 and 2 is opaque; RGBA keeps its alpha.
            EXPECT_EQ(fills[0].m_nBitmapID, 0);
            EXPECT_EQ(fills[0].m_nColor, version < 3 ? 0xFF336699u : 0x80336699u) << version;
            EXPECT_EQ(fills[1].m_nBitmapID, 7);
            ASSERT_TRUE(fills[1].m_pBitmapMatrix);
            // Scale and skew map bitmap pixels to twips, so they are divided by 20; the translation is
            // in twips and becomes pixels in the matrix.
            EXPECT_EQ(fills[1].m_pBitmapMatrix->get_matrix(), (flash::geom::Matrix{1, 0.1, -0.1, 2, 5, -3}))
                << version << " " << type;
            // An unknown type is an empty style.
            EXPECT_EQ(fills[2].m_nBitmapID, 0);
            EXPECT_EQ(fills[2].m_nColor, 0u);
        }
    }
}

TEST(ShapeDefinition, RefusesGradientFillsAlsoInsideLineStyles) {
    FillStyle gradient{0x10, 0, 0, {}, {{0, 0xFF000000}, {255, 0xFFFFFFFF}}};
    auto inFills = shapeOf(3, {gradient});
    auto inLine = shapeOf(4, {FillStyle::solid(0xFF000000)});
    inLine.styles.lines = {LineStyle{.fill = gradient}};
    for (const auto& shape : {inFills, inLine}) {
        swfnew::CSwf swf;
        TagStream t;
        t.defineShape(shape);
        const std::string error = swftest::load(swf, swftest::Backend::Memory, swftest::fileWith(t));
        EXPECT_TRUE(swftest::startsWith(error, "SWF ERROR : Shapes with gradient fills are not supported!")) << error;
    }
}

TEST(ShapeDefinition, AppendsTheFillOfALineStyleToTheFillStyles) {
    auto shape = shapeOf(4, {FillStyle::solid(0xFF0000FF)}, {moveAndFill(0, 0, 1), StraightEdge{0, 40}});
    shape.styles.lines = {LineStyle{.joinStyle = 2, .miterLimit = 2.5, .fill = FillStyle::bitmap(9, {})},
                          LineStyle{.color = 0x80FFFFFF}};
    swfnew::CSwf swf;
    TagStream t;
    t.defineShape(shape);
    swftest::loadTags(swf, t);
    const auto def = swftest::shapeDef(swf, 1);
    ASSERT_EQ(def->m_aFillStyles.size(), 2u);
    EXPECT_EQ(def->m_aFillStyles[1].m_nBitmapID, 9);
    // The miter limit and the colour of the second line were read: the records are still in step.
    EXPECT_EQ(describe(def->m_aShapeInstructions), "M 0 0, F 1, L - 40");
}

TEST(ShapeDefinition, TurnsRecordsIntoInstructionsInTwips) {
    StyleChange bothFills;
    bothFills.fill0 = 1;
    bothFills.fill1 = 2;
    StyleChange newSet;
    newSet.newStyles = swfwriter::StyleSet{{FillStyle::solid(0xFF00FF00), FillStyle::solid(0xFF0000FF)}, {LineStyle{}}};
    newSet.fill1 = 2; // read before the new set, so it still counts in the old one
    StyleChange firstOfNewSet;
    firstOfNewSet.fill0 = 0;
    firstOfNewSet.fill1 = 1;
    StyleChange lineOnly;
    lineOnly.line = 1;
    struct Case {
        const char* name;
        std::vector<swfwriter::ShapeRecord> records;
        const char* expected;
    };
    const Case cases[] = {
        {"a curve then a straight edge back to the start",
         {moveAndFill(0, 0, 1), CurvedEdge{200, 0, 0, 200}, StraightEdge{-200, -200}},
         "M 0 0, F 1, C 200 0 0 200, L -200 -200"},
        {"horizontal, vertical and general edges, one forced general",
         {moveAndFill(-20, 40, 1), StraightEdge{39, 0}, StraightEdge{0, -39}, StraightEdge{7, 0, true}},
         "M -20 40, F 1, L 39 -, L - -39, L 7 0"},
        {"fill 0 and fill 1 of one record become two fill records", {bothFills}, "F 1, F 2"},
        // After new styles, index 1 is the first fill of the new set and 0 stays no fill.
        {"a new style set offsets its fill indexes by the fills before it",
         {moveAndFill(0, 0, 1), StraightEdge{20, 0}, newSet, StraightEdge{0, 20}, firstOfNewSet, StraightEdge{-20, 0}},
         "M 0 0, F 1, L 20 -, F 2, L - 20, F 0, F 3, L -20 -"},
        {"a line style change is read and dropped", {lineOnly, StraightEdge{0, 20}}, "L - 20"},
    };
    for (const auto& c : cases) {
        auto shape = shapeOf(2, {FillStyle::solid(0xFFFF0000), FillStyle::solid(0xFF00FFFF)}, c.records);
        shape.styles.lines = {LineStyle{}};
        swfnew::CSwf swf;
        TagStream t;
        t.defineShape(shape);
        swftest::loadTags(swf, t);
        EXPECT_EQ(describe(swftest::shapeDef(swf, 1)->m_aShapeInstructions), c.expected) << c.name;
    }
}

TEST(ShapeDefinition, LeavesUnreadBodyBytesToTheTagLoopButRefusesRecordsRunningPastTheBody) {
    auto shape = shapeOf(1, {FillStyle::solid(0xFF000000)}, {moveAndFill(0, 0, 1), StraightEdge{20, 20}});
    auto padded = shape.body();
    padded.insert(padded.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    swfnew::CSwf swf;
    TagStream t;
    t.tag(2, padded).defineShape([] {
        auto next = shapeOf(3, {FillStyle::solid(0xFF000000)});
        next.id = 2;
        return next;
    }());
    swftest::loadTags(swf, t);
    EXPECT_EQ(describe(swftest::shapeDef(swf, 1)->m_aShapeInstructions), "M 0 0, F 1, L 20 20");
    EXPECT_TRUE(swftest::shapeDef(swf, 2));

    // A record stream cut short would read on into the next tag.
    auto cutShort = shape.body();
    cutShort.resize(cutShort.size() - 2);
    swfnew::CSwf cut;
    TagStream u;
    u.tag(2, cutShort).defineShape(shape);
    EXPECT_TRUE(swftest::startsWith(swftest::load(cut, swftest::Backend::Memory, swftest::fileWith(u)), "SWF ERROR"));
}

TEST(ShapeDefinition, ListsTheImagesOfItsBitmapFillsOnce) {
    swfnew::CSwf swf;
    TagStream t;
    t.defineBitsJPEG(21, 5, swftest::solidJpeg(2, 2, 0xFF808080));
    t.defineShape(shapeOf(3, {FillStyle::bitmap(5, {}), FillStyle::bitmap(65535, {}), FillStyle::bitmap(5, {}),
                              FillStyle::bitmap(6, {}), FillStyle::solid(0xFF000000)}));
    swfwriter::TagStream body;
    body.placeObject2({.depth = 1, .characterId = 1}).showFrame().end();
    t.defineSprite(6, 1, body); // a sprite id used as a bitmap is not an image
    swftest::loadTags(swf, t);
    std::vector<std::shared_ptr<swfnew::dictionaryObjects::CSwfImageDef>> images;
    swftest::shapeDef(swf, 1)->fillArrayWithUsedImageIDs(images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0], swftest::imageDef(swf, 5));
}

// Regression: the matrix of the last line style's bitmap fill left the reader mid-byte, so NumFillBits
// and NumLineBits came from the matrix's padding and every record after them was out of step.
TEST(ShapeDefinition, ReadsADefineShape4WhoseLastLineStyleHasABitmapFill) {
    // Assembled by hand from the format, so neither the reader nor the writer can be wrong in step.
    const std::vector<uint8_t> body = {
        0x01, 0x00,                         // ShapeId 1
        0x00, 0x00, 0x00,                   // ShapeBounds and EdgeBounds (0 bits each), flags
        0x01, 0x00, 0xFF, 0x00, 0x00, 0xFF, // one fill: solid red, RGBA
        0x01, 0x14, 0x00,                   // one line style: LINESTYLE2, width 20
        0x08, 0x00,                         // caps and join 0, HasFill, the rest 0
        0x41, 0x07, 0x00,                   // its fill: clipped bitmap 7
        0x0E, 0x51, 0x47,                   // MATRIX: translate (20, 40) in 7 bits; 21 bits, padding 111
        0x11,                               // NumFillBits 1, NumLineBits 1, on the next byte
        // move to (20, 20) with fill 0 = 1; horizontal 200; vertical 200; general (-200, -200); end
        0x0C, 0xCA, 0x29, 0xDC, 0x64, 0x6E, 0xB2, 0x37, 0xCE, 0x27, 0x00, 0x00};
    swfnew::CSwf swf;
    TagStream t;
    t.tag(83, body);
    swftest::loadTags(swf, t);
    const auto def = swftest::shapeDef(swf, 1);
    ASSERT_TRUE(def);
    ASSERT_EQ(def->m_aFillStyles.size(), 2u);
    EXPECT_EQ(def->m_aFillStyles[0].m_nColor, 0xFFFF0000u);
    EXPECT_EQ(def->m_aFillStyles[1].m_nBitmapID, 7);
    ASSERT_TRUE(def->m_aFillStyles[1].m_pBitmapMatrix);
    EXPECT_DOUBLE_EQ(def->m_aFillStyles[1].m_pBitmapMatrix->get_matrix().ty, 2);
    EXPECT_EQ(describe(def->m_aShapeInstructions), "M 20 20, F 1, L 200 -, L - 200, L -200 -200");

    // The writer lays the same shape out byte for byte (it aligns after the styles too), padding with 0.
    auto written = shapeOf(4, {FillStyle::solid(0xFFFF0000)},
                           {StyleChange{.moveTo = std::pair{20, 20}, .fill0 = 1}, StraightEdge{200, 0},
                            StraightEdge{0, 200}, StraightEdge{-200, -200}});
    written.bounds = written.edgeBounds = {0, 0, 0, 0, 0};
    written.styles.lines = {LineStyle{.width = 20, .fill = FillStyle::bitmap(7, {.tx = 20, .ty = 40})}};
    auto zeroPadded = body;
    zeroPadded[21] = 0x40;
    EXPECT_EQ(written.body(), zeroPadded);
}
