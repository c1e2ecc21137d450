// Place tags keep exactly the fields their flags announce, and merging keeps what a Modify leaves out.
#include "SwfTestFiles.h"

#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"

#include <gtest/gtest.h>

using swfnew::dictionaryObjects::movieClipDef::CMovieClipDef;
using swfnew::dictionaryObjects::movieClipDef::CPlaceObjectTagDef;
using swfwriter::PlaceObject;
using swfwriter::TagStream;

namespace {

// Loads a sprite whose frame 1 holds the given place tags, followed by a second tag that must still
// be read correctly; returns the parsed tags.
std::vector<CPlaceObjectTagDef> parsed(const std::vector<std::pair<int, PlaceObject>>& tags,
                                       std::string* error = nullptr) {
    TagStream body;
    // Each tag is written as PlaceObject3 when its version is 3 and as PlaceObject2 otherwise, so
    // one sprite can mix both versions in the order given.
    for (const auto& [version, p] : tags) version == 3 ? body.placeObject3(p) : body.placeObject2(p);
    // The RemoveObject2 at depth 999 is the tag that must still be read after the place tags; a
    // reader that takes too many or too few bytes of a place tag misreads or loses it.
    body.removeObject2(999).showFrame().end();
    TagStream root;
    // Shape 1 is the character that the place tags name, and the sprite with id 5 holds the
    // written body.
    root.defineShape({.id = 1}).defineSprite(5, 1, body);
    swfnew::CSwf swf;
    // An empty string means the load succeeded; any other text is the error that ended it.
    const std::string e = swftest::load(swf, swftest::Backend::Memory, swftest::fileWith(root));
    if (error) *error = e;
    std::vector<CPlaceObjectTagDef> out;
    // After a failed load the result is empty, so callers check the error before indexing into it.
    if (!e.empty()) return out;
    // The cast assumes that the dictionary entry with id 5 is the sprite defined above.
    auto sprite = std::static_pointer_cast<CMovieClipDef>(swf.getObjectFromDictionaryByID(5));
    const auto& frameTags = sprite->getFrame(1)->m_aTags;
    // Only place tags are kept; the trailing remove tag is checked separately instead of being
    // returned.
    for (const auto& t : frameTags)
        if (auto p = t->asPlaceTag()) out.push_back(*p);
    // Yields -1 when the last tag is not a remove tag, so a reader that lost step fails this
    // expectation instead of dereferencing a null pointer.
    EXPECT_EQ(frameTags.back()->asRemoveTag() ? frameTags.back()->asRemoveTag()->m_nDepth : -1, 999);
    return out;
}

} // namespace

TEST(PlaceObjectTag, ReadsEachFlaggedFieldOfBothVersions) {
    // The translation is written in twips, so 40 and 60 read back as pixels 2 and 3; the scale of
    // 2 keeps no rotation.
    const swfwriter::Matrix m{std::pair{2.0, 2.0}, std::nullopt, 40, 60};
    // Multipliers are over 256, so 128, 256, 256 and 64 read as 0.5, 1, 1 and 0.25; the add terms
    // 1, 2, 3 and 4 come back unchanged.
    const swfwriter::Cxform cx{std::array{128, 256, 256, 64}, std::array{1, 2, 3, 4}};
    struct Case {
        const char* name;
        int version;
        PlaceObject tag;
        std::function<void(const CPlaceObjectTagDef&)> check;
    };
    const Case cases[] = {
        {"add with a character only",
         2,
         {.depth = 3, .characterId = 1},
         [](const CPlaceObjectTagDef& t) {
             EXPECT_TRUE(t.isAdd());
             EXPECT_EQ(t.depth, 3);
             EXPECT_EQ(t.characterId, 1);
             // With only a character written, none of the optional field flags may be set.
             EXPECT_FALSE(t.hasMatrix || t.hasName || t.hasColorTransform || t.hasRatio || t.hasClipDepth);
             EXPECT_FALSE(t.matrix.has_value());
         }},
        {"modify with matrix and colour transform",
         2,
         {.depth = 3, .move = true, .matrix = m, .cxform = cx},
         [](const CPlaceObjectTagDef& t) {
             EXPECT_TRUE(t.isModify());
             EXPECT_EQ(t.matrix->get_matrix(), flash::geom::Matrix(2, 0, 0, 2, 2, 3));
             EXPECT_EQ(t.colorTransform->get_colorTransform(),
                       flash::geom::ColorTransform(0.5, 1, 1, 0.25, 1, 2, 3, 4));
         }},
        {"replace with ratio, name and clip depth",
         2,
         {.depth = 4, .move = true, .characterId = 1, .ratio = 7, .name = "door", .clipDepth = 9},
         [](const CPlaceObjectTagDef& t) {
             // A tag with both the move flag and a character counts as a replace.
             EXPECT_TRUE(t.isReplace());
             EXPECT_EQ(t.ratio, 7);
             EXPECT_EQ(t.instanceName, "door");
             EXPECT_EQ(t.clipDepth, 9);
         }},
        {"version 3 with class name, filters, blend mode and cache",
         3,
         {.depth = 2,
          .characterId = 1,
          .name = "lamp",
          .className = "Lamp",
          .filters = std::vector{swfwriter::FilterRecord::blur(4, 4, 1),
                                 swfwriter::FilterRecord::glow(0xFFFFFFFF, 2, 2, 1, false, false, false, 1)},
          .blendMode = 8,
          .bitmapCache = 1,
          .hasImage = true},
         [](const CPlaceObjectTagDef& t) {
             EXPECT_EQ(t.className, "Lamp");
             EXPECT_EQ(t.instanceName, "lamp");
             ASSERT_EQ(t.m_aFilterList.size(), 2u);
             // The blur filter must come back with id 1 and the glow filter with id 2, in the
             // order they were written.
             EXPECT_EQ(t.m_aFilterList[0]->id, 1);
             EXPECT_EQ(t.m_aFilterList[1]->id, 2);
             EXPECT_TRUE(t.hasBlendMode && t.hasCacheAsBitmap && t.hasImage && t.hasClassName && t.hasFilterList);
             EXPECT_EQ(t.blendMode, 8);
             EXPECT_EQ(t.bitmapCache, 1);
             EXPECT_EQ(t.m_nVersion, 3);
         }},
        // Guards the stream running out of step when later-version fields follow what the reader knows.
        {"version 3 fields announced by bits 5 and 6 are skipped",
         3,
         {.depth = 2, .characterId = 1, .blendMode = 1, .extraFlags2 = 0x60, .trailingBytes = {0xAA, 0xBB, 0xCC, 0xDD}},
         [](const CPlaceObjectTagDef& t) { EXPECT_EQ(t.blendMode, 1); }},
    };
    // Each case loads its own one-tag sprite, and the case name labels any failure.
    for (const auto& c : cases) {
        std::string error;
        const auto tags = parsed({{c.version, c.tag}}, &error);
        // The ASSERT stops the whole test at the first case that fails to load, and the later
        // cases do not run.
        ASSERT_EQ(error, "") << c.name;
        ASSERT_EQ(tags.size(), 1u) << c.name;
        c.check(tags[0]);
    }
}

