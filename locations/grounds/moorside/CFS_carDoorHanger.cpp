#include "locations/grounds/moorside/CFS_carDoorHanger.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/moorside/CarSounds.h"

CORECODE_METHODS(CFS_carDoorHanger, kit::FrameObject, {"onUnlock", corecode::method(&CFS_carDoorHanger::onUnlock)},
                 {"onHangerDropped", corecode::method(&CFS_carDoorHanger::onHangerDropped)})

kit::States CFS_carDoorHanger::states() {
    return {
        kit::state(1)
            // The glass is in the way: a bare click through it does nothing.
            .link("window_link")
            .drop(item::coatHanger, [this] { onHangerDropped(); }),
        kit::state(2).anim("anim", [this] { onUnlock(); }),
        kit::state(3),
    };
}

void CFS_carDoorHanger::onHangerDropped() {
    // Also reached from the door handle: only a locked door takes the hanger.
    if (frame() != 1) return;
    kit::retireHint(72);
    kit::useKey(*this, item::coatHanger, 2, 3);
    kit::play(moorside::sound("coathanger_unlock"));
}

void CFS_carDoorHanger::onUnlock() { setFrame(3); }
