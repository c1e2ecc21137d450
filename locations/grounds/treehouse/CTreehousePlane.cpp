/*
 * Connects a PlaneSwing to a plane clip. Presses, releases and each frame's update feed the clip's
 * rotation into the swing, and update writes the swing's result back to the clip.
 */
#include "locations/grounds/treehouse/CTreehousePlane.h"

#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CTreehousePlane, kit::DragController,
                 {"setSwingVars", corecode::method(&CTreehousePlane::setSwingVars)})

CTreehousePlane::CTreehousePlane(std::shared_ptr<flash::display::MovieClip> clip)
    : DragController(std::move(clip), "planeUpdate") {
    // Read once at construction, so the rest rotation is the rotation the clip had in the art.
    m_swing.startRotation = rotation();
}

// A missing clip reads as 0.
double CTreehousePlane::rotation() const { return m_pClip ? m_pClip->rotation() : 0; }

void CTreehousePlane::setSwingVars() { m_swing.setSwingVars(rotation()); }

void CTreehousePlane::onMDown() { m_swing.press(fingerAngle().value_or(0)); }

void CTreehousePlane::onMUp() { m_swing.release(rotation()); }

void CTreehousePlane::update() {
    // Copied on every frame, so a limit changed after construction, as the treehouse does, takes
    // effect.
    m_swing.maxAngle = m_nMaxAngle;
    // The pointer is read in the plane's own turning coordinates, so the plane follows it.
    if (m_swing.dragging) m_pClip->set_rotation(m_swing.drag(rotation(), turnToFinger(m_swing.fingerAngle)));
    if (m_swing.swinging) m_pClip->set_rotation(m_swing.swing());
}
