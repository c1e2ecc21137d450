/*
 * Tests SharedObject stores inside a ScratchStorage folder. getLocal reads <name>.sol, optionally
 * below a local path; flush hands the record to the writer, and waitForWrites reports how the
 * write went. The tests cover a round trip, malformed or non-regular files being moved to .corrupt
 * before the next write, a failed write traced once, clear, refused names, removal of stale
 * temporary files, and mkdir. ScratchStorage::read waits for the writer, so each check sees
 * finished writes.
 */
#include "platform/flash/net/SharedObject.h"

#include "platform/flash/net/SharedObjectSerializer.h"
#include "tests/platform/net/ScratchStorage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using flash::net::SharedObject;
using flash::net::SharedObjectData;
using flash::net::SharedObjectFlushStatus;
using quillane::test::ScratchStorage;

TEST(SharedObject, writesItsRecordAndAFreshObjectReadsItBack) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("quillane_save");
    ASSERT_TRUE(so);
    // A new store in an empty folder starts with no data.
    EXPECT_TRUE(so->data.empty());
    so->setProperty("progress", "");
    so->setProperty("inventory", "");
    // The storage folder does not exist yet: flush creates it.
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    // The path is the storage folder followed by the name plus ".sol".
    EXPECT_EQ(so->path(), storage.file("quillane_save").string());
    // The second empty value is written as the reference R1.
    EXPECT_EQ(ScratchStorage::read(storage.file("quillane_save")), "oy8:progressy0:y9:inventoryR1g");

    // A nullopt local path gives the same file as leaving the argument out.
    auto again = SharedObject::getLocal("quillane_save", std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data, so->data);
    // A normal read and write produce no trace.
    EXPECT_TRUE(storage.messages().empty());
}

TEST(SharedObject, putsALocalPathBetweenTheStorageFolderAndTheName) {
    ScratchStorage storage;
    // flush creates both levels of the local path below the storage folder.
    auto so = SharedObject::getLocal("dummy", "sub/dir");
    ASSERT_TRUE(so);
    so->setProperty("any", "string");
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(ScratchStorage::read(storage.folder() / "sub" / "dir" / "dummy.sol"), "oy3:anyy6:stringg");
}

TEST(SharedObject, startsEmptyAndSilentForAMissingOrEmptyFile) {
    ScratchStorage storage;
    EXPECT_TRUE(SharedObject::getLocal("absent")->data.empty());
    // A zero-byte file is treated like a missing one: the data is empty and nothing is traced,
    // unlike the malformed contents below.
    storage.write(storage.file("empty"), "");
    EXPECT_TRUE(SharedObject::getLocal("empty")->data.empty());
    EXPECT_TRUE(storage.messages().empty());
}

struct Malformed {
    const char* what;
    std::string content;
    // A size above the reader's limit, made only when the case runs.
    std::size_t hugeText = 0;
    std::string bytes() const {
        // The record is well formed, but it is N bytes of text plus its framing, so with N =
        // kMaxFileSize the file is larger than the limit.
        return hugeText ? "oy1:ay" + std::to_string(hugeText) + ":" + std::string(hugeText, 'a') + "g" : content;
    }
};

class SharedObjectMalformedFile : public ::testing::TestWithParam<Malformed> {};

// Guards against a damaged save being read as something, or being overwritten and lost.
TEST_P(SharedObjectMalformedFile, givesTheTraceAnEmptyRecordAndIsKeptAsideBeforeTheNextWrite) {
    ScratchStorage storage;
    const fs::path file = storage.file("quillane_save");
    const std::string content = GetParam().bytes();
    storage.write(file, content);

    auto so = SharedObject::getLocal("quillane_save");
    ASSERT_TRUE(so);
    EXPECT_TRUE(so->data.empty());
    // A trace line must exist before front() is read.
    ASSERT_FALSE(storage.messages().empty());
    EXPECT_EQ(storage.messages().front(), "Could not unserialize SharedObject");
    // Until something is written the broken file stays where it is.
    EXPECT_EQ(ScratchStorage::read(file), content);

    so->setProperty("progress", "x");
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    // The next write replaces the unreadable file.
    EXPECT_EQ(ScratchStorage::read(file), "oy8:progressy1:xg");
    // The unreadable content is kept byte for byte beside the save.
    EXPECT_EQ(ScratchStorage::read(file.string() + ".corrupt"), content);
}

