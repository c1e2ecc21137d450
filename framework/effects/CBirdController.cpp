/*
 * Each frame update() hands the bird list to removeFirstFinished, then now and then launches one
 * new CFlyingBird. The controller owns that list and its child clips; a bird only sets its own
 * finished flag.
 */
#include "framework/effects/CBirdController.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "framework/effects/CFlyingBird.h"
#include "framework/effects/EffectRandom.h"
#include "framework/effects/FinishedItems.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

CORECODE_METHODS(CBirdController, corecode::IReflect, {"update", corecode::method(&CBirdController::update)},
                 {"destructor", corecode::method(&CBirdController::destructor)})

using framework::effects::unitRandom;

// This must run after create has put the clip in a shared pointer, since shared_from_this needs an
// owner.
void CBirdController::init() {
    m_aItems.clear();
    m_pTimerCB = corecode::CMainTimer::addCallback(
        "CFlyingBirds", std::static_pointer_cast<CBirdController>(shared_from_this()), &CBirdController::update);
}

void CBirdController::addItem(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds,
                              double scale) {
    auto bird = flash::display::create<CFlyingBird>();
    // The bird is listed before its init, so one that is finished at once for lack of an image is
    // still in the list and gets checked.
    m_aItems.push_back(bird);
    bird->init(startX, startY, endX, endY, imageName, seconds, scale);
    addChild(bird);
}

void CBirdController::checkForFinished() { framework::effects::removeFirstFinished(*this, m_aItems); }

void CBirdController::update() {
    checkForFinished();
    if (m_updateCount > 120) {
        m_updateCount = 0;
        if (m_aItems.empty() && std::floor(unitRandom() * 12) == 0) {
            const int c = static_cast<int>(std::floor(unitRandom() * 150));
            // For c = 100 the bird flies from (0, 50) to (1500, 100), ending 50 pixels lower than
            // it started.
            addItem(0, c - 50, 1500, c, "CBird_anim", 8, unitRandom() * 0.3 + 0.4);
        }
    }
    m_updateCount += 1;
}

void CBirdController::destructor() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    CFunctions::destroyMember(m_pTimerCB);
    // Each bird's tween is stopped before the list is dropped.
    for (const auto& bird : m_aItems) bird->destructor();
    m_aItems.clear();
    flash::utils::trace("CBirdController destructor");
}
