// The tag loop fills the dictionary by id and by exported name, and skips what it does not read.
#include "SwfTestFiles.h"

#include "swf/definitions/CSwfFontNameDef.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/definitions/CSwfTextDef.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"

#include <gtest/gtest.h>

using swfnew::dictionaryObjects::CDictionaryObjectTypes;
using swftest::Backend;
using swfwriter::TagStream;

namespace {

// A 200 by 200 twip square closed by four edges and filled with one solid colour; version chooses
// which shape tag variant is written.
swfwriter::Shape squareShape(int id, int version) {
    swfwriter::Shape s;
    s.id = id;
    s.version = version;
    s.styles.fills = {swfwriter::FillStyle::solid(0xFF336699)};
    // Moves to the origin and selects fill 1, the single entry of the fills list.
    s.records = {swfwriter::StyleChange{std::pair{0, 0}, std::nullopt, 1, std::nullopt, std::nullopt},
                 swfwriter::StraightEdge{200, 0}, swfwriter::StraightEdge{0, 200}, swfwriter::StraightEdge{-200, 0},
                 swfwriter::StraightEdge{0, -200}};
    return s;
}

// One empty frame and an end tag, the smallest sprite body used here that ends properly.
TagStream spriteBody() {
    TagStream t;
    t.showFrame().end();
    return t;
}

// Each test runs once per backend, reading the same file from memory and from a file.
class SwfDictionary : public ::testing::TestWithParam<Backend> {
protected:
    swfnew::CSwf swf;
    // A fatal assertion in this helper ends only the helper, so the calling test goes on after a
    // failed load and its own checks then fail.
    void loadOk(const TagStream& tags) { ASSERT_EQ(swftest::load(swf, GetParam(), swftest::fileWith(tags)), ""); }
    int kindOf(int id) {
        auto d = swf.getObjectFromDictionaryByID(id);
        // -1 marks an id with no entry.
        return d ? d->m_nBaseType : -1;
    }
};

TEST_P(SwfDictionary, RegistersEachDefinitionKindById) {
    TagStream t;
    t.defineShape(squareShape(1, 1))
        .defineShape(squareShape(2, 2))
        .defineShape(squareShape(3, 3))
        .defineShape(squareShape(4, 4));
    // A body of only start and end markers is enough because image bodies are not decoded while
    // loading.
    t.defineBitsJPEG(21, 5, {0xFF, 0xD8, 0xFF, 0xD9});
    t.defineBitsLossless(2, 6, 5, 1, 1, {0xFF, 1, 2, 3});
    t.defineEditText({.id = 7});
    t.defineFontName(8, "Lobster");
    t.defineSprite(9, 1, spriteBody());
    loadOk(t);
    EXPECT_EQ(kindOf(1), CDictionaryObjectTypes::TYPE_SHAPE);
    EXPECT_EQ(kindOf(4), CDictionaryObjectTypes::TYPE_SHAPE);
    EXPECT_EQ(kindOf(5), CDictionaryObjectTypes::TYPE_IMAGE);
    EXPECT_EQ(kindOf(6), CDictionaryObjectTypes::TYPE_IMAGE);
    EXPECT_EQ(kindOf(7), CDictionaryObjectTypes::TYPE_TEXTFIELD);
    EXPECT_EQ(kindOf(8), CDictionaryObjectTypes::TYPE_FONTNAME);
    EXPECT_EQ(kindOf(9), CDictionaryObjectTypes::TYPE_MOVIECLIP);
    EXPECT_EQ(kindOf(10), -1);
    // Shape versions 1 to 4 give stored tag numbers 0, 2, 3 and 4: version 1 stores 0 and the
    // others store their version.
    const int versions[] = {0, 2, 3, 4};
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(std::static_pointer_cast<swfnew::dictionaryObjects::CSwfShapeDef>(swf.getObjectFromDictionaryByID(id))
                      ->m_nTagNum,
                  versions[id - 1]);
    // Each definition records its own id and the library that loaded it.
    EXPECT_EQ(swf.getObjectFromDictionaryByID(9)->m_nCharacterID, 9);
    EXPECT_EQ(swf.getObjectFromDictionaryByID(9)->m_pParentSWF, &swf);
}

TEST_P(SwfDictionary, RemembersWhereAnImageBodyIsWithoutReadingIt) {
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 1, 2, 3, 4, 0xFF, 0xD9};
    std::vector<uint8_t> big(5000, 0x5A); // long header form
    TagStream t;
    // Image 3 uses the plain JPEG form. Image 4 adds 16 bytes of alpha after a 5000-byte image.
    t.defineBitsJPEG(6, 3, jpeg).defineBitsJPEGWithAlpha(128, 4, big, std::vector<uint8_t>(16, 0x80), false);
    loadOk(t);
    auto image = std::static_pointer_cast<swfnew::dictionaryObjects::CSwfImageDef>(swf.getObjectFromDictionaryByID(3));
    EXPECT_EQ(image->m_nTagType, 6);
    // The load records only where the body lies and how long it is; the image stays undecoded.
    EXPECT_EQ(image->encodedLength(), jpeg.size());
    EXPECT_FALSE(image->m_bImageLoaded);
    // window gives a reader over just the recorded body, so the bytes at the stored offset must be
    // the JPEG as written.
    auto body = swf.m_pDataStream.window(image->m_nFileOffset, image->encodedLength());
    const uint8_t* bytes = body.readSpan(jpeg.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + jpeg.size()), jpeg);

    auto alphaImage =
        std::static_pointer_cast<swfnew::dictionaryObjects::CSwfImageDef>(swf.getObjectFromDictionaryByID(4));
    // The encoded length covers a 4-byte length field, the image and the alpha bytes: 4 + 5000 +
    // 16 = 5020.
    EXPECT_EQ(alphaImage->encodedLength(), 4 + big.size() + 16);
    auto alphaBody = swf.m_pDataStream.window(alphaImage->m_nFileOffset, alphaImage->encodedLength());
    // The body begins with that length field, which holds the image size, 5000.
    EXPECT_EQ(alphaBody.readUI32(), big.size());
}