// The cases cover broken framing, bad or overflowing lengths and references, bad escapes, extra
// data, nested records, values of another kind, raw bytes and an oversized file. Every one must
// give empty data and a trace.
INSTANTIATE_TEST_SUITE_P(
    Table, SharedObjectMalformedFile,
    ::testing::Values(Malformed{"noClosingG", "oy8:progressy3:abc"}, Malformed{"referencePastTheTable", "oy3:abcR5g"},
                      Malformed{"missingColon", "oy3abcg"}, Malformed{"lengthPastTheEnd", "oy1:ay99:abcg"},
                      Malformed{"nameNotAText", "ony1:ag"}, Malformed{"valueMissing", "oy1:a"},
                      Malformed{"overflowingLength", "oy1:ay99999999999999999999999999:abcg"},
                      Malformed{"overflowingReference", "oy1:aR18446744073709551617g"}, Malformed{"noDigits", "oy:g"},
                      Malformed{"nestedRecord", "oy1:aoy1:by1:cggg"}, Malformed{"trailingBytes", "oy1:ay1:bgX"},
                      Malformed{"secondRecord", "ogog"}, Malformed{"badHex", "oy1:ay3:%ZZg"},
                      Malformed{"cutEscape", "oy1:ay2:%4g"}, Malformed{"notARecord", "y3:abc"},
                      Malformed{"aNumber", "oy1:ai5g"}, Malformed{"binaryNoise", std::string("o\0\xFF", 3)},
                      Malformed{"tooLarge", "", flash::net::SharedObjectSerializer::kMaxFileSize}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SharedObject, replacesAnOlderCorruptCopyAndLeavesAGoodFileWrittenMeanwhileInPlace) {
    ScratchStorage storage;
    const fs::path file = storage.file("s");
    // An older corrupt copy that this write is expected to replace.
    storage.write(fs::path(file.string() + ".corrupt"), "older");
    storage.write(file, "broken");
    // Both objects see the broken file when they are opened.
    auto first = SharedObject::getLocal("s");
    auto second = SharedObject::getLocal("s");
    first->setProperty("a", "1");
    ASSERT_EQ(first->flush(), SharedObjectFlushStatus::FLUSHED);
    // The first write moves "broken" aside, replacing "older".
    EXPECT_EQ(ScratchStorage::read(file.string() + ".corrupt"), "broken");
    // The second object also saw the broken file, but it is gone: the good file must not be moved aside.
    second->setProperty("a", "2");
    ASSERT_EQ(second->flush(), SharedObjectFlushStatus::FLUSHED);
    // The second object's write finds a good file at the path, so the corrupt copy stays "broken"
    // and the first object's file is not moved aside.
    EXPECT_EQ(ScratchStorage::read(file.string() + ".corrupt"), "broken");
    // The second object's value replaces the first.
    EXPECT_EQ(ScratchStorage::read(file), "oy1:ay1:2g");
}

// Guards against a failed write being silent, damaging the old file, or flooding the log every frame.
TEST(SharedObject, reportsAFailedWriteOnceLeavesTheOldFileAndWritesAgainLater) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("s");
    so->setProperty("a", "old");
    so->flush();
    // The old record is on disk before writing is made to fail.
    ASSERT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FLUSHED);
    // A folder where the temporary file must go makes every write fail, even for root.
    const fs::path blocker = storage.file("s").string() + ".tmp." + std::to_string(::getpid());
    fs::create_directories(blocker / "x");

    so->setProperty("a", "new");
    // Handed over; the failure is known once the writer is done with it.
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FAILED);
    // After a failed write, flush reports FAILED at once.
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    EXPECT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FAILED);
    EXPECT_FALSE(so->lastError().empty());
    // Several flushes but only one trace, so a failure that keeps happening is not logged again
    // each time.
    ASSERT_EQ(storage.messages().size(), 1u);
    EXPECT_EQ(storage.messages()[0].rfind("Could not write SharedObject s: ", 0), 0u) << storage.messages()[0];
    // The file from before the failure is left untouched.
    EXPECT_EQ(ScratchStorage::read(storage.file("s")), "oy1:ay3:oldg");

    fs::remove_all(blocker);
    // With the blocker gone, the pending record is written, lastError is cleared, and the recovery
    // is traced.
    so->flush();
    EXPECT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_TRUE(so->lastError().empty());
    EXPECT_EQ(ScratchStorage::read(storage.file("s")), "oy1:ay3:newg");
    EXPECT_TRUE(storage.traced("SharedObject s written again"));
}

