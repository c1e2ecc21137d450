// A place tag writes only the fields it carries onto a display object, and never the matrix of one
// that game code has placed.
#include "SwfTestFiles.h"

#include "platform/flash/display/Shape.h"
#include "platform/flash/filters/Filters.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"

#include <gtest/gtest.h>

using flash::display::BlendMode;
using swfnew::dictionaryObjects::movieClipDef::CPlaceObjectTagDef;
using swfwriter::PlaceObject;

namespace {

// Writes the placement as a version 3 body and parses it back with a throwaway CSwf, giving the
// tag version and the body's byte length. Each test thus works on a definition read the way a
// loaded file would be read.
CPlaceObjectTagDef parsedTag(const PlaceObject& p) {
    const auto body = p.body(3);
    swfnew::datastream::SWFData data;
    data.setByteArray(body);
    swfnew::CSwf swf;
    CPlaceObjectTagDef tag;
    tag.parse(swf, data, 3, static_cast<uint32_t>(body.size()));
    return tag;
}

// An object whose every field differs from what the tags below write.
std::shared_ptr<flash::display::Shape> preparedObject() {
    // Starts at translation (7, 8), alpha 0.5, name "before", MULTIPLY and one blur filter. A
    // field that a tag leaves alone must still read these values afterwards.
    auto o = flash::display::create<flash::display::Shape>();
    o->set_matrix({1, 0, 0, 1, 7, 8});
    o->set_colorTransform({1, 1, 1, 0.5});
    o->set_name("before");
    o->set_blendMode(BlendMode::MULTIPLY);
    o->set_filters({std::make_shared<flash::filters::BlurFilter>(9, 9, 1)});
    return o;
}

const swfwriter::Matrix kMove{std::nullopt, std::nullopt, 200, 400};        // (10, 20) pixels
const swfwriter::Cxform kFade{std::array{256, 256, 256, 64}, std::nullopt}; // alpha 0.25
const std::vector<swfwriter::FilterRecord> kGlow{
    swfwriter::FilterRecord::glow(0xFF00FF00, 4, 4, 1, false, false, false, 1)};

} // namespace

TEST(CopyToDisplayObject, WritesOnlyTheFieldsTheTagCarries) {
    // One row per field a tag can carry: the tag, then the matrix, alpha, name, blend mode and
    // filter kind the object must show after the copy.
    struct Case {
        const char* name;
        PlaceObject tag;
        flash::geom::Matrix matrix;
        double alpha;
        const char* objectName;
        BlendMode blend;
        flash::filters::FilterKind filter;
    };
    using K = flash::filters::FilterKind;
    // before is the prepared object's own matrix; moved is kMove's 200 and 400 twips divided by
    // 20.
    const flash::geom::Matrix before{1, 0, 0, 1, 7, 8}, moved{1, 0, 0, 1, 10, 20};
    // The blend rows pin the mapping as the code applies it: 1 sets NORMAL and 8 sets ADD, while 0
    // and 3 leave MULTIPLY in place.
    const Case cases[] = {
        {"nothing", {.depth = 1, .move = true}, before, 0.5, "before", BlendMode::MULTIPLY, K::Blur},
        {"matrix", {.depth = 1, .move = true, .matrix = kMove}, moved, 0.5, "before", BlendMode::MULTIPLY, K::Blur},
        {"colour transform",
         {.depth = 1, .move = true, .cxform = kFade},
         before,
         0.25,
         "before",
         BlendMode::MULTIPLY,
         K::Blur},
        {"name", {.depth = 1, .move = true, .name = "lever"}, before, 0.5, "lever", BlendMode::MULTIPLY, K::Blur},
        {"blend 0 leaves the mode",
         {.depth = 1, .move = true, .blendMode = 0},
         before,
         0.5,
         "before",
         BlendMode::MULTIPLY,
         K::Blur},
        {"blend 1 is normal",
         {.depth = 1, .move = true, .blendMode = 1},
         before,
         0.5,
         "before",
         BlendMode::NORMAL,
         K::Blur},
        {"blend 3 leaves the mode",
         {.depth = 1, .move = true, .blendMode = 3},
         before,
         0.5,
         "before",
         BlendMode::MULTIPLY,
         K::Blur},
        {"blend 8 is add", {.depth = 1, .move = true, .blendMode = 8}, before, 0.5, "before", BlendMode::ADD, K::Blur},
        {"filters", {.depth = 1, .move = true, .filters = kGlow}, before, 0.5, "before", BlendMode::MULTIPLY, K::Glow},
    };
    // A fresh prepared object per row, so a field written by one row cannot leak into the next.
    for (const auto& c : cases) {
        auto o = preparedObject();
        parsedTag(c.tag).copyToDisplayObject(*o);
        EXPECT_EQ(o->matrix(), c.matrix) << c.name;
        EXPECT_DOUBLE_EQ(o->alpha(), c.alpha) << c.name;
        EXPECT_EQ(o->name(), c.objectName) << c.name;
        EXPECT_EQ(o->blendMode(), c.blend) << c.name;
        // Exactly one filter after the glow row shows that the tag's list replaces the blur
        // instead of being appended to it.
        ASSERT_EQ(o->filters().size(), 1u) << c.name;
        EXPECT_EQ(o->filters()[0]->kind(), c.filter) << c.name;
        EXPECT_FALSE(o->m_bHasScriptedMatrix) << c.name; // a placement never marks the object
    }
}

TEST(CopyToDisplayObject, LeavesTheMatrixOfAScriptedObjectButAppliesTheRest) {
    auto o = preparedObject();
    // Setting x through code marks the object as scripted. The matrix, now with x 50, is captured
    // after that, so the comparison is against the scripted matrix.
    o->set_x(50);
    ASSERT_TRUE(o->m_bHasScriptedMatrix);
    const auto placed = o->matrix();
    // This tag carries every field, so only the matrix may be left out of the copy.
    parsedTag(
        {.depth = 1, .move = true, .matrix = kMove, .cxform = kFade, .name = "lever", .filters = kGlow, .blendMode = 8})
        .copyToDisplayObject(*o);
    EXPECT_EQ(o->matrix(), placed);
    EXPECT_DOUBLE_EQ(o->x(), 50);
    EXPECT_DOUBLE_EQ(o->alpha(), 0.25);
    EXPECT_EQ(o->name(), "lever");
    EXPECT_EQ(o->blendMode(), BlendMode::ADD);
    EXPECT_EQ(o->filters()[0]->kind(), flash::filters::FilterKind::Glow);
}

// Guards a Modify replacing the whole placement: an object made from the merged state keeps its name.
TEST(CopyToDisplayObject, AnObjectMadeFromTheMergedStateKeepsItsInstanceName) {
    // The Add holds the character, the name "bucket" and kMove. The Modify merged into it holds
    // only a new matrix with translation (0, 1000) twips.
    CPlaceObjectTagDef state = parsedTag({.depth = 1, .characterId = 3, .matrix = kMove, .name = "bucket"});
    state.mergeFrom(
        parsedTag({.depth = 1, .move = true, .matrix = swfwriter::Matrix{std::nullopt, std::nullopt, 0, 1000}}));
    auto fresh = flash::display::create<flash::display::Shape>();
    state.copyToDisplayObject(*fresh);
    EXPECT_EQ(fresh->name(), "bucket");
    // 1000 twips over 20 gives the 50 pixel y: the matrix comes from the Modify while the name
    // survives from the Add.
    EXPECT_EQ(fresh->matrix(), flash::geom::Matrix(1, 0, 0, 1, 0, 50));
}
