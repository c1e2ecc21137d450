/*
 * Runs an action on any press on a clip. init() binds pressed() to the shared self and registers
 * it as the clip's mouse-down listener; unregister(), reached from destructor() and from the C++
 * destructor, removes it once.
 */
#include "framework/kit/ClipPress.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/DisplayObject.h"

CORECODE_METHODS(kit::ClipPress, corecode::CObject)

namespace kit {

ClipPress::ClipPress(std::shared_ptr<flash::display::DisplayObject> clip, Action action)
    : m_pClip(std::move(clip)), m_action(std::move(action)) {}

ClipPress::~ClipPress() { unregister(); }

void ClipPress::init() {
    const auto clip = m_pClip.lock();
    // With no clip or no mouse, nothing registers and listening() stays false.
    if (!clip || !CG::mouse) return;
    m_func = corecode::MouseFunc::bind<&ClipPress::pressed>(self<ClipPress>());
    CG::mouse->registerMDownListener(clip, m_func);
    m_bRegistered = true;
}

void ClipPress::destructor() {
    unregister();
    m_action = nullptr;
}

void ClipPress::unregister() {
    if (!m_bRegistered) return;
    // Cleared first, so the second call (destructor after destructor()) does nothing.
    m_bRegistered = false;
    if (!CG::mouse) return;
    if (const auto clip = m_pClip.lock()) CG::mouse->unregisterMDownListener(clip, m_func);
}

void ClipPress::pressed(const corecode::SelectedItem&) {
    // A copy: the action may dispose of this object (its state is left).
    if (const Action action = m_bRegistered ? m_action : nullptr) action();
}

} // namespace kit
