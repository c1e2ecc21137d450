#include "platform/audio/AudioLoader.h"

namespace platform::audio {

AudioLoader& AudioLoader::instance() {
    static AudioLoader loader;
    return loader;
}

AudioLoader::AudioLoader() = default;

AudioLoader::~AudioLoader() { reset(); }

void AudioLoader::submit(std::function<void()> work, std::function<void()> then, Priority priority) {
    std::lock_guard lock(m_mutex);
    if (priority == Priority::Urgent) {
        // After the urgent ones already waiting, so those keep their order too.
        m_queue.insert(m_queue.begin() + static_cast<std::ptrdiff_t>(m_urgent), {std::move(work), std::move(then)});
        ++m_urgent;
    } else {
        m_queue.push_back({std::move(work), std::move(then)});
    }
    if (!m_thread.joinable()) {
        m_quit = false;
        m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void AudioLoader::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || (!m_held && !m_queue.empty()); });
        if (m_quit) return;
        Task task = std::move(m_queue.front());
        m_queue.pop_front();
        if (m_urgent > 0) --m_urgent;
        ++m_running;
        lock.unlock();
        if (task.work) task.work();
        // The work's captures go here, off the lock, so no destructor runs under it.
        task.work = nullptr;
        lock.lock();
        --m_running;
        if (task.then) m_finished.push_back(std::move(task.then));
        m_done.notify_all();
    }
}

void AudioLoader::deliver() {
    std::vector<std::function<void()>> finished;
    {
        std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
    }
    // A `then` may submit more; those are delivered at a later call.
    for (auto& then : finished) then();
}

void AudioLoader::waitIdle() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_held || (m_queue.empty() && m_running == 0); });
}

std::size_t AudioLoader::pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size() + m_running;
}

void AudioLoader::hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
    m_done.notify_all();
}

void AudioLoader::release() {
    std::lock_guard lock(m_mutex);
    m_held = false;
    m_wake.notify_one();
}

void AudioLoader::stopThread(std::unique_lock<std::mutex>& lock) {
    if (!m_thread.joinable()) return;
    m_quit = true;
    m_wake.notify_all();
    std::thread thread = std::move(m_thread);
    lock.unlock();
    thread.join();
    lock.lock();
}

void AudioLoader::reset() {
    std::deque<Task> dropped;
    std::vector<std::function<void()>> finished;
    {
        std::unique_lock lock(m_mutex);
        stopThread(lock);
        dropped.swap(m_queue);
        m_urgent = 0;
        finished.swap(m_finished);
        m_held = false;
        m_quit = false;
    }
    // Destroyed here, outside the lock: they may hold the last reference to a sound's state.
}

} // namespace platform::audio
