/*
 * The yard's tap picture; one link, the same on every frame, opens the tap close-up.
 */
#include "locations/grounds/yard/CFS_yardTap.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_yardTap, kit::FrameObject, {"onTapClicked", corecode::method(&CFS_yardTap::onTapClicked)})

kit::State CFS_yardTap::always() {
    kit::noteSceneTarget(grounds::scene::YardTap);
    return kit::State().link("tap_link", [this] { onTapClicked(); });
}

void CFS_yardTap::onTapClicked() { kit::gotoScene(grounds::scene::YardTap); }
