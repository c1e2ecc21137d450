#pragma once
#include "platform/flash/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace flash::utils {
class Timer;
}

namespace corecode {

// A platform timer that fires once, for the delays. Cancelling drops the listener at once and
// lets the timer itself go only after the current dispatch, since a delay is often cancelled
// from inside its own timer event.
class OneShotTimer {
public:
    OneShotTimer() = default;
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;
    ~OneShotTimer();

    // Starts a new timer; onFire runs from the frame loop after delayMs, never inside this call.
    void start(double delayMs, std::function<void()> onFire);
    void cancel();
    bool held() const { return m_timer != nullptr; }

private:
    std::shared_ptr<flash::utils::Timer> m_timer;
    flash::events::ListenerId m_listener = 0;
};

} // namespace corecode
