/*
 * Gives the sofa picture its single state, whose link opens the sofa close-up, which is noted as a
 * scene target.
 */
#include "locations/house/conservatory/CFS_sofa.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_sofa, kit::FrameObject, {"onSofaClicked", corecode::method(&CFS_sofa::onSofaClicked)})

kit::States CFS_sofa::states() {
    kit::noteSceneTarget(house::scene::Sofa);
    return {kit::state(1).link("sofa_link", [this] { onSofaClicked(); })};
}

void CFS_sofa::onSofaClicked() { kit::gotoScene(house::scene::Sofa); }
