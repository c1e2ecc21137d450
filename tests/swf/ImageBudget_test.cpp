// The image budget lists decoded images oldest first and unloads the oldest when their pixels fill it.
#include "SwfDefinitionFixtures.h"

#include "platform/flash/display/BitmapData.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tools/swfwriter/ByteWriter.h"

#include <gtest/gtest.h>

using swfnew::dictionaryObjects::CSwfImageDef;
using swfnew::utils::CSwfMemoryManager;
using swfwriter::TagStream;

namespace {

constexpr uint64_t kMiB = 1u << 20;

// A library of `count` blank w x h lossless images with ids 1..count (one zlib stream shared by all).
void loadBlankImages(swfnew::CSwf& swf, int count, int w, int h) {
    const auto packed = swfwriter::zlibCompress(std::vector<uint8_t>(std::size_t(w) * std::size_t(h) * 4, 0));
    TagStream t;
    for (int id = 1; id <= count; ++id) {
        swfwriter::ByteWriter b;
        b.u16(uint32_t(id));
        b.u8(5);
        b.u16(uint32_t(w));
        b.u16(uint32_t(h));
        b.bytes(packed);
        t.tag(36, b.take());
    }
    swftest::loadTags(swf, t);
}

std::vector<int> listedIds() {
    std::vector<int> ids;
    for (const CSwfImageDef* image : CSwfMemoryManager::loadedImages()) ids.push_back(image->m_nCharacterID);
    return ids;
}

class ImageBudget : public swftest::WithImageBudget<> {
protected:
    std::shared_ptr<CSwfImageDef> image(int id) { return swftest::imageDef(swf, id); }

    swfnew::CSwf swf;
};

} // namespace

TEST_F(ImageBudget, StartsUnloadingAtEightyMegabytesAndStopsBelowForty) {
    loadBlankImages(swf, 20, 1024, 1024); // 4 MiB each
    for (int id = 1; id <= 19; ++id) ASSERT_TRUE(image(id)->getBitmapData());
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 79'691'776u);
    EXPECT_EQ(listedIds().size(), 19u);

    swftest::TraceCapture traces;
    EXPECT_TRUE(image(20)->getBitmapData()); // reaches 83,886,080
    EXPECT_TRUE(traces.contains("memory usage has gone too high - removing images..."));
    // Ten images left would be exactly 41,943,040, which is not below half: eleven go.
    EXPECT_EQ(listedIds(), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 9 * 4 * kMiB);
    EXPECT_FALSE(image(11)->m_pBitmapData);
    EXPECT_TRUE(image(12)->m_pBitmapData);
}

TEST_F(ImageBudget, ListsAnImageDecodedAgainAtTheEndAndLeavesTheOrderAloneOnAHit) {
    loadBlankImages(swf, 3, 4, 4);
    for (int id : {1, 2, 3}) image(id)->getBitmapData();
    image(1)->getBitmapData(); // a hit
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 2, 3}));
    CSwfMemoryManager::removeImage(*image(1));
    image(1)->getBitmapData();
    EXPECT_EQ(listedIds(), (std::vector<int>{2, 3, 1}));
    // Unloaded behind the budget's back, then decoded again: still listed once.
    image(2)->unloadImageData();
    image(2)->getBitmapData();
    EXPECT_EQ(listedIds(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 3u * 64);
}

TEST_F(ImageBudget, FreeingToZeroPercentUnloadsEveryListedImage) {
    loadBlankImages(swf, 4, 8, 8);
    for (int id = 1; id <= 4; ++id) image(id)->getBitmapData();
    CSwfMemoryManager::freeMemory(0);
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 0u);
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(image(id)->m_pBitmapData);
    EXPECT_TRUE(image(3)->m_bImageLoaded);
}

// Guards against a second game in the same process starting with the images of the first still
// listed and counted against its budget.
TEST_F(ImageBudget, AResetForgetsTheBudgetAndEveryListedImage) {
    loadBlankImages(swf, 3, 8, 8);
    for (int id = 1; id <= 3; ++id) image(id)->getBitmapData();
    const uint64_t generation = CSwfMemoryManager::generation();
    CSwfMemoryManager::reset();
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 0u);
    EXPECT_EQ(CSwfMemoryManager::maxImageMemory(), 0u);
    EXPECT_GT(CSwfMemoryManager::generation(), generation);
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(image(id)->m_pBitmapData);

    // Decoded again in the next game, under its own budget.
    CSwfMemoryManager::Init(80);
    EXPECT_TRUE(image(2)->getBitmapData());
    EXPECT_EQ(listedIds(), (std::vector<int>{2}));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 256u);
}

