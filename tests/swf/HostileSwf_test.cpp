// Hostile files end in an "SWF ERROR" or a documented skip: never a crash, a hang or a huge allocation.
#include "SwfTestFiles.h"

#include "swf/definitions/movieClipDef/CMovieClipDef.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using swftest::Backend;
using swfwriter::PlaceObject;
using swfwriter::TagStream;

namespace {

// Places each id at its own depth from 1 up, in list order, then ends the single frame and the
// stream. An empty list gives a frame with nothing placed.
TagStream oneFrame(std::initializer_list<int> placedIds) {
    TagStream t;
    int depth = 1;
    for (int id : placedIds) t.placeObject2({.depth = depth++, .characterId = id});
    t.showFrame().end();
    return t;
}

// A chain of sprites 1..n, each placing the one before it.
TagStream spriteChain(int n) {
    TagStream root;
    // Shape 1000 is the end of the chain, so sprite 1 places something that is not a sprite.
    root.defineShape({.id = 1000});
    root.defineSprite(1, 1, oneFrame({1000}));
    // Sprite id places id - 1, so sprite n starts a chain that runs through every lower sprite
    // down to the shape.
    for (int id = 2; id <= n; ++id) root.defineSprite(id, 1, oneFrame({id - 1}));
    return root;
}

// Sprites defined inside each other, n levels deep.
TagStream nestedDefinitions(int n) {
    TagStream inner = oneFrame({});
    // Built from the inside out: level n wraps an empty frame, and each lower level wraps the
    // stream before it, so sprite 1 ends up outermost.
    for (int level = n; level >= 1; --level) {
        TagStream outer;
        outer.defineSprite(level, 1, inner).showFrame().end();
        inner = outer;
    }
    return inner; // ends with its own End: the caller uses it as a root stream
}

// The tags are used as given, with no End added, which the root-timeline-without-End case below
// relies on.
std::vector<uint8_t> rootFile(const TagStream& tagsWithEnd) {
    swfwriter::SwfFile f;
    f.tags = tagsWithEnd;
    return f.bytes();
}

// A file that uses most tag kinds, for truncation at every byte.
std::vector<uint8_t> richFile() {
    // One placement carrying a matrix, colour transform, name, drop shadow and blend mode,
    // followed by a label, a removal and a second frame.
    TagStream sprite;
    sprite.placeObject3({.depth = 1,
                         .characterId = 2,
                         .matrix = swfwriter::Matrix{std::pair{1.5, 1.5}, std::nullopt, 100, -100},
                         .cxform = swfwriter::Cxform{std::array{256, 128, 64, 255}, std::nullopt},
                         .name = "shape",
                         .filters = std::vector{swfwriter::FilterRecord::dropShadow(0xFF000000, 4, 4, 0.7, 4, 1, false,
                                                                                    false, true, 1)},
                         .blendMode = 8});
    sprite.frameLabel("start").showFrame().removeObject2(1).showFrame().end();
    TagStream root;
    // Five dictionary entries in all: shape 2, image 3, font name 4, edit text 5 and sprite 6, the
    // count the full load checks.
    root.defineShape({.id = 2}).defineBitsJPEG(21, 3, std::vector<uint8_t>(80, 0x42)).defineFontName(4, "Serif");
    root.defineEditText({.id = 5, .fontId = 4, .initialText = "hello"}).defineSprite(6, 2, sprite);
    root.exportAssets({{6, "clip"}}).symbolClass({{3, "picture"}}).showFrame().end();
    return rootFile(root);
}

struct HostileCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* expectedError; // a prefix of the error text; null when the file loads (a documented skip)
};

