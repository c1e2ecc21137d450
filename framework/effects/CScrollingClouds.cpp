/*
 * Keeps a list of scrolling clouds. init clears the list, registers the per-frame callback and
 * adds a first cloud from x 730. Each update passes the list to removeFirstFinished and
 * periodically may add another cloud with random art, height and duration.
 */
#include "framework/effects/CScrollingClouds.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "framework/effects/CScrollingCloud.h"
#include "framework/effects/EffectRandom.h"
#include "framework/effects/FinishedItems.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

CORECODE_METHODS(CScrollingClouds, corecode::IReflect, {"update", corecode::method(&CScrollingClouds::update)},
                 {"destructor", corecode::method(&CScrollingClouds::destructor)})

using framework::effects::unitRandom;

void CScrollingClouds::init() {
    m_aClouds.clear();
    m_pTimerCB = corecode::CMainTimer::addCallback(
        "CScrollingClouds", std::static_pointer_cast<CScrollingClouds>(shared_from_this()), &CScrollingClouds::update);
    addCloud(730, 33, 1251, 93, "CCloud_1", 50);
}

void CScrollingClouds::addCloud(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds) {
    auto cloud = flash::display::create<CScrollingCloud>();
    m_aClouds.push_back(cloud);
    cloud->init(startX, startY, endX, endY, imageName, seconds);
    addChild(cloud);
}

void CScrollingClouds::checkForFinished() { framework::effects::removeFirstFinished(*this, m_aClouds); }

void CScrollingClouds::update() {
    checkForFinished();
    // The counter must pass 130. After the first roll, which comes on the 132nd update, rolls come
    // every 131 updates, and each succeeds half the time.
    if (m_updateCount > 130) {
        m_updateCount = 0;
        if (static_cast<int>(m_aClouds.size()) < MAX_CLOUDS && std::floor(unitRandom() * 2) == 0) {
            // n is 0..3, which picks CCloud_0 to CCloud_3.
            const int n = static_cast<int>(std::floor(unitRandom() * 4));
            // d is -30..79, so clouds start at y -45..64 and end 108 pixels lower.
            const int d = static_cast<int>(std::floor(unitRandom() * 110 - 30));
            // Durations run from 50 to 56 seconds.
            const int t = static_cast<int>(std::floor(unitRandom() * 7)) + 50;
            addCloud(420, d - 15, 1251, d + 93, "CCloud_" + std::to_string(n), t);
        }
    }
    m_updateCount += 1;
}

void CScrollingClouds::destructor() {
    // Guarded so a second call neither traces again nor touches an emptied list.
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    CFunctions::destroyMember(m_pTimerCB);
    for (const auto& cloud : m_aClouds) cloud->destructor();
    m_aClouds.clear();
    flash::utils::trace("scrolling clouds destructor");
}
