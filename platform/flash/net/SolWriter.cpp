#include "platform/flash/net/SolWriter.h"

#include "platform/flash/system/FileCopy.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <pthread.h>
#include <system_error>

namespace flash::net {
namespace {
// Guards g_writer; never held while waiting for the writer.
std::mutex g_instanceLock;
SolWriter* g_writer = nullptr;
std::atomic<std::uint64_t> g_nextOwner{1};
} // namespace

// Process events the writer must follow: a fork (only the forking thread survives in the child) and
// the normal end of the process (pending records must reach the disk).
struct SolWriterProcessHooks {
    // Writers a forked child inherited; their thread does not exist there. Kept reachable, never used.
    static inline SolWriter* abandoned = nullptr;

    static void prepare() {
        g_instanceLock.lock();
        if (g_writer) g_writer->m_mutex.lock();
    }
    static void parent() {
        if (g_writer) g_writer->m_mutex.unlock();
        g_instanceLock.unlock();
    }
    static void child() {
        // The parent writes what was waiting; the child starts its own writer at its first save.
        if (g_writer) {
            g_writer->m_olderAbandoned = abandoned;
            abandoned = g_writer;
            g_writer = nullptr;
        }
        g_instanceLock.unlock();
    }
    static void atExit() {
        SolWriter* writer = nullptr;
        {
            std::lock_guard lock(g_instanceLock);
            writer = g_writer;
        }
        if (writer) writer->shutdown();
    }
};

SolWriter& SolWriter::instance() {
    std::lock_guard lock(g_instanceLock);
    if (!g_writer) {
        static const bool hooked = [] {
            ::pthread_atfork(&SolWriterProcessHooks::prepare, &SolWriterProcessHooks::parent,
                             &SolWriterProcessHooks::child);
            std::atexit(&SolWriterProcessHooks::atExit);
            return true;
        }();
        (void)hooked;
        g_writer = new SolWriter();
    }
    return *g_writer;
}

std::uint64_t SolWriter::newOwner() { return g_nextOwner.fetch_add(1); }

void SolWriter::forget(std::uint64_t owner) {
    std::lock_guard lock(m_mutex);
    m_owners.erase(owner);
}

SolWriter::Outcome SolWriter::perform(const Job& job) {
    Outcome out;
    if (job.copyFrom) {
        out.ok = system::FileCopy::copyIfChanged(*job.copyFrom, job.path, false, out.error) !=
                 system::FileCopy::Result::Failed;
        return out;
    }
    if (job.unreadable && !SolFile::keepAside(job.path, *job.unreadable, out.error)) {
        out.ok = false;
        return out;
    }
    out.ok = job.content ? SolFile::writeAtomically(job.path, *job.content, out.error)
                         : SolFile::remove(job.path, out.error);
    return out;
}

void SolWriter::submit(Job job) {
    std::unique_lock lock(m_mutex);
    const std::uint64_t owner = job.owner;
    ++m_owners[owner].pending;
    m_owners[owner].state.pending = true;
    if (!m_running && !m_stopping) startThreadLocked();
    if (!m_running) {
        // No thread (the process is ending, or none could be started): written here and now.
        lock.unlock();
        const Outcome outcome = perform(job);
        lock.lock();
        record(owner, outcome);
        m_changed.notify_all();
        return;
    }
    const auto waiting =
        std::find_if(m_queue.begin(), m_queue.end(), [&](const Job& queued) { return queued.path == job.path; });
    if (waiting == m_queue.end()) {
        m_queue.push_back(std::move(job));
    } else {
        // Never written now: the newer record of the same file takes its place in the queue.
        if (const auto it = m_owners.find(waiting->owner); it != m_owners.end()) {
            it->second.pending = std::max(0, it->second.pending - 1);
            it->second.state.pending = it->second.pending > 0;
        }
        // An unreadable file one of them saw still goes aside first (the check is by identity).
        if (!job.unreadable) job.unreadable = waiting->unreadable;
        *waiting = std::move(job);
    }
    m_changed.notify_all();
}

void SolWriter::startThreadLocked() {
    try {
        m_thread = std::thread([this] { run(); });
        m_running = true;
    } catch (const std::system_error&) {
        m_running = false;
    }
}

void SolWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || (!m_held && !m_queue.empty()); });
        if (m_queue.empty()) break; // stopping, and everything is written
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        const Outcome outcome = perform(*m_current);
        lock.lock();
        const std::uint64_t owner = m_current->owner;
        m_current.reset();
        record(owner, outcome);
        m_changed.notify_all();
    }
    m_running = false;
    m_changed.notify_all();
}

void SolWriter::record(std::uint64_t owner, const Outcome& outcome) {
    ++m_done;
    const auto it = m_owners.find(owner);
    if (it == m_owners.end()) return;
    Owner& o = it->second;
    o.pending = std::max(0, o.pending - 1);
    o.state.pending = o.pending > 0;
    ++o.state.finished;
    o.state.failed = !outcome.ok;
    o.state.error = outcome.error;
}

SolWriter::State SolWriter::state(std::uint64_t owner) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_owners.find(owner);
    return it == m_owners.end() ? State{} : it->second.state;
}

bool SolWriter::busyWith(const std::string& path) const {
    return (m_current && m_current->path == path) ||
           std::any_of(m_queue.begin(), m_queue.end(), [&](const Job& job) { return job.path == path; });
}

std::optional<std::optional<std::string>> SolWriter::newestRecord(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    // A waiting job is newer than the one being written.
    const auto waiting = std::find_if(m_queue.begin(), m_queue.end(), [&](const Job& job) { return job.path == path; });
    if (waiting != m_queue.end()) {
        if (waiting->copyFrom) return std::nullopt;
        return waiting->content;
    }
    if (m_current && m_current->path == path && !m_current->copyFrom) return m_current->content;
    return std::nullopt;
}

void SolWriter::waitFor(const std::string& path) {
    std::unique_lock lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !busyWith(path); });
}

void SolWriter::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_queue.empty() && !m_current; });
}

void SolWriter::shutdown() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_held = false;
    }
    m_changed.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

void SolWriter::hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void SolWriter::release() {
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_changed.notify_all();
}

std::uint64_t SolWriter::jobsDone() const {
    std::lock_guard lock(m_mutex);
    return m_done;
}

} // namespace flash::net
