#include "platform/flash/net/SolWriter.h"

#include "platform/flash/net/SharedObject.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "tests/platform/net/ScratchStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using flash::net::SharedObject;
using flash::net::SharedObjectFlushStatus;
using flash::net::SolWriter;
using quillane::test::ScratchStorage;

// Lets the writer go again however a test ends.
struct HeldWriter {
    HeldWriter() { SolWriter::instance().hold(); }
    ~HeldWriter() { SolWriter::instance().release(); }
};

// Guards against a save stalling the frame on the disk: flush only hands the record over.
TEST(SolWriter, flushReturnsWhileTheDiskIsStalledAndOnlyTheNewestRecordIsWritten) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("quillane_save");
    const std::uint64_t before = SolWriter::instance().jobsDone();
    {
        const HeldWriter stalled;
        for (int i = 1; i <= 5; ++i) {
            so->setProperty("progress", "step" + std::to_string(i));
            EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
        }
        EXPECT_FALSE(fs::exists(storage.file("quillane_save")));
        // Opening the store meanwhile gives the newest record without waiting for the disk.
        EXPECT_EQ(*SharedObject::getLocal("quillane_save")->data.get("progress"), "step5");
    }
    EXPECT_EQ(ScratchStorage::read(storage.file("quillane_save")), "oy8:progressy5:step5g");
    // The four older records were replaced while they waited, never written.
    EXPECT_EQ(SolWriter::instance().jobsDone() - before, 1u);
    EXPECT_EQ(so->pollWrites(), SharedObjectFlushStatus::FLUSHED);
}

// Guards against an older record landing on disk after a newer one while the writer is busy.
TEST(SolWriter, theFileNeverGoesBackToAnOlderRecordWhileNewerOnesKeepComing) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("s");
    const fs::path file = storage.file("s");
    long seen = 0;
    for (long generation = 1; generation <= 300; ++generation) {
        so->setProperty("generation", std::to_string(generation));
        so->flush();
        const auto data = flash::net::SharedObjectSerializer::unserialize(ScratchStorage::readNow(file));
        const auto* stored = data ? data->get("generation") : nullptr;
        if (!stored || !*stored) continue; // not written yet
        const long onDisk = std::stol(**stored);
        ASSERT_GE(onDisk, seen);
        seen = onDisk;
    }
    EXPECT_EQ(ScratchStorage::read(file), "oy10:generationy3:300g");
}

TEST(SolWriter, twoStoresOfOneFileAreWrittenInTheOrderTheyWereHandedOver) {
    ScratchStorage storage;
    auto first = SharedObject::getLocal("s");
    auto second = SharedObject::getLocal("s");
    {
        const HeldWriter stalled;
        second->setProperty("by", "second");
        second->flush();
        first->setProperty("by", "first");
        first->flush();
    }
    EXPECT_EQ(ScratchStorage::read(storage.file("s")), "oy2:byy5:firstg");
    // Opening the file again reads the newest record, even straight after a flush.
    first->setProperty("by", "again");
    first->flush();
    EXPECT_EQ(*SharedObject::getLocal("s")->data.get("by"), "again");
}

TEST(SolWriter, aStoreDroppedWithItsWriteStillWaitingIsWrittenAllTheSame) {
    ScratchStorage storage;
    {
        const HeldWriter stalled;
        auto so = SharedObject::getLocal("s");
        so->setProperty("a", "1");
        so->flush();
    }
    EXPECT_EQ(ScratchStorage::read(storage.file("s")), "oy1:ay1:1g");
}

TEST(SolWriter, aDeletionStillOnItsWayOpensAsAnEmptyStoreAndIsDoneInTurn) {
    ScratchStorage storage;
    auto so = SharedObject::getLocal("s");
    so->setProperty("a", "1");
    so->flush();
    {
        const HeldWriter stalled;
        so->clear();
        EXPECT_TRUE(SharedObject::getLocal("s")->data.empty());
    }
    so->waitForWrites();
    EXPECT_FALSE(fs::exists(storage.file("s")));
}

// Guards against the last save of a session being lost when the game ends with it still queued.
TEST(SolWriter, aWriteStillWaitingWhenTheProcessExitsIsOnDiskAfterwards) {
    ScratchStorage storage;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            auto so = SharedObject::getLocal("quillane_save");
            so->setProperty("progress", "last");
            SolWriter::instance().hold();
            so->flush();
        }
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ScratchStorage::read(storage.file("quillane_save")), "oy8:progressy4:lastg");
}

} // namespace
