#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::audio {

// One background thread for the file work of sounds: reading a file's header when a sound loads,
// opening and priming a stream when a channel starts. The main thread never waits for it in a game
// on the real clock; Mixer::pump waits for it on a stepped clock (see Mixer), where game time does
// not pass while it waits and runs stay reproducible.
//
// A task's `work` runs on the loader's thread and touches only what the task owns; its `then` runs
// on the main thread at the next deliver(), in the order the tasks finished, so whatever `work`
// wrote is safe to read there. Tasks run in the order submitted, but an urgent one (a channel
// waiting to sound) goes before the background ones (decoding short sounds ahead).
class AudioLoader {
public:
    static AudioLoader& instance();

    AudioLoader();
    ~AudioLoader();
    AudioLoader(const AudioLoader&) = delete;
    AudioLoader& operator=(const AudioLoader&) = delete;

    enum class Priority { Background, Urgent };

    // Any thread. The thread starts with the first task.
    void submit(std::function<void()> work, std::function<void()> then = {}, Priority priority = Priority::Background);
    // Main thread: the `then` of every task finished so far.
    void deliver();
    // Until every task submitted so far has done its work (its `then` still waits for deliver()).
    // Returns at once while the loader is held.
    void waitIdle();
    // Submitted tasks whose work has not finished.
    std::size_t pending() const;

    // While held, the thread starts no new task (a test's way to see sounds whose headers are not
    // read yet); release() lets it go on.
    void hold();
    void release();

    // Drops the tasks not started and their `then`s (a running one finishes first) and stops the
    // thread; for tests and shutdown.
    void reset();

private:
    struct Task {
        std::function<void()> work;
        std::function<void()> then;
    };
    void run();
    void stopThread(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // the thread: a task, a release or the stop
    std::condition_variable m_done; // waitIdle: a task finished
    std::deque<Task> m_queue;
    std::size_t m_urgent = 0; // the urgent tasks at the front of the queue
    std::vector<std::function<void()>> m_finished;
    std::size_t m_running = 0;
    bool m_held = false;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace platform::audio
