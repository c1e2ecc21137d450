#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace flash::display {
class DisplayObject;
class Stage;
} // namespace flash::display
namespace flash::utils {
class Timer;
}

namespace flash::system {

// The one place that holds the platform's global state: the clock, the stage, running timers,
// the queue of work handed to the main thread, and the enter-frame registry.
// A loop turn (see platform/app) calls, in order: input dispatch, runTimers(), runPosted(),
// broadcastEnterFrame(), then renders.
class Runtime {
public:
    static Runtime& instance();

    // Milliseconds since the runtime started (or since reset()). Every game clock reads this.
    double now() const;
    // The backend installs the real clock; tests and the headless backend use a stepped one.
    void setClockSource(std::function<double()> source);
    void useSteppedClock(double startMs = 0);
    // Moves a stepped clock forward; ignored (with a trace) for a real clock.
    void advanceTime(double ms);
    bool steppedClock() const { return !m_clock; }

    // Work posted from any thread runs on the main thread at the next runPosted(), in posting order.
    void post(std::function<void()> work);
    void runPosted();

    // Fires due timers, once each per call.
    void runTimers();
    // Sends "enterFrame" to every registered object: children before their container, off-stage trees
    // first, the stage's tree last with the stage itself at the very end.
    void broadcastEnterFrame();
    // Timers, posted work and the enter-frame broadcast, as one frame of game time.
    void runFrame();

    std::shared_ptr<display::Stage> stage();

    // Fresh state for a test: a new stage, no timers, no queued work, a stepped clock at 0.
    void reset();

    // Frame counter, incremented by runFrame().
    std::uint64_t frameCount() const { return m_frames; }

    // Internal registries used by DisplayObject and Timer.
    void registerEnterFrame(display::DisplayObject* obj, std::uint64_t serial);
    void unregisterEnterFrame(std::uint64_t serial);
    bool isEnterFrameRegistered(std::uint64_t serial) const { return m_enterFrame.count(serial) != 0; }
    void registerTimer(utils::Timer* timer, std::uint64_t serial);
    void unregisterTimer(std::uint64_t serial);

private:
    Runtime();
    std::function<double()> m_clock; // empty = stepped
    double m_steppedNow = 0;
    std::shared_ptr<display::Stage> m_stage;
    std::unordered_map<std::uint64_t, display::DisplayObject*> m_enterFrame;
    std::vector<std::pair<std::uint64_t, utils::Timer*>> m_timers;
    mutable std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
    std::uint64_t m_frames = 0;
};

} // namespace flash::system
