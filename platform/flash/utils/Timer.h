#pragma once
#include "platform/flash/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace flash::utils {

// Fires "timer" every `delay` milliseconds of the platform clock, at most once per frame;
// after `repeatCount` firings (0 = for ever) it stops and fires "timerComplete".
class Timer : public events::EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return m_running; }
    int currentCount() const { return m_count; }
    double delay() const { return m_delay; }
    void set_delay(double ms);
    int repeatCount() const { return m_repeatCount; }
    void set_repeatCount(int n) { m_repeatCount = n; }

    // Called by the runtime once per frame.
    void tick(double now);

private:
    double m_delay;
    int m_repeatCount;
    int m_count = 0;
    bool m_running = false;
    double m_due = 0;
    std::uint64_t m_serial;
    // Cleared by the destructor, so tick() can tell that a listener destroyed the timer.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Milliseconds of the platform clock since start.
int getTimer();

} // namespace flash::utils