TEST_P(SwfDictionary, SkipsTagsItDoesNotReadInShortAndLongForm) {
    TagStream t;
    t.tag(99, {1, 2, 3});
    // A 10-byte body written with the long length form, which the reader must skip just as it
    // skips the short form.
    t.tag(1000, std::vector<uint8_t>(10, 7), {.forceLong = true});
    t.tag(4, {1, 0, 1, 0});                     // PlaceObject
    t.tag(5, {1, 0, 1, 0});                     // RemoveObject
    t.tag(12, {0});                             // DoAction
    t.tag(61, std::vector<uint8_t>(300, 0xEE)); // DefineVideoFrame
    t.tag(82, std::vector<uint8_t>(70, 0x11));  // DoABC
    // The sprite and its export after seven skipped tags are found only if each skip left the
    // reader at the start of the next tag.
    t.defineSprite(2, 1, spriteBody());
    t.exportAssets({{2, "after_unknown_tags"}});
    loadOk(t);
    EXPECT_EQ(swf.getObjectFromDictionaryByName("after_unknown_tags"), swf.getObjectFromDictionaryByID(2));
}

TEST_P(SwfDictionary, NamesOnlyWhatIsAlreadyDefinedAndLetsTheLaterNameWin) {
    TagStream t;
    t.exportAssets({{1, "too_early"}}); // names an id defined later: lost
    t.defineSprite(1, 1, spriteBody()).defineSprite(2, 1, spriteBody());
    t.exportAssets({{1, "door"}, {2, "door"}}); // the later pair wins
    // Id 0 and the undefined id 77 get no names; id 2 gets a second name and a class name.
    t.symbolClass({{0, "MainClass"}, {2, "window"}, {77, "unknown"}});
    loadOk(t);
    EXPECT_EQ(swf.getObjectFromDictionaryByName("too_early"), nullptr);
    EXPECT_EQ(swf.getObjectFromDictionaryByName("door"), swf.getObjectFromDictionaryByID(2));
    EXPECT_EQ(swf.getObjectFromDictionaryByName("window"), swf.getObjectFromDictionaryByID(2));
    EXPECT_EQ(swf.getObjectFromDictionaryByName("MainClass"), nullptr);
    EXPECT_EQ(swf.getObjectFromDictionaryByName("unknown"), nullptr);
    EXPECT_EQ(swf.getObjectFromDictionaryByID(2)->m_szClassName, "window");
    // Two names are stored, "door" and "window": the repeated "door" replaced its earlier entry
    // rather than adding a second one.
    EXPECT_EQ(swf.m_aDictionaryNames.size(), 2u);
}

