/*
 * The boot's light: a click in state 1 starts the fall (state 2), stores the fallen state and
 * updates the moorside's picture of the boot, and the end of the fall's animation shows state 3.
 */
#include "locations/grounds/moorside/CFS_carLight.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/moorside/CarSounds.h"

CORECODE_METHODS(CFS_carLight, kit::FrameObject, {"onLightOff", corecode::method(&CFS_carLight::onLightOff)},
                 {"onLightClick", corecode::method(&CFS_carLight::onLightClick)})

using namespace grounds;

kit::States CFS_carLight::states() {
    return {
        kit::state(1).link("light_link", [this] { onLightClick(); }),
        kit::state(2).anim("anim", [this] { onLightOff(); }),
        kit::state(3),
    };
}

void CFS_carLight::onLightClick() {
    animateThenStore(2, 3);
    // The moorside's picture: the light fallen, the boot shut or open.
    CProgress::SETFRAME(key::sceneCarBoot, CProgress::GETFRAME(key::carBoot) == 1 ? 2 : 4);
    kit::play(moorside::sound("light_fall_off"));
}

// Called when the fall's animation ends in state 2.
void CFS_carLight::onLightOff() { setFrame(3); }
