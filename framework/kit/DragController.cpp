/*
 * Press, release and per-frame plumbing for drag widgets. init() binds pressed, released and tick
 * to the shared self, registers the press on m_downClip, the release with no target, and a
 * main-timer callback when a name is given. Each hook forwards to the virtual onMDown, onMUp or
 * update only while registered and while m_pClip is set, so a widget after destructor() stays
 * silent. unregister() undoes all three once. PressAndHold maps the press and the release to two
 * stored actions.
 */
#include "framework/kit/DragController.h"

#include "engine/CAngle.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(kit::DragController, corecode::CObject)
CORECODE_METHODS(kit::PressAndHold, kit::DragController)

namespace kit {

DragController::DragController(std::shared_ptr<flash::display::MovieClip> clip, std::string callbackName,
                               std::shared_ptr<flash::display::MovieClip> pressClip)
    : m_pClip(std::move(clip)), m_szCallbackName(std::move(callbackName)), m_downClip(pressClip ? pressClip : m_pClip) {
}

DragController::~DragController() { unregister(); }

void DragController::init() {
    const auto me = self<DragController>();
    m_downFunc = corecode::MouseFunc::bind<&DragController::pressed>(me);
    m_upFunc = corecode::MouseFunc::bind<&DragController::released>(me);
    if (CG::mouse) {
        if (const auto clip = m_downClip.lock()) CG::mouse->registerMDownListener(clip, m_downFunc);
        // A null target hears a release anywhere, not just on the clip.
        CG::mouse->registerMUpListener(nullptr, m_upFunc);
    }
    if (!m_szCallbackName.empty())
        m_cbTimer = corecode::CMainTimer::addCallback(m_szCallbackName, me, &DragController::tick);
    // Set even without a mouse, so unregister() still stops the timer.
    m_bRegistered = true;
}

void DragController::destructor() {
    unregister();
    m_pClip = nullptr;
}

void DragController::unregister() {
    if (!m_bRegistered) return;
    m_bRegistered = false;
    if (CG::mouse) {
        if (const auto clip = m_downClip.lock()) CG::mouse->unregisterMDownListener(clip, m_downFunc);
        CG::mouse->unregisterMUpListener(nullptr, m_upFunc);
    }
    if (m_cbTimer) m_cbTimer->destructor();
    m_cbTimer = nullptr;
}

flash::geom::Point DragController::localPointer() const {
    if (!m_pClip || !CG::mouse) return {};
    return {CG::mouse->getMouseX(m_pClip.get()), CG::mouse->getMouseY(m_pClip.get())};
}

std::optional<double> DragController::fingerAngle() const {
    const flash::geom::Point p = localPointer();
    // A pointer exactly on the origin has no direction.
    if (p.x == 0 && p.y == 0) return std::nullopt;
    return CAngle::CalcAngle(0, 0, p.x, p.y, true);
}

double DragController::turnToFinger(double grabAngle) const {
    const std::optional<double> finger = fingerAngle();
    if (!finger) return 0;
    // Example: finger at 170 and grab at -170 give 340, normalised to -20, the short way round.
    return CAngle::Normalize180(CAngle::Normalize180(*finger, true) - grabAngle, true);
}

void DragController::pressed(const corecode::SelectedItem&) {
    if (m_bRegistered && m_pClip) onMDown();
}

void DragController::released(const corecode::SelectedItem&) {
    if (m_bRegistered && m_pClip) onMUp();
}

void DragController::tick() {
    if (m_bRegistered && m_pClip) update();
}

PressAndHold::PressAndHold(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> onPress,
                           std::function<void()> onRelease)
    : DragController(std::move(clip), ""), m_onPress(std::move(onPress)), m_onRelease(std::move(onRelease)) {}

void PressAndHold::destructor() {
    DragController::destructor();
    m_onPress = nullptr;
    m_onRelease = nullptr;
}

void PressAndHold::onMDown() {
    // Copies: the action may dispose this widget.
    if (const auto action = m_onPress) action();
}

void PressAndHold::onMUp() {
    // A copy, as in onMDown, since the action may dispose this widget.
    if (const auto action = m_onRelease) action();
}

} // namespace kit