TEST_P(SwfDictionary, ReplacesADefinitionWhoseIdComesAgain) {
    TagStream t;
    t.defineSprite(1, 1, spriteBody());
    t.exportAssets({{1, "first"}});
    // Id 1 comes again, this time as a shape, after its sprite was named "first".
    t.defineShape(squareShape(1, 3));
    t.exportAssets({{1, "second"}});
    loadOk(t);
    EXPECT_EQ(swf.getObjectFromDictionaryByID(1)->m_nBaseType, CDictionaryObjectTypes::TYPE_SHAPE);
    // A name keeps the object it was given, so "first" still reaches the replaced sprite.
    EXPECT_EQ(swf.getObjectFromDictionaryByName("first")->m_nBaseType, CDictionaryObjectTypes::TYPE_MOVIECLIP);
    EXPECT_EQ(swf.getObjectFromDictionaryByName("second")->m_nBaseType, CDictionaryObjectTypes::TYPE_SHAPE);
    EXPECT_EQ(swf.m_aDictionary.size(), 1u); // replaced in place, not listed twice
}

// The dictionary is a table indexed by id: ids around and outside it (placements and fills may name
// any id) find nothing rather than a neighbour or memory past the table.
TEST_P(SwfDictionary, FindsNothingForIdsNotDefinedOrOutsideTheTable) {
    TagStream t;
    // Ids 3 and 65535, the second being the largest a 16-bit id can hold.
    t.defineSprite(3, 1, spriteBody()).defineShape(squareShape(65535, 3));
    loadOk(t);
    for (int id : {3, 65535}) EXPECT_NE(swf.findDefinition(id), nullptr) << id;
    // Undefined ids inside the table, the neighbours of defined ones, and ids below zero or past
    // 65535.
    for (int id : {-1, 0, 1, 2, 4, 65534, 65536, 1 << 20, -65536}) {
        EXPECT_EQ(swf.findDefinition(id), nullptr) << id;
        EXPECT_EQ(swf.getObjectFromDictionaryByID(id), nullptr) << id;
    }
    std::vector<int> ids;
    for (const auto& [id, definition] : swf.m_aDictionary) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector{3, 65535})); // in the order first defined
}

TEST_P(SwfDictionary, GivesFontNamesByIdAndWarnsAboutSpaces) {
    struct Case {
        const char* name;
        bool warns;
    };
    // A space inside the name warns; a leading space does not.
    const Case cases[] = {{"Lobster", false}, {"Times New", true}, {" Arial", false}};
    for (const auto& c : cases) {
        // A fresh trace capture and library for each case keep each count to that case's own load.
        swftest::TraceCapture traces;
        swfnew::CSwf lib;
        TagStream t;
        t.defineFontName(3, c.name, "(c) nobody").defineShape(squareShape(4, 1));
        ASSERT_EQ(swftest::load(lib, GetParam(), swftest::fileWith(t)), "");
        EXPECT_EQ(lib.getFontNameFromId(3), c.name);
        EXPECT_EQ(lib.getFontNameFromId(4), std::nullopt); // another kind
        EXPECT_EQ(lib.getFontNameFromId(5), std::nullopt);
        // A warning takes three trace lines, among them a rule of 65 '=' and the message with the
        // name.
        EXPECT_EQ(traces.lines().size(), c.warns ? 3u : 0u) << c.name;
        if (c.warns) {
            EXPECT_TRUE(traces.contains(std::string(65, '=')));
            EXPECT_TRUE(traces.contains(
                std::string("CSwfFontNameDef Warning! : Please don't put spaces in font names : ") + c.name));
        }
    }
}

TEST_P(SwfDictionary, KeepsJpegTablesOnlyWhenTheyHaveBytes) {
    TagStream empty;
    empty.jpegTables({});
    loadOk(empty);
    // An empty table tag leaves no table at all rather than an empty one.
    EXPECT_FALSE(swf.m_aJPEGTable.has_value());
    // A second library is used because swf has already been loaded.
    swfnew::CSwf other;
    TagStream full;
    full.jpegTables({0xFF, 0xD8, 0xFF, 0xD9});
    ASSERT_EQ(swftest::load(other, GetParam(), swftest::fileWith(full)), "");
    EXPECT_EQ(other.m_aJPEGTable, (std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}));
}

// Each test name carries its backend's name.
INSTANTIATE_TEST_SUITE_P(BackEnds, SwfDictionary, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return std::string(swftest::backendName(info.param)); });

} // namespace