TEST(SharedObject, clearDeletesTheFileButKeepsTheData) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("s");
    so->setProperty("a", "1");
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    so->clear();
    // The deletion is awaited like a write before the file is checked.
    so->waitForWrites();
    EXPECT_FALSE(fs::exists(storage.file("s")));
    // clear removes only the file; the data stays in memory.
    EXPECT_EQ(*so->data.get("a"), "1");
    so->clear(); // nothing to delete: harmless
    EXPECT_TRUE(storage.messages().empty());
}

// Guards against a store name steering reads, writes or deletions outside the storage folder.
TEST(SharedObject, refusesNamesAndLocalPathsThatWouldLeaveTheStorageFolder) {
    ScratchStorage storage;
    // Refused names include ones that climb up, contain either kind of slash, are empty or contain
    // a NUL byte. Refused local paths include ones that climb up, are absolute or climb up through
    // backslashes.
    const std::vector<std::pair<std::string, std::string>> refused = {{"../escape", ""}, {"a/b", ""},
                                                                      {"a\\b", ""},      {"..", ""},
                                                                      {"", ""},          {std::string("a\0b", 3), ""},
                                                                      {"ok", ".."},      {"ok", "sub/../../x"},
                                                                      {"ok", "/tmp"},    {"ok", "sub\\..\\.."}};
    for (const auto& [name, local] : refused) {
        storage.clearTraces();
        // Each refusal returns null and traces exactly one line, which starts with the refusal
        // message.
        EXPECT_FALSE(SharedObject::getLocal(name, local)) << name << " | " << local;
        ASSERT_EQ(storage.messages().size(), 1u);
        EXPECT_EQ(storage.messages()[0].rfind("SharedObject name refused", 0), 0u);
    }
    // Dots inside a name or a path part are allowed; only a whole ".." part is refused.
    EXPECT_TRUE(SharedObject::getLocal("a..b", "sub/x..y"));
}

TEST(SharedObject, removesTemporaryFilesOfWritersThatAreGone) {
    ScratchStorage storage;
    const std::string file = storage.file("s").string();
    // Process ids above the system's maximum cannot be running.
    storage.write(file + ".tmp.999999999", "half a wri");
    // The parent process is alive, so its temporary file must be kept.
    storage.write(file + ".tmp." + std::to_string(::getppid()), "a live writer's");
    storage.write(storage.file("other").string() + ".tmp.999999999", "another store's");
    // Opening s removes only s's temporary files whose process is gone.
    SharedObject::getLocal("s");
    EXPECT_FALSE(fs::exists(file + ".tmp.999999999"));
    EXPECT_TRUE(fs::exists(file + ".tmp." + std::to_string(::getppid())));
    EXPECT_TRUE(fs::exists(storage.file("other").string() + ".tmp.999999999"));
}

TEST(SharedObject, mkdirCreatesEveryLevelAndReadsBackslashesAsSlashes) {
    ScratchStorage storage;
    const std::string base = storage.folder().string();
    // Backslashes count as separators and "." parts are skipped; every missing level is created.
    EXPECT_TRUE(SharedObject::mkdir(base + "\\a\\b/./c"));
    EXPECT_TRUE(fs::is_directory(storage.folder() / "a" / "b" / "c"));
    // An existing folder also counts as success.
    EXPECT_TRUE(SharedObject::mkdir(base + "/a")); // already there
}

} // namespace

