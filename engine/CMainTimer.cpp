/*
 * Runs registered callbacks once per frame from the stage's ENTER_FRAME event. start must come
 * first: it attaches the single listener and clears the list, and addCallback returns null until
 * then. removeCallback only flags a record; the next frame erases flagged records before calling
 * the rest. holdNewCallbacks can divert new records into a caller's vector, which adoptCallbacks
 * later merges back, skipping any flagged meanwhile; reset detaches the listener and returns to
 * the unstarted state.
 */
#include "engine/CMainTimer.h"

#include "engine/devtools/Console.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/Event.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <exception>

namespace corecode {

namespace {

void detachListener(std::weak_ptr<flash::display::DisplayObject>& stage, flash::events::ListenerId& id) {
    // The listener is removed only while the stage still exists and an id was recorded; the stored
    // handles are cleared either way.
    if (const auto s = stage.lock(); s && id != 0) s->removeEventListener(flash::events::Event::ENTER_FRAME, id);
    stage.reset();
    id = 0;
}

} // namespace

void CMainTimer::start(const flash::display::DisplayObject* root) {
    // Calling start again drops the previous listener and every registered callback.
    detachListener(s_stage, s_listener);
    m_aCallbacks.clear();
    s_started = true;
    if (!root) {
        flash::utils::trace("CMainTimer Error - no root defined");
        return;
    }
    // A root that is not on the display list yet still belongs to the one stage there is.
    flash::display::DisplayObject* stage = root->stage();
    std::shared_ptr<flash::display::DisplayObject> held =
        stage ? stage->shared_from_this()
              : std::static_pointer_cast<flash::display::DisplayObject>(flash::system::Runtime::instance().stage());
    s_stage = held;
    s_listener =
        held->addEventListener(flash::events::Event::ENTER_FRAME, [](flash::events::Event&) { mainTimerUpdate(); });
}

CMainTimer::CallbackPtr CMainTimer::addCallback(const std::string& name, std::function<void()> func, bool persistant,
                                                bool pauseable) {
    if (!s_started) return nullptr;
    auto record = std::make_shared<CTimerCallback>(name, std::move(func), persistant, pauseable);
    record->m_bRemoveMe = false;
    (s_pHeld ? *s_pHeld : m_aCallbacks).push_back(record);
    return record;
}

void CMainTimer::holdNewCallbacks(std::vector<CallbackPtr>* aside) { s_pHeld = aside; }

void CMainTimer::adoptCallbacks(const std::vector<CallbackPtr>& held) {
    if (!s_started) return;
    for (const auto& c : held)
        if (c && !c->m_bRemoveMe) m_aCallbacks.push_back(c);
}

void CMainTimer::removeCallback(const CallbackPtr& callback) {
    // The record itself is flagged, so one still held aside is never adopted.
    if (!s_started || !callback) return;
    callback->m_bRemoveMe = true;
}

void CMainTimer::removeAnyFlaggedCallbacks() {
    std::erase_if(m_aCallbacks, [](const CallbackPtr& c) { return c->m_bRemoveMe; });
}

void CMainTimer::mainTimerUpdate() {
    removeAnyFlaggedCallbacks();
    // The count is taken before the loop, so callbacks added during this frame first run next
    // frame; the size check stops early if the list shrinks.
    const size_t n = m_aCallbacks.size();
    for (size_t i = 0; i < n && i < m_aCallbacks.size(); ++i) {
        // Held for the call: the callback may flag itself or its owner may be disposed meanwhile.
        const CallbackPtr c = m_aCallbacks[i];
        // Records flagged earlier in this same frame are skipped here and erased at the next
        // frame's start.
        if (c->m_bRemoveMe || !c->m_szFunc) continue;
        const std::function<void()> fn = c->m_szFunc;
        try {
            fn();
        } catch (const std::exception& e) {
            // One failing callback must not stop the frame for the others.
            flash::utils::trace("CMainTimer: callback " + c->m_szName + " failed: " + e.what());
        }
    }
}

std::vector<std::string> CMainTimer::callbackNames() {
    std::vector<std::string> names;
    // Includes records flagged since the last frame, as they are not erased yet.
    for (const auto& c : m_aCallbacks) names.push_back(c->m_szName);
    return names;
}

void CMainTimer::printCBs() {
    if (m_aCallbacks.empty()) return;
    const std::string rule(46, '*');
    Console::write(rule, true);
    Console::write("CMainTimer Callbacks Loaded: " + std::to_string(m_aCallbacks.size()), true);
    for (const auto& c : m_aCallbacks) Console::write(c->m_szName, true);
    Console::write(rule, true);
}

void CMainTimer::reset() {
    detachListener(s_stage, s_listener);
    m_aCallbacks.clear();
    s_pHeld = nullptr;
    s_started = false;
}

} // namespace corecode
