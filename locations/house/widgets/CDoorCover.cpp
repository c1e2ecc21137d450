/*
 * Moves the cover each frame from update; onMDown and onMUp only set flags that update reads.
 * While held, the cover turns with the finger. Once turned and released, it either swings as a
 * damped pendulum to 0 inside the swing limit, or tweens 5 degrees toward 0 and stores that angle.
 * The constructor starts it at the stored angle.
 */
#include "locations/house/widgets/CDoorCover.h"

#include "engine/CAngle.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "platform/flash/display/MovieClip.h"

#include <cmath>

CORECODE_METHODS(CDoorCover, kit::DragController, {"onCoverStuck", corecode::method(&CDoorCover::onCoverStuck)},
                 {"update", corecode::method(&CDoorCover::update)})

CDoorCover::CDoorCover(std::shared_ptr<flash::display::MovieClip> clip)
    : kit::DragController(std::move(clip), "coverUpdate") {
    if (m_pClip) m_pClip->set_rotation(CProgress::GETVAL(kStoredAngleKey, 0));
}

double CDoorCover::getCurrentAngle() const {
    if (!m_pClip) return 0;
    const double r = m_pClip->rotation();
    // Wraps by one turn: a rotation of 200 reads as -160.
    if (r > 180) return r - 360;
    if (r < -180) return r + 360;
    return r;
}

void CDoorCover::onCoverStuck() { CProgress::SETVAL(kStoredAngleKey, getCurrentAngle()); }

void CDoorCover::onMDown() {
    m_bDragging = true;
    const auto angle = fingerAngle();
    m_bHaveFingerAng = angle.has_value();
    if (angle) m_nFingerAng = *angle;
}

void CDoorCover::onMUp() {
    m_bDragging = false;
    m_bRotDirBack = true;
}

void CDoorCover::setSwingVars() {
    if (!m_pClip) return;
    const double b = CAngle::Normalize180(m_pClip->rotation(), true);
    m_nRotate = b;
    m_nAngle = 90;
    // The pendulum starts at its peak: with b = -40, phase -90 and amplitude 40 give sin(-90°)*40
    // = -40, the current angle.
    if (b < 0) {
        m_nAngle = -90;
        m_nRotate = -b;
    }
}

void CDoorCover::update() {
    if (!m_bEnabled || !m_pClip) return;
    if (m_bDragging) {
        double d = 0;
        if (!m_bHaveFingerAng) {
            // Pressed on the origin, where the finger has no angle: the first angle it gets is the grip.
            if (const auto angle = fingerAngle()) {
                m_nFingerAng = *angle;
                m_bHaveFingerAng = true;
            }
        } else {
            d = turnToFinger(m_nFingerAng);
            m_pClip->set_rotation(m_pClip->rotation() + d);
        }
        // Lets the release motion below run; until a drag has turned the cover, update stops after
        // the drag step.
        if (d != 0) m_bLockBack = true;
        const double a = getCurrentAngle();
        if ((a > 0 && a < kSwingLimit) || (a < 0 && a > -kSwingLimit)) {
            setSwingVars();
            m_bSwinging = true;
        } else {
            m_bSwinging = false;
        }
        // Cleared on every held frame, so the fall-back tween only starts after onMUp sets this
        // flag.
        m_bRotDirBack = false;
    }
    if (!m_bLockBack) {
        m_bRotDirBack = false;
        return;
    }
    if (m_bSwinging) {
        // Each frame the phase grows 6 degrees and the amplitude shrinks by 2. From 40 the cover
        // is set to 0 on the 21st frame. While held, setSwingVars resets the phase to ±90 every
        // frame, so this line just keeps the finger's angle.
        m_pClip->set_rotation(std::sin(corecode::CAngle::getRadianFromDegree(m_nAngle)) * m_nRotate);
        m_nAngle += 6;
        m_nRotate -= 2;
        if (m_nRotate < 0) {
            m_pClip->set_rotation(0);
            m_bSwinging = false;
            m_bRotDirBack = false;
        }
    } else if (m_bRotDirBack && getCurrentAngle() != 0) {
        m_bLockBack = false;
        m_bRotDirBack = false;
        m_bSwinging = false;
        // Falls 5 degrees toward 0: a cover left at 150 tweens to 145 and is stored there.
        const double target = m_pClip->rotation() + (getCurrentAngle() > 0 ? -5 : 5);
        m_nStuckTarget = target;
        if (m_pStuckTween) m_pStuckTween->destructor();
        m_pStuckTween = corecode::create<CTweenObject>(m_pClip);
        // A weak pointer, so a cover already gone is not touched when the tween ends.
        const std::weak_ptr<CDoorCover> weak = self<CDoorCover>();
        m_pStuckTween->setTweenCallback([weak](const CTweenObject::TargetPtr&) {
            if (const auto me = weak.lock(); me && me->m_pClip) {
                me->m_pStuckTween = nullptr;
                me->onCoverStuck();
            }
        });
        m_pStuckTween->addTween({{"rotation", target}}, "Regular.easeIn", 0.1);
    }
}

void CDoorCover::destructor() {
    // The fall-back tween ends with the cover. A scene left within its 0.1 s still keeps the
    // cover stuck where it was falling to, as the player left it.
    if (m_pStuckTween) {
        m_pStuckTween->destructor();
        m_pStuckTween = nullptr;
        if (m_pClip) {
            m_pClip->set_rotation(m_nStuckTarget);
            onCoverStuck();
        }
    }
    kit::DragController::destructor();
}
