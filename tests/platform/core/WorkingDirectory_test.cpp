/*
 * Tests two working-directory helpers. One finds the running program's folder and checks that the
 * test binary is in it. The other changes into a folder, refuses a missing folder with a reason
 * and without moving, and then returns to where it started.
 */
#include "platform/flash/system/WorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using flash::system::WorkingDirectory;

// The folder must hold the test binary under its build name, `platform_core_tests`.
TEST(WorkingDirectory, TheExecutableFolderHoldsTheRunningProgram) {
    std::string why;
    const auto folder = WorkingDirectory::executableFolder(why);
    ASSERT_TRUE(folder) << why;
    EXPECT_TRUE(fs::exists(fs::path(*folder) / "platform_core_tests"));
}

TEST(WorkingDirectory, ChangesToAFolderAndRefusesAMissingOneWithTheReason) {
    const std::string before = WorkingDirectory::current();
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    // Resolves links in the temp root, because the checks below compare the current folder as a
    // plain string.
    const fs::path dir = fs::canonical(fs::path(tmp ? tmp : "/tmp")) / ("cwd-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string why;
    ASSERT_TRUE(WorkingDirectory::change(dir.string(), why)) << why;
    EXPECT_EQ(WorkingDirectory::current(), dir.string());
    EXPECT_FALSE(WorkingDirectory::change((dir / "missing").string(), why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(WorkingDirectory::current(), dir.string()); // a refused change leaves it where it was
    // Returns to the starting folder before deleting this one, so later tests don't run in a
    // removed directory.
    ASSERT_TRUE(WorkingDirectory::change(before, why)) << why;
    fs::remove_all(dir);
}

} // namespace
