/*
 * Timer events carry only their type and never bubble, because the base constructor gets no
 * bubbles flag.
 */
#pragma once
#include "platform/flash/events/Event.h"

namespace flash::events {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
};

} // namespace flash::events
