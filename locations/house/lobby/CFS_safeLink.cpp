/*
 * Gives the lobby painting one hotspot that is the same in every frame; it traces the current
 * timer value and goes to the safe close-up.
 */
#include "locations/house/lobby/CFS_safeLink.h"

#include "locations/house/HouseNames.h"
#include "platform/flash/utils/Timer.h"
#include "platform/flash/utils/Trace.h"

#include <string>

CORECODE_METHODS(CFS_safeLink, kit::FrameObject, {"onSafeClicked", corecode::method(&CFS_safeLink::onSafeClicked)})

kit::State CFS_safeLink::always() {
    kit::noteSceneTarget(house::scene::Safe);
    return kit::State().link("safe_link", [this] { onSafeClicked(); });
}

void CFS_safeLink::onSafeClicked() {
    flash::utils::trace("safe clicked " + std::to_string(flash::utils::getTimer()));
    kit::gotoScene(house::scene::Safe);
}
