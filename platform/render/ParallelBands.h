#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::render {

// A few threads that share out numbered pieces of one drawing job (bands of rows) with the thread
// that asks for it. The threads start on the first job that has more than one piece and wait
// between jobs. A worker the system has not woken by the time the pieces are gone stays out of
// that job, so a busy machine slows a job to the caller's own pace and never stalls it further.
class ParallelBands {
public:
    // `workers` threads beside the caller (0: the caller does every piece).
    explicit ParallelBands(int workers = defaultWorkers());
    ~ParallelBands();
    ParallelBands(const ParallelBands&) = delete;
    ParallelBands& operator=(const ParallelBands&) = delete;

    // Calls piece(i) once for every i in [0, count) and returns when all calls have returned. The
    // pieces must not throw and must touch disjoint data.
    void run(int count, const std::function<void(int)>& piece);

    int workers() const { return m_workers; }
    // Threads worth adding on this machine: some of its cores, a few at most (the game's own thread,
    // the sound feeder and the video decoder need theirs).
    static int defaultWorkers();

private:
    void start();
    void loop();
    void takePieces(const std::function<void(int)>& piece, int count);

    const int m_workers;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    // Guarded by m_mutex: the job on offer and who is working on it.
    const std::function<void(int)>* m_piece = nullptr;
    int m_count = 0;
    uint64_t m_job = 0;
    bool m_open = false;
    int m_inside = 0;
    bool m_stop = false;
    std::atomic<int> m_next{0};
};

} // namespace platform::render