std::vector<HostileCase> hostileCases() {
    std::vector<HostileCase> cases;
    // Builds each file with fileWith. The rootFile cases further down are pushed directly because
    // their streams already end as they must.
    auto add = [&](const char* name, const TagStream& tags, const char* error) {
        cases.push_back({name, swftest::fileWith(tags), error});
    };

    TagStream t;
    // The stream is reset before each case. The first three forge the length field: -1,
    // 0x7FFFFFFF, and 40 against a 5-byte body.
    t.tag(99, {1, 2, 3}, {.lengthOverride = -1});
    add("negative long length", t, "SWF ERROR : unknown tag (code 99)");
    t = {};
    t.tag(39, {1, 0, 1, 0}, {.lengthOverride = 0x7FFFFFFF});
    add("huge long length", t, "SWF ERROR : DefineSprite (code 39)");
    t = {};
    t.tag(26, {2, 1, 0, 5, 0}, {.lengthOverride = 40});
    add("short length past the end", t, "SWF ERROR : PlaceObject2 (code 26)");
    t = {};
    t.defineSprite(5, 1, oneFrame({}));
    t.tag(39, {}); // the body reads the frame count: too short
    add("sprite without a character id", t, "SWF ERROR : unexpected end of data");
    TagStream placeTooShort;
    placeTooShort.tag(26, {0x02, 1, 0, 5, 0}, {.lengthOverride = 3}).showFrame().end();
    t = {};
    t.defineSprite(5, 1, placeTooShort);
    add("place tag body shorter than its fields", t, "SWF ERROR : unexpected end of data");
    TagStream noEnd;
    noEnd.showFrame();
    t = {};
    t.defineSprite(5, 1, noEnd);
    add("sprite without its End tag", t, "SWF ERROR : unexpected end of data");
    TagStream garbageAfterEnd = oneFrame({});
    garbageAfterEnd.raw({0xDE, 0xAD, 0xBE, 0xEF});
    t = {};
    t.defineSprite(5, 1, garbageAfterEnd);
    // Expected to load: reading the sprite stops at its End tag, and the bytes after it are not
    // parsed.
    add("bytes after a sprite's End tag are skipped", t, nullptr);
    t = {};
    t.defineSprite(5, 100, oneFrame({}));
    // Expected to load: a declared count of 100 frames with only one stored is not refused.
    add("frame count larger than the frames stored", t, nullptr);
    t = {};
    t.defineSprite(5, 1, oneFrame({5}));
    add("sprite placing itself", t, "SWF ERROR : sprite 5 places itself");
    // Regression: placements the timeline ignores made the check refuse a library that plays fine.
    TagStream ignoredSelf;
    // Neither placement of sprite 5 inside itself is carried out by the timeline. The check for
    // self-placement must follow the same rules and let this sprite load.
    ignoredSelf.placeObject2({.depth = 1, .characterId = 6}).showFrame();
    ignoredSelf.placeObject2({.depth = 1, .characterId = 5}).showFrame(); // Add on an occupied depth
    ignoredSelf.removeObject2(9).placeObject2({.depth = 2, .characterId = 5}).showFrame().end(); // after an error
    t = {};
    t.defineSprite(6, 1, oneFrame({})).defineSprite(5, 3, ignoredSelf);
    add("self-placements the timeline ignores", t, nullptr);
    TagStream replacedBySelf;
    replacedBySelf.placeObject2({.depth = 1, .characterId = 6}).showFrame();
    // move with a character id replaces the child at depth 1 with sprite 5 itself, which the
    // timeline does carry out, so this one is refused.
    replacedBySelf.placeObject2({.depth = 1, .move = true, .characterId = 5}).showFrame().end();
    t = {};
    t.defineSprite(6, 1, oneFrame({})).defineSprite(5, 2, replacedBySelf);
    add("sprite replacing a child by itself", t, "SWF ERROR : sprite 5 places itself");
    t = {};
    t.defineSprite(1, 1, oneFrame({2})).defineSprite(2, 1, oneFrame({1}));
    // Only the prefix is checked, not which of the two ids the message names.
    add("two sprites placing each other", t, "SWF ERROR : sprite ");
    t = {};
    // Sprite 1 is first defined empty. Redefining id 1 to place sprite 2, which places 1, closes a
    // cycle that exists only after the redefinition.
    t.defineSprite(1, 1, oneFrame({})).defineSprite(2, 1, oneFrame({1})).defineSprite(1, 1, oneFrame({2}));
    add("an id cycle made by redefining an id", t, "SWF ERROR : sprite ");
    // A chain of kMaxPlacementNesting + 1 sprites still loads; one sprite more is refused.
    add("placement chain at the cap", spriteChain(swfnew::CSwf::kMaxPlacementNesting + 1), nullptr);
    add("placement chain past the cap", spriteChain(swfnew::CSwf::kMaxPlacementNesting + 2), "SWF ERROR : sprite ");
    // 16 levels of nested definitions load and 17 are refused, as the expected message states.
    cases.push_back({"definitions nested at the cap", rootFile(nestedDefinitions(16)), nullptr});
    cases.push_back({"definitions nested past the cap", rootFile(nestedDefinitions(17)),
                     "SWF ERROR : sprite definitions nested more than 16 deep"});
    t = {};
    // An export tag after sprite 5 whose entry count promises more entries than its body holds.
    t.defineSprite(5, 1, oneFrame({})).tag(56, {5, 0, 5, 0, 'a', 0});
    add("export count larger than its entries", t, "SWF ERROR : unexpected end of data");
    t = {};
    // A count far beyond the bytes present must end in an error rather than an allocation of that
    // size.
    t.tag(86, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    add("scene count of four billion", t, "SWF ERROR : unexpected end of data");
    TagStream filters;
    filters
        .tag(70,
             [] {
                 // A valid version 3 place body with one blur filter; only its count byte is
                 // raised below.
                 auto b = PlaceObject{.depth = 1,
                                      .characterId = 5,
                                      .filters = std::vector{swfwriter::FilterRecord::blur(1, 1, 1)}}
                              .body(3);
                 b[b.size() - 11] = 3; // filter count 3 (before one 10-byte blur record), one filter present
                 return b;
             }())
        .showFrame()
        .end();
    t = {};
    t.defineSprite(5, 1, filters);
    add("filter count larger than its filters", t, "SWF ERROR : unexpected end of data");
    t = {};
    // The label tag's bytes stop before the string's terminating 0.
    t.frameLabel("x").tag(43, {'a', 'b'});
    add("label without its terminating 0", t, "SWF ERROR : string at byte");
    TagStream removeEmpty;
    removeEmpty.tag(28, {}).showFrame().end();
    t = {};
    t.defineSprite(5, 1, removeEmpty);
    add("empty RemoveObject2", t, "SWF ERROR : unexpected end of data");
    t = {};
    // 1023 is the largest code a tag header can hold; the second tag has an empty body under a
    // long header. Unknown tags are skipped, so the file loads.
    t.tag(1023, std::vector<uint8_t>(100, 0xFF)).tag(0x3FF, {}, {.forceLong = true});
    add("unknown tags of the highest code", t, nullptr);
    swfwriter::SwfFile wideRect;
    // Extreme values in 31-bit rectangle fields must be read without an error.
    wideRect.frameSize = {-1000000000, 1000000000, -1, 1, 31};
    wideRect.tags.end();
    cases.push_back({"frame rectangle of 31-bit fields", wideRect.bytes(), nullptr});
    // rootFile adds nothing to the stream, so this root ends after its frame with no End.
    std::vector<uint8_t> noEndAtAll = rootFile(TagStream().showFrame());
    cases.push_back({"root timeline without its End tag", noEndAtAll, "SWF ERROR : unexpected end of data"});
    return cases;
}

class HostileSwf : public ::testing::TestWithParam<Backend> {};

TEST_P(HostileSwf, EveryHostileFileGivesAnSwfErrorOrItsDocumentedSkip) {
    // Each case loads into a fresh CSwf through the back end under test.
    for (const auto& c : hostileCases()) {
        swfnew::CSwf swf;
        const std::string error = swftest::load(swf, GetParam(), c.bytes);
        if (c.expectedError) {
            EXPECT_TRUE(swftest::startsWith(error, c.expectedError)) << c.name << ": " << error;
            // A refused file must also leave the library marked as not loaded.
            EXPECT_FALSE(swf.m_bLoaded) << c.name;
        } else {
            EXPECT_EQ(error, "") << c.name;
        }
    }
}

TEST_P(HostileSwf, AFileCutAtAnyByteIsRefusedOrLoadsEmpty) {
    const auto full = richFile();
    {
        swfnew::CSwf swf;
        ASSERT_EQ(swftest::load(swf, GetParam(), full), "");
        // The uncut file must load with all five definitions, otherwise the cuts below would test
        // nothing.
        ASSERT_EQ(swf.m_aDictionary.size(), 5u);
    }
    // Silences the traces of the many failed loads in the loop.
    swftest::TraceCapture quiet;
    // Every length from 0 up to one byte short of the full file.
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        swfnew::CSwf swf;
        const std::string error = swftest::load(swf, GetParam(), cut);
        if (error.empty()) {
            // Only a file that ends right after the header loads: an empty root timeline.
            EXPECT_TRUE(swf.m_aDictionary.empty()) << n;
        } else {
            EXPECT_TRUE(swftest::startsWith(error, "SWF ERROR")) << n << ": " << error;
        }
    }
}

