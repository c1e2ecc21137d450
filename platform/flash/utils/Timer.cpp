#include "platform/flash/utils/Timer.h"

#include "platform/flash/events/TimerEvent.h"
#include "platform/flash/system/Runtime.h"

#include <atomic>
#include <cmath>

namespace flash::utils {
namespace {
std::atomic<std::uint64_t> g_nextSerial{1};
// Flash refuses delays below a millisecond; a zero delay would fire every frame forever anyway.
double sanitizeDelay(double ms) { return std::isfinite(ms) && ms > 0 ? ms : 1; }
} // namespace

Timer::Timer(double delayMs, int repeatCount)
    : m_delay(sanitizeDelay(delayMs)), m_repeatCount(std::max(0, repeatCount)), m_serial(g_nextSerial++) {}

Timer::~Timer() {
    *m_alive = false;
    system::Runtime::instance().unregisterTimer(m_serial);
}

void Timer::start() {
    if (m_running) return;
    m_running = true;
    m_due = system::Runtime::instance().now() + m_delay;
    system::Runtime::instance().registerTimer(this, m_serial);
}

void Timer::stop() {
    if (!m_running) return;
    m_running = false;
    system::Runtime::instance().unregisterTimer(m_serial);
}

void Timer::reset() {
    stop();
    m_count = 0;
}

void Timer::set_delay(double ms) {
    m_delay = sanitizeDelay(ms);
    if (m_running) m_due = system::Runtime::instance().now() + m_delay;
}

void Timer::tick(double now) {
    if (!m_running || now < m_due) return;
    ++m_count;
    // Catch up one period at a time, but never fall more than a period behind the clock.
    m_due = std::max(m_due + m_delay, now - m_delay + 1e-9);
    const bool done = m_repeatCount > 0 && m_count >= m_repeatCount;
    if (done) stop();
    const auto alive = m_alive;
    events::TimerEvent t(events::TimerEvent::TIMER);
    dispatchEvent(t);
    if (done && *alive) {
        events::TimerEvent c(events::TimerEvent::TIMER_COMPLETE);
        dispatchEvent(c);
    }
}

int getTimer() { return static_cast<int>(system::Runtime::instance().now()); }

} // namespace flash::utils
