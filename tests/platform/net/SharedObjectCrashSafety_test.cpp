#include "platform/flash/net/SharedObject.h"

#include "platform/flash/net/SharedObjectSerializer.h"
#include "tests/platform/net/ScratchStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;
using flash::net::SharedObject;
using flash::net::SharedObjectSerializer;
using quillane::test::ScratchStorage;

// Varies in length and content with the generation, so a torn or mixed file cannot pass for a whole one.
std::string payloadFor(long generation) {
    const auto size = static_cast<std::size_t>(500 + (generation * 7919) % 4000);
    return std::string(size, static_cast<char>('a' + generation % 26)) + " " + std::to_string(generation);
}

void store(SharedObject& so, long generation) {
    so.setProperty("generation", std::to_string(generation));
    so.setProperty("payload", payloadFor(generation));
}

// Reads its store, reports "r" to the parent, and starts writing when the parent says so through
// `start` (so all writers are forked before any competes for the processor). It reports "w" when
// its first write is complete.
[[noreturn]] void writeForever(const std::string& name, int report, int start) {
    auto so = SharedObject::getLocal(name);
    const auto* stored = so ? so->data.get("generation") : nullptr;
    if (!stored || !*stored) ::_exit(1);
    char token = 'r';
    if (::write(report, &token, 1) != 1 || ::read(start, &token, 1) != 1) ::_exit(1);
    for (long generation = std::stol(**stored) + 1;; ++generation) {
        store(*so, generation);
        so->flush();
        // One record on its way at a time, as a game saving once per frame on a slow disk.
        so->waitForWrites();
        if (report >= 0) {
            token = 'w';
            if (::write(report, &token, 1) != 1) ::_exit(1);
            report = -1;
        }
    }
}

// One store with its own writer process; several run side by side so the waits for the disk overlap.
struct Lane {
    std::string name;
    long known = 0; // the generation last read back
    pid_t writer = 0;
    int report = -1; // the reading end of the writer's reports
};

// A failed assertion returns early; no writer may outlive the test.
struct StopWritersOnExit {
    std::vector<Lane>& lanes;
    ~StopWritersOnExit() {
        for (auto& lane : lanes)
            if (lane.writer > 0) {
                ::kill(lane.writer, SIGKILL);
                ::waitpid(lane.writer, nullptr, 0);
            }
    }
};

// Guards against a crash in the middle of a save leaving a file that reads as nothing (and then
// losing all progress at the next save).
TEST(SharedObjectCrashSafety, aWriterKilledAtRandomMomentsLeavesEitherTheOldOrTheNewWholeRecord) {
    ScratchStorage storage;
    std::vector<Lane> lanes(8);
    const StopWritersOnExit stopWriters{lanes};
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        lanes[i].name = "crash" + std::to_string(i);
        auto so = SharedObject::getLocal(lanes[i].name);
        store(*so, 0);
        so->flush();
        ASSERT_EQ(so->waitForWrites(), flash::net::SharedObjectFlushStatus::FLUSHED);
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 2500);
    int kills = 0;
    int advanced = 0;
    int killedMidWrite = 0;
    std::bernoulli_distribution afterAWrite(0.5);
    while (kills < 200) {
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        for (auto& lane : lanes) {
            int report[2];
            ASSERT_EQ(::pipe(report), 0);
            lane.writer = ::fork();
            ASSERT_GE(lane.writer, 0);
            if (lane.writer == 0) writeForever(lane.name, report[1], start[0]);
            ::close(report[1]);
            lane.report = report[0];
        }
        char token = 0;
        for (const auto& lane : lanes)
            ASSERT_TRUE(::read(lane.report, &token, 1) == 1 && token == 'r') << lane.name << "'s writer did not start";
        const std::string tokens(lanes.size(), 's');
        ASSERT_EQ(::write(start[1], tokens.data(), tokens.size()), static_cast<ssize_t>(tokens.size()));
        ::close(start[0]);
        ::close(start[1]);
        // Killed one after the other at random intervals; half of them only once a write of theirs is
        // complete, so both the old and the new record must come back however slow the disk is.
        std::shuffle(lanes.begin(), lanes.end(), random);
        for (const auto& lane : lanes) {
            if (afterAWrite(random)) {
                ASSERT_TRUE(::read(lane.report, &token, 1) == 1 && token == 'w');
            }
            ::usleep(static_cast<useconds_t>(delayUs(random)));
            ::kill(lane.writer, SIGKILL);
        }
        for (auto& lane : lanes) {
            int status = 0;
            ASSERT_EQ(::waitpid(lane.writer, &status, 0), lane.writer);
            const pid_t writer = std::exchange(lane.writer, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << lane.name << "'s writer stopped by itself";
            ::close(lane.report);
            ++kills;
            const std::string file = storage.file(lane.name).string();
            killedMidWrite += fs::exists(file + ".tmp." + std::to_string(writer));

            std::string why;
            const auto data = SharedObjectSerializer::unserialize(ScratchStorage::read(file), &why);
            ASSERT_TRUE(data) << "kill " << kills << ": " << why;
            ASSERT_TRUE(data->get("generation") && *data->get("generation"));
            const long generation = std::stol(**data->get("generation"));
            ASSERT_GE(generation, lane.known) << "kill " << kills << " went back to an older save";
            ASSERT_EQ(*data->get("payload"), payloadFor(generation)) << "kill " << kills;
            advanced += generation > lane.known;
            lane.known = generation;
        }
    }
    // Both outcomes must have happened, or the test did not exercise anything.
    EXPECT_GT(advanced, 0);
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_FALSE(storage.traced("Could not unserialize SharedObject"));

    // Opening a store again clears away what its killed writers left behind; nothing was kept aside.
    for (const auto& lane : lanes) SharedObject::getLocal(lane.name);
    for (const auto& entry : fs::directory_iterator(storage.folder()))
        EXPECT_EQ(entry.path().extension(), ".sol") << entry.path();
}

} // namespace
