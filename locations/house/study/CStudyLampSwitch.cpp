/*
 * Connects a LampSwitch to its clip. Press and release go to the switch. Each frame, the finger's
 * y over the scene clip moves the switch, the clip follows its y, and onToggle runs when update
 * reports a toggle.
 */
#include "locations/house/study/CStudyLampSwitch.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CStudyLampSwitch, kit::DragController)

CStudyLampSwitch::CStudyLampSwitch(std::shared_ptr<flash::display::MovieClip> clip,
                                   std::shared_ptr<flash::display::MovieClip> sceneClip, std::function<void()> onToggle)
    : DragController(std::move(clip), "studyUpdate"), m_sceneClip(sceneClip), m_onToggle(std::move(onToggle)) {
    // Starts the switch at the clip's own height so the first update does not jump it.
    if (m_pClip) m_switch.y = m_pClip->y();
}

double CStudyLampSwitch::fingerY() const {
    const auto scene = m_sceneClip.lock();
    // Returns zero when there is no mouse or the scene clip is gone. The weak pointer does not
    // keep the scene clip alive.
    return CG::mouse && scene ? CG::mouse->getMouseY(scene.get()) : 0;
}

void CStudyLampSwitch::onMDown() { m_switch.press(fingerY()); }

void CStudyLampSwitch::onMUp() { m_switch.release(); }

void CStudyLampSwitch::update() {
    // Without a clip the switch is not updated at all, so no toggle can fire.
    if (!m_pClip) return;
    const bool toggled = m_switch.update(fingerY());
    m_pClip->set_y(m_switch.y);
    if (toggled && m_onToggle) m_onToggle();
}
