#include "swf/CSwf.h"

#include "platform/assets/Assets.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"
#include "tests/swf/SwfTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;
using flash::net::SolWriter;

// A game folder with a packaged library and a manifest, and an empty storage folder.
class CSwfLoadPaths : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(swftest::tempPath("loadpaths")).replace_extension("");
        fs::create_directories(root / "game" / "assets");
        std::ofstream(root / "game" / "assets" / "assets.swf", std::ios::binary) << std::string(1u << 20, 'L');
        std::ofstream(root / "game" / "manifest") << "BINARY assets/assets.swf\n";
        platform::assets::Assets::init(root / "game");
        flash::system::ApplicationStorage::setDirectory((root / "storage").string() + "/");
        flash::utils::setTraceSink([](const std::string&) {});
    }
    void TearDown() override {
        SolWriter::instance().release();
        SolWriter::instance().waitUntilIdle();
        flash::utils::setTraceSink(nullptr);
        flash::system::ApplicationStorage::setDirectory("");
        fs::remove_all(root);
    }
    static ino_t inodeOf(const fs::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    fs::path root;
};

// Guards against every start paying for the copy of a large library, or for a sync of the storage
// folder's dummy store, when the copy is already there.
TEST_F(CSwfLoadPaths, aSecondStartNeitherCopiesNorWaitsForTheDisk) {
    swfnew::CSwf first;
    const auto path = first.saveAssetToAppResourceFolder("assets.swf");
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::file_size(*path), 1u << 20);
    const ino_t copy = inodeOf(*path);

    SolWriter::instance().hold(); // a stalled disk
    const auto writesBefore = SolWriter::instance().jobsDone();
    swfnew::CSwf second;
    EXPECT_EQ(second.saveAssetToAppResourceFolder("assets.swf"), path);
    EXPECT_EQ(inodeOf(*path), copy);
    EXPECT_EQ(SolWriter::instance().jobsDone(), writesBefore);
}

} // namespace