TEST(PlaceObjectTag, EndsTheLoadOnClipActionsAndUnsupportedFilters) {
    std::string error;
    // Having clip actions at all ends the load; the error must name both the reason and the tag
    // kind.
    parsed({{2, PlaceObject{.depth = 1, .characterId = 1, .clipActions = {0, 0, 0, 0}}}}, &error);
    EXPECT_TRUE(swftest::startsWith(error, "SWF ERROR : Clip actions are not supported!")) << error;
    EXPECT_NE(error.find("PlaceObject2"), std::string::npos) << error; // the error names the tag
    // The error string is reused, because the helper overwrites it on each call.
    parsed({{3, PlaceObject{.depth = 1,
                            .characterId = 1,
                            .filters = std::vector{swfwriter::FilterRecord::raw(5, std::vector<uint8_t>(20))}}}},
           &error);
    EXPECT_TRUE(swftest::startsWith(error, "SWF ERROR - unsupported filter type used : 5")) << error;
}

// Guards a Modify tag replacing the whole placement: the instance name must survive it.
TEST(PlaceObjectTag, MergingAModifyKeepsTheFieldsItDoesNotCarry) {
    // All four tags sit at depth 2: a full PlaceObject3 add, two modifies, and a replace that
    // carries only a ratio.
    const auto tags = parsed({
        {3,
         {.depth = 2,
          .characterId = 1,
          .matrix = swfwriter::Matrix{std::nullopt, std::nullopt, 20, 20},
          .cxform = swfwriter::Cxform{std::array{128, 128, 128, 128}, std::nullopt},
          .name = "handle",
          .filters = std::vector{swfwriter::FilterRecord::blur(2, 2, 1)},
          .blendMode = 8}},
        {2, {.depth = 2, .move = true, .matrix = swfwriter::Matrix{std::nullopt, std::nullopt, 200, 0}}},
        {2, {.depth = 2, .move = true, .cxform = swfwriter::Cxform{std::nullopt, std::array{10, 0, 0, 0}}}},
        {2, {.depth = 2, .move = true, .characterId = 1, .ratio = 3}},
    });
    ASSERT_EQ(tags.size(), 4u);
    // The merge starts from a copy of the add and applies each later tag in order.
    CPlaceObjectTagDef state = tags[0];
    for (size_t i = 1; i < tags.size(); ++i) state.mergeFrom(tags[i]);
    EXPECT_EQ(state.instanceName, "handle");
    EXPECT_TRUE(state.hasName);
    // The second matrix replaces the first instead of adding to it: 200 twips of translation
    // become 10 pixels, the earlier 20 twips are lost, and with no scale written the scale is 1.
    EXPECT_EQ(state.matrix->get_matrix(), flash::geom::Matrix(1, 0, 0, 1, 10, 0));
    // The later colour transform replaces the earlier one whole: the 0.5 multipliers return to 1,
    // and only the red add of 10 remains.
    EXPECT_EQ(state.colorTransform->get_colorTransform(), flash::geom::ColorTransform(1, 1, 1, 1, 10, 0, 0, 0));
    EXPECT_EQ(state.m_aFilterList.size(), 1u);
    EXPECT_EQ(state.blendMode, 8);
    // The ratio comes from the replace tag, while the character and depth keep their earlier
    // values.
    EXPECT_EQ(state.ratio, 3);
    EXPECT_EQ(state.characterId, 1);
    EXPECT_EQ(state.depth, 2);
    // The tags themselves are untouched: a clip still applies a Modify's own fields only.
    EXPECT_FALSE(tags[1].hasName);
}
