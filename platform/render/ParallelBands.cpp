/*
 * Shares out numbered pieces of a job between the calling thread and worker threads that start on
 * the first job with more than one piece. run publishes the job under m_mutex and increments
 * m_job. Each worker waits in loop for a new m_job value, joins only while m_open is set, and
 * claims indices from the atomic m_next through takePieces, as the caller does. run then clears
 * m_open and waits on m_idle until m_inside reaches zero, so the published piece pointer is never
 * used after run returns.
 */
#include "platform/render/ParallelBands.h"

#include <algorithm>

namespace platform::render {

int ParallelBands::defaultWorkers() {
    const int cores = int(std::thread::hardware_concurrency());
    // Half the reported cores, at most 4: 12 cores give 4 and 3 cores give 1. hardware_concurrency
    // may report 0, which gives no workers.
    return std::clamp(cores / 2, 0, 4);
}

ParallelBands::ParallelBands(int workers) : m_workers(std::max(0, workers)) {}

ParallelBands::~ParallelBands() {
    {
        std::lock_guard lock(m_mutex);
        // m_stop is set under the lock, so a worker cannot check its wait predicate and then block
        // without seeing it.
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void ParallelBands::start() {
    if (!m_threads.empty()) return;
    m_threads.reserve(size_t(m_workers));
    for (int i = 0; i < m_workers; ++i) m_threads.emplace_back([this] { loop(); });
}

void ParallelBands::takePieces(const std::function<void(int)>& piece, int count) {
    // Each fetch_add hands out one index exactly once. Indices past count send every thread out,
    // and the extra increments do no harm because run resets m_next before the next job.
    for (int i = m_next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = m_next.fetch_add(1, std::memory_order_relaxed))
        piece(i);
}

void ParallelBands::loop() {
    uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // seen and m_job both start at 0, so a new worker waits until the first run makes m_job 1.
        m_wake.wait(lock, [&] { return m_stop || m_job != seen; });
        if (m_stop) return;
        seen = m_job;
        if (!m_open) continue; // woken after the pieces were gone
        const std::function<void(int)>* piece = m_piece;
        const int count = m_count;
        // Counted before unlocking, so run, which waits for m_inside to reach zero, cannot return
        // while this worker still uses *piece.
        ++m_inside;
        lock.unlock();
        takePieces(*piece, count);
        lock.lock();
        if (--m_inside == 0) m_idle.notify_all();
    }
}

void ParallelBands::run(int count, const std::function<void(int)>& piece) {
    if (count <= 0) return;
    // A single piece, or a pool with no workers, runs inline and never starts threads.
    if (count == 1 || m_workers == 0) {
        for (int i = 0; i < count; ++i) piece(i);
        return;
    }
    start();
    {
        std::lock_guard lock(m_mutex);
        m_piece = &piece;
        m_count = count;
        m_next.store(0, std::memory_order_relaxed);
        m_open = true;
        ++m_job;
    }
    m_wake.notify_all();
    takePieces(piece, count);
    // Every piece is taken; wait for the workers still drawing theirs, and keep late ones out.
    std::unique_lock lock(m_mutex);
    m_open = false;
    m_idle.wait(lock, [&] { return m_inside == 0; });
    m_piece = nullptr;
}

} // namespace platform::render
