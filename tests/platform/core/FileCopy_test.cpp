/*
 * Checks FileCopy::copyIfChanged: it creates the missing target folders, copies the bytes, gives
 * the copy the source's modification time, leaves no ".part" file behind and reports
 * AlreadyCurrent when called again. A FIFO source is refused without blocking. The fixture works
 * in a fresh folder per process under QUILLANE_TEST_TMP or the system temporary folder.
 */
#include "platform/flash/system/FileCopy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using flash::system::FileCopy;

class FileCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        // An empty QUILLANE_TEST_TMP counts as unset and falls back to the system temporary
        // folder.
        root = fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) /
               ("filecopy-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
};

TEST_F(FileCopyTest, copiesIntoAFolderNotMadeYetAndLeavesACurrentCopyAlone) {
    // 3u << 20 is 3 MiB, filled from a multiplicative hash of the index, so bytes copied to the
    // wrong place show as changed content.
    std::string bytes(3u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 11);
    std::ofstream(root / "library.swf", std::ios::binary) << bytes;
    const fs::path target = root / "storage" / "sub" / "library.swf";

    std::string error;
    ASSERT_EQ(FileCopy::copyIfChanged((root / "library.swf").string(), target.string(), false, error),
              FileCopy::Result::Copied)
        << error;
    EXPECT_EQ(read(target), bytes);
    // The copy takes the source's modification time as well as its bytes.
    EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(root / "library.swf"));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
    // The second call finds the same bytes and time and copies nothing.
    EXPECT_EQ(FileCopy::copyIfChanged((root / "library.swf").string(), target.string(), false, error),
              FileCopy::Result::AlreadyCurrent);
}

// Guards against start-up hanging on a FIFO where a packaged library should be.
TEST_F(FileCopyTest, refusesAFifoAsItsSourceWithoutBlocking) {
    ASSERT_EQ(::mkfifo((root / "library.swf").c_str(), 0644), 0);
    auto copying = std::async(std::launch::async, [&] {
        std::string error;
        return FileCopy::copyIfChanged((root / "library.swf").string(), (root / "copy.swf").string(), false, error);
    });
    // The copy runs on its own thread so that a blocked open fails the test instead of hanging it.
    if (copying.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the copy blocked";
        // A writer opening the FIFO releases the blocked reader, so get() can return and the test
        // can end.
        std::ofstream(root / "library.swf") << ""; // a writer lets the blocked open go on
    }
    EXPECT_EQ(copying.get(), FileCopy::Result::Failed);
    EXPECT_FALSE(fs::exists(root / "copy.swf"));
}

} // namespace
