/*
 * Tests for opening a file read-only into memory. Each test works in its own scratch folder, opens
 * files through `MappedFile::open` with a reason string, and checks the reported size and bytes.
 * One test runs the sparse-read hints on a multi-page file and on an empty one, and expects the
 * bytes to be unchanged afterwards. Another checks that a pipe, a folder, a device and a missing
 * path are each refused with a reason, without blocking.
 */
#include "platform/flash/system/MappedFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using flash::system::MappedFile;

// Names the folder after the process id and clears it first, so each run starts empty even if an
// earlier run with the same id left files behind.
fs::path scratch() {
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("mappedfile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(MappedFile, MapsARegularFileAndAnEmptyOne) {
    const fs::path dir = scratch();
    // Writes four bytes, so a correct open must report size 4 and return exactly those bytes.
    std::ofstream(dir / "lib.swf", std::ios::binary) << "FWS\x0A";
    std::ofstream(dir / "empty.swf", std::ios::binary);
    std::string why;
    const auto lib = MappedFile::open((dir / "lib.swf").string(), why);
    ASSERT_TRUE(lib) << why;
    ASSERT_EQ(lib->size(), 4u);
    EXPECT_EQ(std::memcmp(lib->data(), "FWS\x0A", 4), 0);
    const auto empty = MappedFile::open((dir / "empty.swf").string(), why);
    ASSERT_TRUE(empty) << why;
    EXPECT_EQ(empty->size(), 0u);
    fs::remove_all(dir);
}

// Guards against the pages let go after the load coming back as anything but the file's bytes (an
// image decodes from them later), also for an empty file that maps nothing.
TEST(MappedFile, ReadsTheSameBytesAfterItsPagesAreLetGo) {
    const fs::path dir = scratch();
    // 3 * 4096 + 123 = 12411 bytes: three whole 4096-byte pages and part of a fourth. The byte at
    // i is (i * 7 + 1) truncated, which varies with position, so bytes from the wrong place would
    // fail the compare.
    std::string bytes(3 * 4096 + 123, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 1);
    std::ofstream(dir / "lib.swf", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.swf", std::ios::binary);
    std::string why;
    const auto lib = MappedFile::open((dir / "lib.swf").string(), why);
    const auto empty = MappedFile::open((dir / "empty.swf").string(), why);
    ASSERT_TRUE(lib && empty) << why;
    // Both files go through the same steps: advise, one read, then release.
    for (const MappedFile* file : {lib.get(), empty.get()}) {
        file->adviseSparseReads();
        // An empty file has size 0, so reading index 4096 is only done when there are bytes to
        // read.
        if (file->size()) {
            EXPECT_EQ(file->data()[4096], static_cast<std::uint8_t>(bytes[4096]));
        }
        file->releaseAfterSparseReads();
    }
    // Compares the whole file after the release, not just the single byte read earlier.
    EXPECT_EQ(std::memcmp(lib->data(), bytes.data(), bytes.size()), 0);
    fs::remove_all(dir);
}

// Guards: opening a library path that was a pipe blocked the game's start for ever.
TEST(MappedFile, RefusesAPipeAFolderAndADeviceWithoutBlocking) {
    const fs::path dir = scratch();
    // Reading a FIFO with no writer blocks, so this is the case the timeout below is meant to
    // catch.
    ASSERT_EQ(::mkfifo((dir / "pipe.swf").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.swf");
    // A link to a character device; `missing.swf` is never created and stands for an absent path.
    fs::create_symlink("/dev/zero", dir / "zero.swf");
    for (const char* name : {"pipe.swf", "folder.swf", "zero.swf", "missing.swf"}) {
        const std::string path = (dir / name).string();
        // Runs the open on its own thread so the wait below can report a hang instead of the loop
        // stalling.
        auto open = std::async(std::launch::async, [path] {
            std::string why;
            return std::pair{MappedFile::open(path, why) == nullptr, why};
        });
        ASSERT_EQ(open.wait_for(std::chrono::seconds(10)), std::future_status::ready) << name;
        const auto [refused, why] = open.get();
        EXPECT_TRUE(refused) << name;
        // A refusal must also carry a reason, not only a null result.
        EXPECT_FALSE(why.empty()) << name;
    }
    fs::remove_all(dir);
}

} // namespace
