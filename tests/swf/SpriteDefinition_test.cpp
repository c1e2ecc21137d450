// Sprites split their tags into frames, keep their labels and list the images their frames show.
#include "SwfTestFiles.h"

#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"

#include <gtest/gtest.h>

using swfnew::dictionaryObjects::movieClipDef::CMovieClipDef;
using swfwriter::PlaceObject;
using swfwriter::TagStream;

namespace {

// Loads the root tags through the memory backend, failing the test on any error text, and returns
// the definition with this id as a sprite. The result is null when the id is undefined or holds
// another kind, so tests assert it before use.
std::shared_ptr<CMovieClipDef> loadSprite(swfnew::CSwf& swf, const TagStream& root, int id) {
    EXPECT_EQ(swftest::load(swf, swftest::Backend::Memory, swftest::fileWith(root)), "");
    return std::dynamic_pointer_cast<CMovieClipDef>(swf.getObjectFromDictionaryByID(id));
}

// Depths of the place tags of a frame, negative for remove tags.
std::vector<int> depthsOf(const CMovieClipDef& sprite, int frame) {
    std::vector<int> out;
    // Frames are numbered from 1, and the result of getFrame is used without a check, so the frame
    // must exist.
    for (const auto& tag : sprite.getFrame(frame)->m_aTags) {
        // Tags that are neither a place nor a remove add nothing, so a frame holding only other
        // tags gives an empty vector.
        if (auto p = tag->asPlaceTag()) out.push_back(p->depth);
        if (auto r = tag->asRemoveTag()) out.push_back(-r->m_nDepth);
    }
    return out;
}

// Builds a placement of a character at a depth and leaves the other PlaceObject fields at their
// defaults.
PlaceObject add(int depth, int character) { return {.depth = depth, .characterId = character}; }

} // namespace

TEST(SpriteDefinition, SplitsFramesAtShowFrameAndKeepsTheFrameCountField) {
    TagStream body;
    // Frame 1 places depth 1. Frame 2 places depth 2 and removes depth 1. The third showFrame
    // closes an empty frame 3, which still counts as a frame.
    body.placeObject2(add(1, 9)).showFrame().placeObject2(add(2, 9)).removeObject2(1).showFrame().showFrame().end();
    TagStream root;
    // Shape 9 is defined before the sprite so that its placements name a known character; 3 is the
    // sprite's frame count field.
    root.defineShape({.id = 9}).defineSprite(5, 3, body);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->m_nFrameCount, 3);
    ASSERT_EQ(sprite->m_aFrames.size(), 3u);
    EXPECT_EQ(depthsOf(*sprite, 1), std::vector<int>{1});
    EXPECT_EQ(depthsOf(*sprite, 2), (std::vector<int>{2, -1}));
    EXPECT_EQ(depthsOf(*sprite, 3), std::vector<int>{});
    // A frame number past the stored frames gives null rather than an error: with three frames,
    // getFrame(4) is null.
    EXPECT_EQ(sprite->getFrame(4), nullptr);
    EXPECT_EQ(sprite->getFrame(3)->m_nFrameNum, 3);
    // This body ends with an end tag and the flag is true; the empty-body test below has none and
    // leaves it false.
    EXPECT_TRUE(sprite->m_bLoaded);
}

TEST(SpriteDefinition, DropsTagsAfterTheLastShowFrame) {
    TagStream body;
    // One frame is closed. The placement at depth 2 and the end tag follow it with no showFrame,
    // so no second frame is stored.
    body.placeObject2(add(1, 9)).showFrame().placeObject2(add(2, 9)).end();
    TagStream root;
    root.defineShape({.id = 9}).defineSprite(5, 7, body);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    ASSERT_EQ(sprite->m_aFrames.size(), 1u);
    EXPECT_EQ(depthsOf(*sprite, 1), std::vector<int>{1});
    EXPECT_EQ(sprite->m_nFrameCount, 7); // the field is kept even though fewer frames are stored
}

TEST(SpriteDefinition, FindsTheFirstLabelOfAFrameAndTheFirstFrameOfALabel) {
    TagStream body;
    // Frame 1 carries two labels, the second flagged as a named anchor; frame 2 repeats "open" and
    // frame 3 is labelled "Shut".
    body.frameLabel("open").frameLabel("also_open", true).showFrame(); // a named-anchor byte does not shift later tags
    body.frameLabel("open").showFrame().frameLabel("Shut").showFrame().end();
    TagStream root;
    root.defineSprite(5, 3, body);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    ASSERT_TRUE(sprite);
    // Every label tag is kept, the repeated "open" included, which gives four entries for three
    // frames.
    EXPECT_EQ(sprite->m_aFrameLabels.size(), 4u);
    // A frame with several labels gives its first, so frame 1 yields "open" and not "also_open".
    // Frame 4 does not exist and gives nullopt.
    EXPECT_EQ(sprite->getLabelFromFrameNum(1), "open");
    EXPECT_EQ(sprite->getLabelFromFrameNum(3), "Shut");
    EXPECT_EQ(sprite->getLabelFromFrameNum(4), std::nullopt);
    // A label found on several frames gives the first of them, so "open" is 1 although frame 2
    // also carries it. A named anchor is found like any other label.
    EXPECT_EQ(sprite->getFrameNumFromLabel("open"), 1);
    EXPECT_EQ(sprite->getFrameNumFromLabel("also_open"), 1);
    // A label with no match gives 0, which no frame has because frames start at 1.
    EXPECT_EQ(sprite->getFrameNumFromLabel("shut"), 0); // case matters
    EXPECT_EQ(sprite->getFrameNumFromLabel("Shut"), 3);
}

