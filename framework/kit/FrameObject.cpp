/*
 * Drives the frame-saved objects written as tables. init() wires the always() row once into
 * m_always. Each onEnterFrameN calls enterState, which reads states() on first use, disposes the
 * previous row's wiring and builds the matching row on the clip. to() and show() hold the object
 * only weakly, so a pending action never keeps it alive.
 */
#include "framework/kit/FrameObject.h"

#include "engine/CFunctionsb.h"
#include "engine/CPause.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(kit::FrameObject, CBaseSaveFrameObject)
CORECODE_METHODS(kit::TableFrameObject, kit::FrameObject)

namespace kit {

void FrameObject::init() {
    CBaseSaveFrameObject::init();
    // The base init may already have ended the object, and with no clip there is nothing to wire
    // the always row onto.
    if (destroyed() || !m_pClip) return;
    m_always.build(always(), m_pClip.get());
}

void FrameObject::destructor() {
    if (destroyed()) return;
    m_state.dispose();
    m_always.dispose();
    CBaseSaveFrameObject::destructor();
}

std::shared_ptr<flash::display::MovieClip> FrameObject::childClip(const std::string& name) const {
    return m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), name) : nullptr;
}

int FrameObject::frame() const { return m_pClip ? m_pClip->currentFrame() : 0; }

void FrameObject::animateThenStore(int animationState, int finalState) {
    setFrame(animationState);
    setFrame(finalState, false);
}

Action FrameObject::to(int n) {
    return [weak = weak_from_this(), n] {
        if (const auto me = std::dynamic_pointer_cast<FrameObject>(weak.lock())) me->setFrame(n);
    };
}

Action FrameObject::show(int n) {
    return [weak = weak_from_this(), n] {
        if (const auto me = std::dynamic_pointer_cast<FrameObject>(weak.lock())) me->gotoSaveFrame(n);
    };
}

std::shared_ptr<CPause> FrameObject::after(double ms, Action action) {
    auto pause = CPause::create(ms, std::move(action));
    m_always.keep(pause);
    return pause;
}

void FrameObject::enterState(int n) {
    if (!m_bTableRead) {
        m_table = states();
        m_bTableRead = true;
    }
    m_state.dispose();
    // Only the first row with the number is built; a number with no row still clears the previous
    // state's wiring.
    for (const State& row : m_table) {
        if (row.number() != n) continue;
        m_state.build(row, m_pClip.get());
        if (row.storedFrame() > 0) setFrame(row.storedFrame(), false);
        if (row.onEnter()) row.onEnter()();
        break;
    }
    // The row may already have moved the object on (or ended it); that state did its own wiring.
    if (destroyed() || frame() != n) return;
    onState(n);
}

} // namespace kit
