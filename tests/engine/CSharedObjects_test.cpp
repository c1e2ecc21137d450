/*
 * Checks the engine's named shared-object stores. It covers where each store's file lies in the
 * scratch storage folder, that a store is opened once and then cached by name, and how fields read
 * with a fallback. It checks that a value reaches disk only on a flushed write, that deletion
 * removes both file and store, and that open and write failures show up in the captured trace
 * lines.
 */
#include "engine/CSharedObjects.h"

#include "platform/flash/net/SolWriter.h"
#include "tests/engine/EngineTestEnv.h"
#include "tests/platform/net/ScratchStorage.h"

#include <filesystem>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using corecode::CSharedObjects;

class CSharedObjectsTest : public EngineTest {
protected:
    quillane::test::ScratchStorage storage;
    CSharedObjects objects;
};

TEST_F(CSharedObjectsTest, placesAStoreDirectlyInTheStorageFolderOrInItsLocalPath) {
    // An empty local path puts the file directly in the storage folder; a local path adds its
    // parts as subfolders.
    EXPECT_EQ(CSharedObjects::getFilePath("quillane_save", ""), storage.file("quillane_save").string());
    EXPECT_EQ(CSharedObjects::getFilePath("dummy", "a/b"), (storage.folder() / "a" / "b" / "dummy.sol").string());
    // A name that climbs out of the folder gives an empty path, which the trace test below relies
    // on to make opening fail.
    EXPECT_EQ(CSharedObjects::getFilePath("../x", ""), "");
}

TEST_F(CSharedObjectsTest, opensEachStoreOnceAndReadsAndWritesItsFields) {
    storage.write(storage.file("s"), "oy1:ay1:1y1:bng");
    const auto so = objects.getSO("s");
    ASSERT_TRUE(so);
    EXPECT_EQ(objects.getSO("s"), so);
    EXPECT_EQ(objects.getVal("s", "a", "fallback"), "1");
    // b is present in the file yet still reads as the fallback.
    EXPECT_EQ(objects.getVal("s", "b", "fallback"), "fallback");
    EXPECT_EQ(objects.getVal("s", "c", std::nullopt), std::nullopt);

    // Without the flush flag the value stays in memory and the file is unchanged.
    objects.setVal("s", "c", "3");
    EXPECT_EQ(quillane::test::ScratchStorage::read(storage.file("s")), "oy1:ay1:1y1:bng");
    // The flushed write saves the whole store, so c, set unflushed above, lands on disk too.
    objects.setVal("s", "a", "2", true);
    EXPECT_EQ(quillane::test::ScratchStorage::read(storage.file("s")), "oy1:ay1:2y1:bny1:cy1:3g");
}

TEST_F(CSharedObjectsTest, deleteSODeletesTheFileAndForgetsTheStore) {
    objects.setVal("s", "a", "1", true);
    const auto before = objects.getSO("s");
    objects.deleteSO("s");
    const auto after = objects.getSO("s");
    // Deletion runs on the writer thread, so the test waits for it before looking at the disk.
    flash::net::SolWriter::instance().waitUntilIdle();
    EXPECT_FALSE(fs::exists(storage.file("s")));
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    // The store made after deletion is a new one and starts with no data.
    EXPECT_TRUE(after->data.empty());
}

TEST_F(CSharedObjectsTest, tracesAStoreThatCannotBeOpenedOrWritten) {
    EXPECT_FALSE(objects.getSO("../outside"));
    EXPECT_TRUE(traced("error opening shared object ../outside"));
    EXPECT_EQ(objects.getVal("../outside", "a", "fallback"), "fallback");

    // A non-empty folder at the temporary file's name (the store's path, .tmp. and the process id)
    // makes the write fail.
    fs::create_directories(storage.file("s").string() + ".tmp." + std::to_string(::getpid()) + "/x");
    objects.setVal("s", "a", "1", true);
    // The write fails on the writer thread; the next flush reports it.
    objects.getSO("s")->waitForWrites();
    // The error text after the prefix must not be empty.
    objects.setVal("s", "a", "2", true);
    const std::string prefix = "error writing shared object s : ";
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [&](const std::string& l) {
        return l.find(prefix) != std::string::npos && l.size() > l.find(prefix) + prefix.size();
    }));
}

} // namespace
