/*
 * Turns the handle with the finger while held and clamps it at the limit, where it calls the
 * handle callback. A handle turned the wrong way snaps back to its start rotation. After the
 * limit, or a release that moved it, update plays a damped sine back to rest. init records the
 * start rotation; onMDown and onMUp set the flags update reads.
 */
#include "locations/house/widgets/CDragDoorHandle.h"

#include "engine/CAngle.h"
#include "framework/CProgress.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

CORECODE_METHODS(CDragDoorHandle, kit::DragController,
                 {"handleDragged", corecode::method(&CDragDoorHandle::handleDragged)},
                 {"update", corecode::method(&CDragDoorHandle::update)})

CDragDoorHandle::CDragDoorHandle(std::shared_ptr<flash::display::MovieClip> clip)
    : kit::DragController(std::move(clip), "handleUpdate") {}

void CDragDoorHandle::init() {
    kit::DragController::init();
    if (!m_pClip) return;
    m_nStartRotation = m_pClip->rotation();
    if (const auto angle = fingerAngle()) m_nStartAngle = *angle;
}

void CDragDoorHandle::setHandleCallback(HandleCallback callback, corecode::Value param) {
    m_cbHandleDragged = std::move(callback);
    m_cbHandleParam = std::move(param);
}

void CDragDoorHandle::handleDragged() {
    // A copy: the callback may dispose this handle.
    const HandleCallback cb = m_cbHandleDragged;
    if (cb) cb(m_cbHandleParam);
}

void CDragDoorHandle::onMDown() {
    m_bDragging = true;
    const auto angle = fingerAngle();
    m_bHaveFingerAng = angle.has_value();
    if (angle) m_nFingerAng = m_nStartAngle = *angle;
    m_bHandleRelease = false;
}

void CDragDoorHandle::onMUp() {
    m_bDragging = false;
    if (m_bHandleRelease) return;
    setReleaseVars();
    if (m_pClip && m_pClip->rotation() != m_nStartRotation) m_bHandleRelease = true;
}

void CDragDoorHandle::setReleaseVars() {
    if (!m_pClip) return;
    const double a = CAngle::Normalize180(m_pClip->rotation(), true);
    m_nRotate = a;
    m_nAngle = 90;
    if (a < 0) {
        m_nAngle = -90;
        m_nRotate = -a;
    }
}

void CDragDoorHandle::update() {
    if (!m_pClip) return;
    // Held for the frame: the limit callback may end the scene that owns this handle.
    const auto keep = self<CDragDoorHandle>();
    if (m_bDragging && !m_bDisabled) {
        if (!m_bHaveFingerAng) {
            // Pressed on the origin, where the finger has no angle: the first angle it gets is the grip.
            if (const auto angle = fingerAngle()) {
                m_nFingerAng = *angle;
                m_bHaveFingerAng = true;
            }
        } else {
            m_pClip->set_rotation(m_pClip->rotation() + turnToFinger(m_nFingerAng));
        }
        // With m_nMaxAngle 45, a right handle turned to 50 is set to 45 and released; a left one
        // stops at -45.
        const double limit = m_bLeft ? -m_nMaxAngle : m_nMaxAngle;
        const bool pastLimit = m_bLeft ? m_pClip->rotation() < limit : m_pClip->rotation() > limit;
        if (pastLimit) {
            m_pClip->set_rotation(limit);
            m_bHandleRelease = true;
            m_bDragging = false;
            setReleaseVars();
            handleDragged();
            // The callback can change this handle, so the clip is checked again before use.
            if (!m_pClip) return;
        }
        const bool wrongWay = m_bLeft ? m_pClip->rotation() > 0 : m_pClip->rotation() < 0;
        // Past 0 the wrong way puts the handle back at its start rotation rather than clamping at
        // 0.
        if (wrongWay) m_pClip->set_rotation(m_nStartRotation);
    }
    if (m_bHandleRelease) {
        // setReleaseVars starts the phase at ±90, so the first frame keeps the release angle. With
        // step 8, the sine changes sign at phase 186 on the 13th frame, which ends the swing at
        // the start rotation. The 0.4 amplitude loss ends it only after many more frames.
        const double r = std::sin(corecode::CAngle::getRadianFromDegree(m_nAngle)) * m_nRotate;
        m_pClip->set_rotation(r);
        if (m_bLeft) flash::utils::trace("CDragDoorHandle : update :nNewRotation: " + CProgress::numberText(r));
        if ((!m_bLeft && r < 0) || (m_bLeft && r > 0)) {
            m_pClip->set_rotation(m_nStartRotation);
            m_bHandleRelease = false;
            return;
        }
        m_nAngle += m_nAngleAmount;
        m_nRotate -= 0.4;
        if (m_nRotate < 0) m_bHandleRelease = false;
    }
}

void CDragDoorHandle::destructor() {
    // A late update no longer drags or reaches the limit, and handleDragged finds no callback.
    m_bDisabled = true;
    m_cbHandleDragged = nullptr;
    kit::DragController::destructor();
}
