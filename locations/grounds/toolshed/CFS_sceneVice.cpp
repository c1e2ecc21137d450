/*
 * Gives the vice one link, in every state, to the vice close-up, and notes that close-up as a
 * scene reached from here.
 */
#include "locations/grounds/toolshed/CFS_sceneVice.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_sceneVice, kit::FrameObject, {"onViceClicked", corecode::method(&CFS_sceneVice::onViceClicked)})

kit::State CFS_sceneVice::always() {
    kit::noteSceneTarget(grounds::scene::Vice);
    return kit::State().link("vice_link", [this] { onViceClicked(); });
}

void CFS_sceneVice::onViceClicked() { kit::gotoScene(grounds::scene::Vice); }
