/*
 * Right sun visor: a link from always() toggles it in both states, and only state 2 offers the car
 * keys as an item to pick up.
 */
#include "locations/grounds/moorside/CFS_carBlindR.h"

#include "locations/Items.h"
#include "locations/grounds/moorside/CarSounds.h"

CORECODE_METHODS(CFS_carBlindR, kit::FrameObject, {"onClickCarKeys", corecode::method(&CFS_carBlindR::onClickCarKeys)},
                 {"onBlindClick", corecode::method(&CFS_carBlindR::onBlindClick)})

kit::States CFS_carBlindR::states() {
    return {kit::state(1), kit::state(2).item("carKeys", item::carKeys, [this] { onClickCarKeys(); })};
}

kit::State CFS_carBlindR::always() {
    return kit::State().link("rBlind_link", [this] { onBlindClick(); });
}

void CFS_carBlindR::onBlindClick() {
    // Frame 1 goes to 2 and 2 to 1, so the keys show only while the visor is down.
    gotoSaveFrame(frame() == 1 ? 2 : 1);
    kit::play(moorside::sound("sun_visor"));
}

// The pick-up itself is handled by the item entry in state 2; this only retires hint 73.
void CFS_carBlindR::onClickCarKeys() { kit::retireHint(73); }
