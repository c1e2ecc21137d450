/*
 * Implements the one-shot delay. init() starts a OneShotTimer whose callback reaches the pause
 * only through a weak pointer. onTimerUpdate() calls the end callback with the stored parameter,
 * then OnComplete(). destructor() cancels the timer and drops the callback and parameter.
 */
#include "engine/CPause.h"

CORECODE_METHODS(CPause, CBaseUpdateObject, {"onTimerUpdate", corecode::method(&CPause::onTimerUpdate)})

std::shared_ptr<CPause> CPause::create(double delayMs, std::function<void()> endCallback) {
    // Wraps a parameterless callback so that it ignores the empty Value it is handed.
    return create(
        delayMs, [cb = std::move(endCallback)](const corecode::Value&) { cb(); }, corecode::Value{});
}

std::shared_ptr<CPause> CPause::create(double delayMs, EndCallback endCallback, corecode::Value param) {
    return corecode::create<CPause>(delayMs, std::move(endCallback), std::move(param));
}

CPause::CPause(double delayMs, EndCallback endCallback, corecode::Value param)
    : m_cbEnd(std::move(endCallback)), m_pParam(std::move(param)), m_delay(delayMs) {}

void CPause::init() {
    CBaseUpdateObject::init();
    m_pTimerObj.start(m_delay, [weak = std::weak_ptr<CPause>(self<CPause>())] {
        if (const auto p = weak.lock()) p->onTimerUpdate();
    });
}

void CPause::onTimerUpdate() {
    // These local copies keep the pause and its callback alive even if the callback disposes the
    // pause and clears m_cbEnd.
    const auto keep = self<CPause>();
    const EndCallback cb = m_cbEnd;
    const corecode::Value param = m_pParam;
    if (cb) cb(param);
    OnComplete();
}

void CPause::destructor() {
    m_pTimerObj.cancel();
    // Drops what the callback captured, so a finished delay holds nothing of its scene.
    m_cbEnd = nullptr;
    m_pParam.reset();
}
