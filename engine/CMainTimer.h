#pragma once
#include "engine/CTimerCallback.h"
#include "platform/flash/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObject;
class Stage;
} // namespace flash::display

namespace corecode {

// The list of named per-frame callbacks, run once per frame from the stage's enter-frame event,
// after every clip has advanced. All static.
class CMainTimer {
public:
    using CallbackPtr = std::shared_ptr<CTimerCallback>;

    // Starts an empty list and listens to the enter-frame event of the root's stage. Without a
    // root the list exists but no pass ever runs.
    static void start(const flash::display::DisplayObject* root);

    // Appends a callback; it first runs in the pass after the current one. Null before start().
    static CallbackPtr addCallback(const std::string& name, std::function<void()> func, bool persistant = true,
                                   bool pauseable = true);

    // The same for a method of an object held by a shared pointer: the object is held weakly
    // between frames and strongly during its call, so it may dispose itself inside the call.
    // Once the object is gone the callback retires itself.
    template <class T>
    static CallbackPtr addCallback(const std::string& name, const std::shared_ptr<T>& owner, void (T::*fn)(),
                                   bool persistant = true, bool pauseable = true) {
        auto entry = std::make_shared<std::weak_ptr<CTimerCallback>>();
        auto record = addCallback(
            name,
            [weakOwner = std::weak_ptr<T>(owner), fn, entry] {
                if (const std::shared_ptr<T> o = weakOwner.lock()) {
                    ((*o).*fn)();
                } else if (const auto self = entry->lock()) {
                    self->destructor();
                }
            },
            persistant, pauseable);
        *entry = record;
        return record;
    }

    // While `aside` is set, new callbacks go there in order instead of into the list: a screen
    // built ahead of its showing does not run yet. Null ends it.
    static void holdNewCallbacks(std::vector<CallbackPtr>* aside);
    // Appends callbacks held aside, in their order; those retired meanwhile are left out.
    static void adoptCallbacks(const std::vector<CallbackPtr>& held);

    // Flags the record for removal; it is skipped from now on and leaves at the next pass.
    static void removeCallback(const CallbackPtr& callback);
    static void removeAnyFlaggedCallbacks();

    // One pass: drop the flagged entries, then call each entry present now, in order, unless it
    // has been flagged meanwhile.
    static void mainTimerUpdate();

    // The names of the registered callbacks, for the developer listing and for tests.
    static std::vector<std::string> callbackNames();
    // Lists the registered callbacks on the developer console (its lines also go to the trace):
    // a rule of stars, the count, one name per line, a rule of stars. Nothing when the list is empty.
    static void printCBs();
    static bool started() { return s_started; }

    // Back to the state before start(): no list, no listener. For tests.
    static void reset();

private:
    static inline bool s_started = false;
    static inline std::vector<CallbackPtr> m_aCallbacks;
    static inline std::vector<CallbackPtr>* s_pHeld = nullptr;
    static inline std::weak_ptr<flash::display::DisplayObject> s_stage;
    static inline flash::events::ListenerId s_listener = 0;
};

} // namespace corecode
