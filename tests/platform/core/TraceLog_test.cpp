// The game's trace on disk: the last run's file kept aside, the size held under its limit, lines
// from before the file opened written first, and nothing but a regular file written.
#include "platform/flash/utils/Trace.h"
#include "platform/flash/utils/TraceLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using flash::utils::TraceLog;

class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        root = fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) /
               ("tracelog-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        log = (root / "quillane.log").string();
    }
    void TearDown() override {
        flash::utils::stopTraceLog();
        fs::remove_all(root);
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    std::string log;
};

TEST_F(TraceLogTest, TheLastRunIsKeptAsideAndTheFilesStayUnderTheirLimit) {
    std::ofstream(log) << "the last run\n";
    std::string why;
    TraceLog file;
    ASSERT_TRUE(file.open(log, 100, why)) << why;
    EXPECT_EQ(read(TraceLog::asidePath(log)), "the last run\n");
    const std::string line(32, 'x'); // 33 bytes with its newline
    for (int i = 0; i < 3; ++i) file.write(line);
    EXPECT_EQ(fs::file_size(log), 99u);
    // The fourth line would pass the limit: this file is moved aside and a new one begun.
    file.write("fourth");
    EXPECT_EQ(read(log), "fourth\n");
    EXPECT_EQ(fs::file_size(TraceLog::asidePath(log)), 99u);
    // A line longer than the whole limit keeps its start only.
    file.write(std::string(500, 'y'));
    EXPECT_LE(fs::file_size(log), 100u);
    EXPECT_LE(fs::file_size(TraceLog::asidePath(log)), 100u);
}

// Guards a FIFO or a folder at the log's path blocking the start or being moved away.
TEST_F(TraceLogTest, SomethingOtherThanARegularFileIsRefusedAndLeftAlone) {
    const std::string fifo = (root / "fifo.log").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(root / "dir.log");
    for (const std::string& path : {fifo, (root / "dir.log").string()}) {
        std::string why;
        TraceLog file;
        EXPECT_FALSE(file.open(path, 100, why)) << path;
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(fs::exists(TraceLog::asidePath(path))) << path;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(TraceLogTest, LinesTracedBeforeTheFileOpensAreWrittenFirst) {
    flash::utils::useTraceLog(false);
    flash::utils::trace("before the save folder was known");
    ASSERT_TRUE(flash::utils::openTraceLog(log, TraceLog::DEFAULT_LIMIT));
    flash::utils::trace("after");
    const std::string text = read(log);
    const auto early = text.find("before the save folder was known");
    ASSERT_NE(early, std::string::npos) << text;
    EXPECT_LT(early, text.find("after"));
    EXPECT_NE(text.find("TraceLog_test.cpp:"), std::string::npos);
}

} // namespace