namespace {

// What can sit at a save path instead of a regular file.
struct NotAFile {
    const char* what;
    // Creates the thing at the save path.
    void (*make)(const fs::path& at);
    // Tells whether the thing was moved intact to the given aside path.
    bool (*isKept)(const fs::path& aside);
};

const NotAFile kNotAFile[] = {
    {"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
     [](const fs::path& aside) { return fs::is_fifo(fs::symlink_status(aside)); }},
    {"directory",
     [](const fs::path& at) {
         fs::create_directories(at);
         // The file inside shows later that the whole directory was moved, not recreated empty.
         std::ofstream(at / "inside") << "kept";
     },
     [](const fs::path& aside) { return ScratchStorage::readNow(aside / "inside") == "kept"; }},
    {"linkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     [](const fs::path& aside) { return fs::is_symlink(fs::symlink_status(aside)); }},
};

class SharedObjectNotAFile : public ::testing::TestWithParam<NotAFile> {
protected:
    // getLocal on another thread, so a blocking open fails the test instead of hanging it.
    std::shared_ptr<SharedObject> openWithin(const std::chrono::seconds limit, const fs::path& file) {
        // getLocal runs on its own thread so the wait below can time out.
        auto opening = std::async(std::launch::async, [] { return SharedObject::getLocal("quillane_save"); });
        if (opening.wait_for(limit) == std::future_status::timeout) {
            ADD_FAILURE() << "opening blocked";
            // A writer end lets a reader blocked on a FIFO go on.
            const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        // get waits for the thread to finish, which happens once the FIFO is unblocked or getLocal
        // returns.
        return opening.get();
    }
};

// Guards against a FIFO blocking start-up and a directory (or device) at the save path keeping every
// save of the session from being written.
TEST_P(SharedObjectNotAFile, opensWithoutBlockingAndTheNextWriteKeepsItAsideAndSavesAFile) {
    ScratchStorage storage;
    const fs::path file = storage.file("quillane_save");
    // The FIFO and the symlink need their parent folder to exist already.
    fs::create_directories(file.parent_path());
    GetParam().make(file);

    const auto so = openWithin(std::chrono::seconds(10), file);
    ASSERT_TRUE(so);
    EXPECT_TRUE(so->data.empty());
    // A thing that cannot be read as a save is traced like a corrupt file.
    EXPECT_TRUE(storage.traced("Could not unserialize SharedObject"));

    so->setProperty("progress", "p");
    so->flush();
    ASSERT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FLUSHED) << so->lastError();
    // A regular file now sits at the path; the link is not followed.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(ScratchStorage::read(file), "oy8:progressy1:pg");
    EXPECT_TRUE(GetParam().isKept(file.string() + ".corrupt"));
    // A freshly opened store reads back what was written.
    EXPECT_EQ(SharedObject::getLocal("quillane_save")->data, so->data);
}

// Guards against a thing kept aside replacing an older corrupt save, or failing because the name is taken.
TEST_P(SharedObjectNotAFile, isKeptUnderAFreeNameWhenAnOlderCorruptCopyIsThere) {
    ScratchStorage storage;
    const fs::path file = storage.file("quillane_save");
    const std::string aside = file.string() + ".corrupt";
    // storage.write also creates the parent folder that make needs.
    storage.write(aside, "an older unreadable save");
    GetParam().make(file);

    const auto so = openWithin(std::chrono::seconds(10), file);
    ASSERT_TRUE(so);
    so->setProperty("progress", "p");
    so->flush();
    ASSERT_EQ(so->waitForWrites(), SharedObjectFlushStatus::FLUSHED) << so->lastError();
    EXPECT_EQ(ScratchStorage::read(file), "oy8:progressy1:pg");
    // The older corrupt copy is not replaced.
    EXPECT_EQ(ScratchStorage::read(aside), "an older unreadable save");
    // The new thing is kept under the next free name, with ".1" added.
    EXPECT_TRUE(GetParam().isKept(aside + ".1"));
}

INSTANTIATE_TEST_SUITE_P(Table, SharedObjectNotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