TEST(SpriteDefinition, KeepsSceneLabelFramesAsStored) {
    TagStream body;
    // One scene at offset 0 and two frame labels at offsets 0 and 4; offset 4 lies past the only
    // frame of this sprite.
    body.sceneAndFrameLabels({{0, "Scene 1"}}, {{0, "start"}, {4, "end"}}).showFrame().end();
    TagStream root;
    root.defineSprite(5, 1, body);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    // Only the frame labels are listed, not the scene name. Their offsets stay as written (0 and
    // 4), with no check against the frame count.
    EXPECT_EQ(sprite->m_aFrameLabels, (std::vector<flash::display::FrameLabel>{{"start", 0}, {"end", 4}}));
}

TEST(SpriteDefinition, ListsPlacedImagesWithDuplicatesAndThoseOfNestedSprites) {
    TagStream inner;
    inner.placeObject2(add(1, 3)).showFrame().end();
    TagStream outer;
    // Frame 1 places image 2 at two depths. Frame 2 places sprite 4, whose own frame places image
    // 3.
    outer.placeObject2(add(1, 2)).placeObject2(add(2, 2)).showFrame().placeObject2(add(3, 4)).showFrame().end();
    TagStream root;
    // Two image definitions with minimal bodies; image bodies are not decoded during the load, so
    // these are enough for listing.
    root.defineBitsJPEG(21, 2, {0xFF, 0xD8}).defineBitsJPEG(21, 3, {0xFF, 0xD8});
    // The inner sprite 4 is defined before the outer one, so it is already in the dictionary when
    // sprite 5's placement of it is read.
    root.defineSprite(4, 1, inner).defineSprite(5, 2, outer);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    // These ids are known to hold images, so the unchecked cast is enough to compare handles.
    auto image = [&](int id) {
        return std::static_pointer_cast<swfnew::dictionaryObjects::CSwfImageDef>(swf.getObjectFromDictionaryByID(id));
    };
    // Images follow the order of placement: image 2 once for each of its two placements, then
    // image 3 reached through sprite 4.
    EXPECT_EQ(sprite->m_aImagesUsed, (std::vector{image(2), image(2), image(3)}));
}

TEST(SpriteDefinition, CountsOnlyCharactersDefinedBeforeTheSpriteEnds) {
    TagStream body;
    body.placeObject2(add(1, 8)).showFrame().end();
    TagStream root;
    // Image 8 is defined after the sprite. When sprite 5's placement is read, id 8 is not yet
    // known, and it is not added later.
    root.defineSprite(5, 1, body).defineBitsJPEG(21, 8, {0xFF, 0xD8});
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    EXPECT_TRUE(sprite->m_aImagesUsed.empty());
}

TEST(SpriteDefinition, TracesAnEmptySpriteBodyAndKeepsItEmpty) {
    swftest::TraceCapture traces;
    TagStream root;
    // Tag 39 is the sprite definition. With the frame count and body missing, the reader reaches
    // the end of the file inside it.
    root.tag(39, {5, 0}); // the character id and nothing else
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 5);
    // The load still succeeds and the sprite is registered under id 5, but it has no frames and
    // its loaded flag is clear.
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->m_aFrames.empty());
    EXPECT_FALSE(sprite->m_bLoaded);
    EXPECT_TRUE(traces.contains("WARNING: end of file encountered, no end tag."));
}

