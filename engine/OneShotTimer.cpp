#include "engine/OneShotTimer.h"

#include "platform/flash/events/TimerEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Timer.h"

namespace corecode {

OneShotTimer::~OneShotTimer() {
    // The owner is held during its own timer event, so it is never freed inside the dispatch.
    if (!m_timer) return;
    m_timer->removeEventListener(flash::events::TimerEvent::TIMER, m_listener);
    m_timer->stop();
}

void OneShotTimer::start(double delayMs, std::function<void()> onFire) {
    cancel();
    m_timer = std::make_shared<flash::utils::Timer>(delayMs, 1);
    m_listener = m_timer->addEventListener(flash::events::TimerEvent::TIMER,
                                           [fn = std::move(onFire)](flash::events::Event&) { fn(); });
    m_timer->start();
}

void OneShotTimer::cancel() {
    if (!m_timer) return;
    m_timer->removeEventListener(flash::events::TimerEvent::TIMER, m_listener);
    m_timer->stop();
    // The timer may be dispatching right now; it is released with the posted work of this frame.
    flash::system::Runtime::instance().post([timer = std::move(m_timer)] {});
    m_timer = nullptr;
    m_listener = 0;
}

} // namespace corecode
