/*
 * Rotates one display object by a fixed function of a frame count. init() registers update() with
 * the main timer, and each update() sets the rotation for the current count and then advances it.
 * The count starts at a random whole number from 0 to 49.
 */
#include "framework/effects/CWindController.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "framework/effects/EffectRandom.h"
#include "platform/flash/display/DisplayObject.h"

#include <cmath>

CORECODE_METHODS(CWindController, corecode::CObject, {"update", corecode::method(&CWindController::update)})

CWindController::CWindController(std::shared_ptr<flash::display::DisplayObject> object)
    : m_pObject(std::move(object)), m_updateCount(static_cast<int>(std::floor(framework::effects::unitRandom() * 50))) {
}

void CWindController::init() {
    m_pTimerCB =
        corecode::CMainTimer::addCallback("CWindController", self<CWindController>(), &CWindController::update);
}

double CWindController::rotationAt(int n) {
    const double t = 6.0 * n;
    // At n = 0 every sine is 0, so the sum is 0.3 + 2 + 1 = 3.3 and the rotation is 3.3 * 6 / 5.6,
    // about 3.54.
    return ((std::sin(0.025 * t) + 1) * 0.3 + (std::sin(0.003 * t) + 1) * 2 + (std::sin(0.01 * t) + 1)) * 6 / 5.6;
}

void CWindController::update() {
    if (!m_pObject) return;
    m_pObject->set_rotation(rotationAt(m_updateCount));
    m_updateCount += 1;
}

void CWindController::destructor() {
    CFunctions::destroyMember(m_pTimerCB);
    m_pObject = nullptr;
}