// Runs both tests once per back end, with the back end's name in each test name.
INSTANTIATE_TEST_SUITE_P(BackEnds, HostileSwf, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return std::string(swftest::backendName(info.param)); });

} // namespace

namespace {

// Guards: a library path that was a pipe blocked the start-up for ever in open(), and one that was a
// link to a device was mapped as if it were a library.
TEST(HostileSwfFile, APipeAFolderOrADeviceAtTheLibraryPathIsRefusedWithoutBlocking) {
    const std::filesystem::path dir = swftest::tempPath("hostile-library");
    // Cleared first, so a pipe left by an earlier run does not make mkfifo fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder.swf");
    ASSERT_EQ(::mkfifo((dir / "pipe.swf").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.swf");
    for (const char* name : {"pipe.swf", "folder.swf", "zero.swf"}) {
        const std::string path = (dir / name).string();
        swftest::TraceCapture traces;
        // Loaded on another thread, so a blocking open can be timed out instead of hanging the
        // whole run.
        auto load = std::async(std::launch::async, [path] {
            swfnew::CSwf swf;
            return swf.loadFromFile(path, nullptr);
        });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << name << ": opening the library did not return";
            // Opening the pipe's write end lets a blocked open for reading return. Without it,
            // get() below would wait for ever.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); // lets a stuck open go on
            if (fd >= 0) ::close(fd);
        }
        EXPECT_FALSE(load.get()) << name;
        // Each of the three must fail and trace the same open error, naming the full path.
        EXPECT_TRUE(traces.contains("Error - cannot open SWF file : " + path)) << name;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
