/*
 * Listener registry kept in one vector of shared entries, ordered by descending priority. Dispatch
 * first copies the matching entries and then checks each entry's removed flag, so listeners may
 * add or remove registrations while they run. listenersChanged fires when a type gains its first
 * listener or loses its last.
 */
#include "platform/flash/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace flash::events {
namespace {
// One counter for all dispatchers, starting at 1; being atomic, it never hands out the same id
// twice.
std::atomic<ListenerId> g_nextId{1};
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority) {
    const bool had = hasEventListener(type);
    auto e = std::make_shared<Entry>();
    e->type = type;
    e->id = g_nextId++;
    e->priority = priority;
    e->fn = std::make_shared<Listener>(std::move(listener));
    // Inserts before the first entry of lower priority, after every entry of equal or higher
    // priority; with 5, 0, 0 a new 0 lands fourth.
    const auto pos =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& x) { return x->priority < priority; });
    const ListenerId id = e->id;
    m_entries.insert(pos, std::move(e));
    if (!had) listenersChanged(type, true);
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& x) { return x->id == id && x->type == type; });
    if (it == m_entries.end()) return;
    (*it)->removed = true;
    m_entries.erase(it);
    // Notifies only when this was the last listener of the type.
    if (!hasEventListener(type)) listenersChanged(type, false);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    bool any = false;
    for (auto& e : m_entries) {
        if (e->type == type) {
            e->removed = true;
            any = true;
        }
    }
    // Nothing matched, so no notification.
    if (!any) return;
    std::erase_if(m_entries, [&](const auto& x) { return x->type == type; });
    listenersChanged(type, false);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<std::string> types;
    for (auto& e : m_entries) {
        e->removed = true;
        // Each type is collected once, so each gets exactly one notification.
        if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
    }
    m_entries.clear();
    for (const auto& t : types) listenersChanged(t, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& x) { return x->type == type; });
}

void EventDispatcher::listenersChanged(const std::string&, bool) {}

void EventDispatcher::invokeListeners(Event& event) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : m_entries)
        if (e->type == event.type()) snapshot.push_back(e);
    event.m_currentTarget = this;
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        auto fn = e->fn; // keeps the function alive even if the listener removes itself
        (*fn)(event);
        // Only stopImmediatePropagation ends this object's loop; stopPropagation lets all its
        // listeners run.
        if (event.m_stoppedImmediate) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A target set earlier, as dispatchBubbling does through setTarget, is kept.
    if (!event.m_target) event.m_target = this;
    invokeListeners(event);
    return !event.m_stopped;
}

} // namespace flash::events