// The tags of a frame that holds a sprite definition stay in their frame, and the nested sprite's
// tags in its own frames.
TEST(SpriteDefinition, KeepsEachFramesTagsWhenASpriteIsDefinedInsideAFrame) {
    TagStream inner;
    // Nested sprite 7: frame 1 places depth 3, and frame 2 places depth 4 and removes depth 3.
    inner.placeObject2(add(3, 2)).showFrame().placeObject2(add(4, 2)).removeObject2(3).showFrame().end();
    TagStream outer;
    // The nested definition sits between two placements of frame 1. Its own showFrame tags must
    // not close the outer frame, so depths 1 and 2 both land in frame 1.
    outer.placeObject2(add(1, 2)).defineSprite(7, 2, inner).placeObject2(add(2, 2)).showFrame();
    outer.placeObject2(add(5, 2)).showFrame().end();
    TagStream root;
    root.defineBitsJPEG(21, 2, {0xFF, 0xD8}).defineSprite(9, 2, outer);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 9);
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->m_aFrames.size(), 2u);
    EXPECT_EQ(depthsOf(*sprite, 1), (std::vector{1, 2}));
    EXPECT_EQ(depthsOf(*sprite, 2), (std::vector{5}));
    // The nested sprite is registered in the library's dictionary like a top-level one.
    auto nested = std::dynamic_pointer_cast<CMovieClipDef>(swf.getObjectFromDictionaryByID(7));
    ASSERT_TRUE(nested);
    ASSERT_EQ(nested->m_aFrames.size(), 2u);
    EXPECT_EQ(depthsOf(*nested, 1), (std::vector{3}));
    EXPECT_EQ(depthsOf(*nested, 2), (std::vector{4, -3}));
}

// A sprite met twice through different nested sprites lists its images once, and a shape's bitmap
// fill already listed is not listed again.
TEST(SpriteDefinition, ListsTheImagesOfASpriteMetTwiceOnce) {
    // Shape 10's only fill is a bitmap fill of image 3, so listing its images reaches image 3
    // without any placement of it.
    swfwriter::Shape filled;
    filled.id = 10;
    filled.version = 1;
    filled.styles.fills = {swfwriter::FillStyle::bitmap(3, swfwriter::Matrix{})};
    // Moves to (0, 0) selecting fill 1, then draws two edges, which is enough outline for the fill
    // to be read.
    filled.records = {swfwriter::StyleChange{std::pair{0, 0}, std::nullopt, 1, std::nullopt, std::nullopt},
                      swfwriter::StraightEdge{200, 0}, swfwriter::StraightEdge{0, 200}};
    TagStream shared, left, right, top;
    // Sprite 6 places image 3, sprites 7 and 8 each place sprite 6, and sprite 9 places 7, 8,
    // shape 10 and image 2 in that order.
    shared.placeObject2(add(1, 3)).showFrame().end();
    left.placeObject2(add(1, 6)).showFrame().end();
    right.placeObject2(add(1, 6)).showFrame().end();
    top.placeObject2(add(1, 7)).placeObject2(add(2, 8)).placeObject2(add(3, 10)).placeObject2(add(4, 2));
    top.showFrame().end();
    TagStream root;
    root.defineBitsJPEG(21, 2, {0xFF, 0xD8}).defineBitsJPEG(21, 3, {0xFF, 0xD8}).defineShape(filled);
    root.defineSprite(6, 1, shared).defineSprite(7, 1, left).defineSprite(8, 1, right).defineSprite(9, 1, top);
    swfnew::CSwf swf;
    auto sprite = loadSprite(swf, root, 9);
    ASSERT_TRUE(sprite);
    auto image = [&](int id) {
        return std::static_pointer_cast<swfnew::dictionaryObjects::CSwfImageDef>(swf.getObjectFromDictionaryByID(id));
    };
    // Image 3 comes first, from sprite 7's use of sprite 6, and is not repeated for sprite 8 or
    // shape 10; image 2 follows from the last placement. Direct repeated placements, as in the
    // test above, are still each listed.
    EXPECT_EQ(sprite->m_aImagesUsed, (std::vector{image(3), image(2)}));
}

// Clips keep their definition's frames and tags after the library that read them is gone.
TEST(SpriteDefinition, FramesAndTagsOutliveTheirLibrary) {
    TagStream body;
    // Frame 1 places depth 4 and frame 2 removes it.
    body.placeObject2(add(4, 2)).showFrame().removeObject2(4).showFrame().end();
    TagStream root;
    root.defineBitsJPEG(21, 2, {0xFF, 0xD8}).defineSprite(5, 2, body);
    auto swf = std::make_unique<swfnew::CSwf>();
    auto sprite = loadSprite(*swf, root, 5);
    ASSERT_TRUE(sprite);
    // Handles to the last frame and to frame 1's first tag are taken before the library and the
    // sprite are released.
    const auto frame = sprite->m_aFrames.back().second;
    const auto tag = sprite->getFrame(1)->m_aTags.at(0);
    // Both owners are released, so the checks below read only through the handles kept above.
    swf.reset();
    sprite.reset();
    ASSERT_TRUE(tag->asPlaceTag());
    EXPECT_EQ(tag->asPlaceTag()->depth, 4);
    ASSERT_EQ(frame->m_aTags.size(), 1u);
    // The second frame's single tag is the remove of depth 4.
    EXPECT_EQ(frame->m_aTags[0]->asRemoveTag()->m_nDepth, 4);
}