// Guards against an image that alone reaches the budget being unloaded by its own listing and
// handed back as null, so a clip would decode it again every frame.
TEST_F(ImageBudget, HandsOutAFreshDecodeEvenWhenItsOwnListingUnloadsIt) {
    CSwfMemoryManager::Init(1);
    loadBlankImages(swf, 1, 512, 512); // 1 MiB
    const auto bitmap = image(1)->getBitmapData();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 512);
    EXPECT_FALSE(image(1)->m_pBitmapData);
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 0u);
}

// Guards against subtracting images that were never counted, which drives the count below the
// truth (or, unsigned, to a huge value that evicts everything).
TEST_F(ImageBudget, SubtractsOnlyListedImagesAndKeepsItsCountThroughInit) {
    loadBlankImages(swf, 3, 8, 8); // 256 bytes each
    CSwfMemoryManager::Init(0);
    {
        swftest::TraceCapture traces;
        image(1)->getBitmapData();
        EXPECT_TRUE(traces.contains("CSwfMemoryManager ERROR - you have not called Init! - no max memory set..."));
    }
    EXPECT_TRUE(listedIds().empty());
    CSwfMemoryManager::Init(80);
    image(2)->getBitmapData();
    CSwfMemoryManager::Init(80); // a second Init keeps the count of what stays listed
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 256u);
    {
        swftest::TraceCapture traces;
        CSwfMemoryManager::removeImage(*image(1)); // decoded but never listed
        CSwfMemoryManager::removeImage(*image(3)); // never decoded
        EXPECT_TRUE(traces.contains("Remove image from SWF cache with size : 256"));
        EXPECT_TRUE(traces.contains("Remove image from SWF cache with size : 0"));
    }
    EXPECT_FALSE(image(1)->m_pBitmapData);
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 256u);
    CSwfMemoryManager::removeImage(*image(2));
    CSwfMemoryManager::removeImage(*image(2));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 0u);
}

TEST_F(ImageBudget, PreloadsAndUnloadsTheImagesASpriteShows) {
    // Image 1 placed twice and filled by shape 3, image 2 in a nested sprite; image 4 is not shown.
    const auto black = swftest::argbBytes({0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000});
    TagStream t;
    t.defineBitsLossless(2, 1, 5, 2, 2, black).defineBitsLossless(2, 2, 5, 2, 2, black);
    t.defineBitsLossless(2, 4, 5, 2, 2, black);
    swfwriter::Shape shape;
    shape.id = 3;
    shape.version = 3;
    shape.styles.fills = {swfwriter::FillStyle::bitmap(1, {})};
    t.defineShape(shape);
    TagStream inner;
    inner.placeObject2({.depth = 1, .characterId = 2}).showFrame().end();
    t.defineSprite(5, 1, inner);
    TagStream outer;
    outer.placeObject2({.depth = 1, .characterId = 1}).placeObject2({.depth = 2, .characterId = 1});
    outer.placeObject2({.depth = 3, .characterId = 3}).placeObject2({.depth = 4, .characterId = 5}).showFrame().end();
    t.defineSprite(6, 1, outer).exportAssets({{6, "scene"}});
    swftest::loadTags(swf, t);
    const auto scene = std::dynamic_pointer_cast<swfnew::dictionaryObjects::movieClipDef::CMovieClipDef>(
        swf.getObjectFromDictionaryByName("scene"));
    ASSERT_TRUE(scene);

    scene->preloadAllImages();
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 2u * 16);
    image(4)->getBitmapData();

    swftest::TraceCapture traces;
    scene->unloadAllImages();
    EXPECT_EQ(listedIds(), (std::vector<int>{4}));
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 16u);
    EXPECT_FALSE(image(1)->m_pBitmapData);
    EXPECT_FALSE(image(2)->m_pBitmapData);
    EXPECT_TRUE(traces.contains("Remove image from SWF cache with size : 16"));
}

TEST_F(ImageBudget, ForgetsTheImagesOfALibraryThatGoesAway) {
    {
        swfnew::CSwf other;
        loadBlankImages(other, 2, 4, 4);
        swftest::imageDef(other, 1)->getBitmapData();
        swftest::imageDef(other, 2)->getBitmapData();
        EXPECT_EQ(listedIds().size(), 2u);
    }
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(CSwfMemoryManager::imageMemoryUsed(), 0u);
}
