#pragma once
#include "platform/flash/events/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flash::events {

using Listener = std::function<void(Event&)>;
// Identifies one registration; C++ functions cannot be compared, so removal goes by this id.
using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    // Higher priority runs first; equal priorities run in registration order.
    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Runs the listeners of this object only (no bubbling). Listeners added during the call
    // run from the next dispatch; one removed during the call before its turn is skipped.
    // Returns false when a listener stopped the propagation.
    virtual bool dispatchEvent(Event& event);

protected:
    // Lets subclasses follow registrations (the display list keeps a weak enter-frame registry).
    virtual void listenersChanged(const std::string& type, bool hasAny);
    // Runs this object's listeners with currentTarget = this; used by bubbling in the display list.
    void invokeListeners(Event& event);
    static void setTarget(Event& e, EventDispatcher* t) { e.m_target = t; }

public:
    // Runs this object's listeners for an event another object is dispatching (bubbling).
    void invokeListenersFor(Event& event) { invokeListeners(event); }

private:
    struct Entry {
        std::string type;
        ListenerId id;
        int priority;
        std::shared_ptr<Listener> fn; // shared so a running listener survives its own removal
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace flash::events
