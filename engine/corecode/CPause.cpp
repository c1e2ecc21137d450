/*
 * Runs a callback once after a delay. init puts the delay on the static list and starts the timer.
 * When the timer fires, onTimerUpdate passes the stored parameter to the callback, then destructor
 * takes the delay off the list, cancels the timer and drops callback and parameter. The
 * no-argument create wraps its callback so that it ignores the parameter.
 */
#include "engine/corecode/CPause.h"

#include <algorithm>

namespace corecode {

CORECODE_METHODS(CPause, CObject, {"onTimerUpdate", method(&CPause::onTimerUpdate)})

std::vector<std::shared_ptr<CPause>>& CPause::pauses() {
    static auto* list = new std::vector<std::shared_ptr<CPause>>();
    return *list;
}

std::shared_ptr<CPause> CPause::create(double delayMs, std::function<void()> endCallback) {
    return create(
        delayMs, [cb = std::move(endCallback)](const Value&) { cb(); }, Value{});
}

std::shared_ptr<CPause> CPause::create(double delayMs, EndCallback endCallback, Value param) {
    return corecode::create<CPause>(delayMs, std::move(endCallback), std::move(param));
}

CPause::CPause(double delayMs, EndCallback endCallback, Value param)
    : m_cbEnd(std::move(endCallback)), m_pParam(std::move(param)), m_delay(delayMs) {}

void CPause::init() {
    auto me = self<CPause>();
    pauses().push_back(me);
    // Weak capture: the timer alone does not keep the delay alive, and a delay that is already
    // gone ignores the firing.
    m_pTimerObj.start(m_delay, [weak = std::weak_ptr<CPause>(me)] {
        if (const auto p = weak.lock()) p->onTimerUpdate();
    });
}

void CPause::onTimerUpdate() {
    // Held and copied: the callback may cancel this very delay.
    const auto keep = self<CPause>();
    const EndCallback cb = m_cbEnd;
    const Value param = m_pParam;
    if (cb) cb(param);
    destructor();
}

void CPause::destructor() {
    // Held: erasing this delay from the list may drop its last owner while this method is still
    // running.
    const auto keep = self<CPause>();
    std::erase_if(pauses(), [this](const std::shared_ptr<CPause>& p) { return p.get() == this; });
    m_pTimerObj.cancel();
    m_cbEnd = nullptr;
    m_pParam.reset();
}

} // namespace corecode
