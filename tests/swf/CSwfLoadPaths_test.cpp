#include "swf/CSwf.h"

#include "platform/assets/Assets.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "tests/swf/SwfTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using flash::net::SolWriter;

// A game folder with a packaged library and a manifest, and an empty storage folder.
class CSwfLoadPaths : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(swftest::tempPath("loadpaths")).replace_extension("");
        fs::create_directories(root / "game" / "assets");
        // A library exporting one sprite, padded to 1 MB by a tag the reader skips.
        swfwriter::TagStream leaf, tags;
        leaf.showFrame().end();
        tags.tag(99, std::vector<uint8_t>(1u << 20, 7)).defineSprite(1, 1, leaf).exportAssets({{1, "Clip_mc"}});
        tags.showFrame();
        const auto bytes = swftest::fileWith(tags);
        std::ofstream(packaged(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(root / "game" / "manifest") << "BINARY assets/assets.swf\n";
        platform::assets::Assets::init(root / "game");
        flash::system::ApplicationStorage::setDirectory((root / "storage").string() + "/");
    }
    void TearDown() override {
        SolWriter::instance().release();
        SolWriter::instance().waitUntilIdle();
        flash::system::ApplicationStorage::setDirectory("");
        fs::remove_all(root);
    }
    static ino_t inodeOf(const fs::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path packaged() const { return root / "game" / "assets" / "assets.swf"; }
    fs::path copy() const { return root / "storage" / "assets.swf"; }

    fs::path root;
    swftest::TraceCapture traces;
};

// Guards against every start paying for the copy of a large library, or for a sync of the storage
// folder's dummy store, when the copy is already there.
TEST_F(CSwfLoadPaths, aSecondStartNeitherCopiesNorWaitsForTheDisk) {
    swfnew::CSwf first;
    const auto path = first.saveAssetToAppResourceFolder("assets.swf");
    ASSERT_TRUE(path);
    SolWriter::instance().waitUntilIdle();
    EXPECT_EQ(fs::file_size(*path), fs::file_size(packaged()));
    const ino_t copy = inodeOf(*path);

    SolWriter::instance().hold(); // a stalled disk
    const auto writesBefore = SolWriter::instance().jobsDone();
    swfnew::CSwf second;
    EXPECT_EQ(second.saveAssetToAppResourceFolder("assets.swf"), path);
    EXPECT_EQ(inodeOf(*path), copy);
    EXPECT_EQ(SolWriter::instance().jobsDone(), writesBefore);
}

// Guards against the first start waiting seconds for the copy of a large library and its sync before
// the first frame: the game reads the packaged file while the writer copies it behind it.
TEST_F(CSwfLoadPaths, theFirstStartReadsThePackagedFileWhileTheCopyIsWrittenBehindIt) {
    SolWriter::instance().hold(); // a stalled disk: a load that waited for it would release it
    swfnew::CSwf first;
    ASSERT_TRUE(first.loadFromAppDataFolder("assets.swf", nullptr, true));
    EXPECT_TRUE(first.getMovieClip("Clip_mc", false));
    EXPECT_TRUE(traces.contains("loading swf [" + packaged().string() + "] while its copy is being saved."));
    EXPECT_FALSE(fs::exists(copy()));
    first.pollAppDataCopy();
    EXPECT_FALSE(traces.contains("is saved in the app data folder"));

    SolWriter::instance().release();
    SolWriter::instance().waitUntilIdle();
    first.pollAppDataCopy();
    EXPECT_TRUE(traces.contains("saveAssetToAppResourceFolder : swf [assets.swf] is saved in the app data folder."));
    EXPECT_EQ(contentOf(copy()), contentOf(packaged()));
    EXPECT_EQ(fs::last_write_time(copy()), fs::last_write_time(packaged()));
    EXPECT_TRUE(fs::exists(root / "storage" / "dummy.sol"));

    // The next start finds the copy current and reads it.
    traces.clear();
    swfnew::CSwf second;
    ASSERT_TRUE(second.loadFromAppDataFolder("assets.swf", nullptr, true));
    EXPECT_TRUE(traces.contains("loading swf [" + copy().string() + "] from app data folder."));
    EXPECT_TRUE(second.getMovieClip("Clip_mc", false));
}

// Guards against a copy that fails behind the game's back going unnoticed, or spoiling the copy that was there.
TEST_F(CSwfLoadPaths, aCopyThatFailsInTheBackgroundIsTracedAndLeavesTheOldCopyAlone) {
    fs::create_directories(copy().parent_path());
    std::ofstream(copy(), std::ios::binary) << "an older copy";
    fs::create_directories(root / "storage" / "assets.swf.part"); // where the new copy would be written
    swfnew::CSwf library;
    ASSERT_TRUE(library.loadFromAppDataFolder("assets.swf", nullptr, true));
    EXPECT_TRUE(library.getMovieClip("Clip_mc", false)); // read from the packaged file, not the old copy
    SolWriter::instance().waitUntilIdle();
    library.pollAppDataCopy();
    EXPECT_TRUE(traces.contains("saveAssetToAppResourceFolder : the copy of swf [assets.swf] failed: cannot write "));
    EXPECT_EQ(contentOf(copy()), "an older copy");
    traces.clear();
    library.pollAppDataCopy(); // told once
    EXPECT_TRUE(traces.lines().empty());
}

} // namespace
