#pragma once
#include "platform/flash/net/SolFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace flash::net {

// The one background thread that puts shared objects on disk. Syncing a file costs from under a
// millisecond to far more on a busy or slow disk, so the main thread only hands over the finished
// text and the writer does the file work (the atomic replace of SolFile). The start-up copy of an
// art library (FileCopy) runs here too, in turn with the saves, so no frame waits for its sync.
//
// Everything the two threads share is in this object, behind one mutex and one condition
// variable; a job is a plain value and the writer runs no code but SolFile's and FileCopy's (no
// game code, no trace: outcomes are picked up by the main thread). Per file the newest
// record wins: a record handed over while an older one of the same file still waits replaces it,
// and the record being written is always older than any waiting one, so an older record is never
// written after a newer one. Pending writes are completed when the process exits normally.
class SolWriter {
public:
    // One write (or deletion, or copy) of one file.
    struct Job {
        std::uint64_t owner = 0; // who is told the outcome (see newOwner)
        std::string path;
        std::optional<std::string> content; // null deletes the file
        // A file found unreadable at the path: it is kept aside first and never overwritten.
        std::optional<SolFile::Identity> unreadable;
        // Set: `path` becomes a copy of this file unless it already matches it in size and time
        // (`content` is then unused).
        std::optional<std::string> copyFrom;
    };
    // How an owner's writes went so far.
    struct State {
        bool pending = false;       // a job of the owner waits or is being written
        std::uint64_t finished = 0; // jobs of the owner finished (grows with every outcome)
        bool failed = false;        // the last finished job failed
        std::string error;          // why it failed
    };

    static SolWriter& instance();

    // A fresh owner id (unique in the process, also across fork).
    static std::uint64_t newOwner();
    // The owner is gone: its waiting jobs are still written, their outcome is dropped.
    void forget(std::uint64_t owner);

    void submit(Job job);
    State state(std::uint64_t owner) const;

    // The newest record handed over for `path` and not yet finished (a null text for a deletion), or
    // nothing when no job of the path is waiting or being written (copies are no records). Opening a file reads this
    // first, so it sees the newest record without waiting for the disk.
    std::optional<std::optional<std::string>> newestRecord(const std::string& path) const;

    // Blocks until nothing waits for or is being written to `path`.
    void waitFor(const std::string& path);
    // Blocks until every job handed over is finished.
    void waitUntilIdle();
    // Finishes every job, then stops the thread; later jobs are done on the caller's thread.
    // Runs by itself at normal process exit.
    void shutdown();

    // A stand-in for a stalled disk in tests: the writer starts no job until release() or until
    // someone waits for it.
    void hold();
    void release();
    // Jobs finished since the process started (writes and deletions alike).
    std::uint64_t jobsDone() const;

    SolWriter(const SolWriter&) = delete;
    SolWriter& operator=(const SolWriter&) = delete;

private:
    struct Outcome {
        bool ok = true;
        std::string error;
    };
    struct Owner {
        int pending = 0;
        State state;
    };

    SolWriter() = default;
    ~SolWriter() = default; // never destroyed: static teardown may still save

    static Outcome perform(const Job& job);
    void run();
    // Under the lock.
    void record(std::uint64_t owner, const Outcome& outcome);
    bool busyWith(const std::string& path) const;
    void startThreadLocked();

    friend struct SolWriterProcessHooks;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    // The job being written. Set and cleared under the lock only; while it is being written both
    // threads only read it.
    std::optional<Job> m_current;
    std::unordered_map<std::uint64_t, Owner> m_owners;
    std::uint64_t m_done = 0;
    bool m_held = false;
    bool m_stopping = false;
    bool m_running = false; // the thread is taking jobs
    std::thread m_thread;
    SolWriter* m_olderAbandoned = nullptr; // see SolWriterProcessHooks
};

} // namespace flash::net
