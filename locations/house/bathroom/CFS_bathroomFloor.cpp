/*
 * Gives the bathroom floor two frames. On the whole floor, a click opens the close-up, and the
 * sledgehammer can also break it here directly. On the broken floor, a click retires a hint and
 * drops into the study.
 */
#include "locations/house/bathroom/CFS_bathroomFloor.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/BathroomSounds.h"

CORECODE_METHODS(CFS_bathroomFloor, kit::FrameObject,
                 {"onFloorClicked", corecode::method(&CFS_bathroomFloor::onFloorClicked)},
                 {"onHammerDropped", corecode::method(&CFS_bathroomFloor::onHammerDropped)})

using namespace house;

kit::States CFS_bathroomFloor::states() {
    kit::noteSceneTarget(scene::BathFloor);
    kit::noteSceneTarget(scene::Study);
    return {
        kit::state(1)
            .link("floor_link", [this] { onFloorClicked(); })
            .drop(item::sledgehammer, [this] { onHammerDropped(); }),
        kit::state(2).link("floor_link", [this] { onFloorClicked(); }),
    };
}

void CFS_bathroomFloor::onFloorClicked() {
    // Both frames bind the same link name to this handler, so it chooses by the current frame.
    if (frame() == 1) {
        kit::gotoScene(scene::BathFloor);
        return;
    }
    kit::retireHint(86);
    kit::gotoScene(scene::Study);
}

void CFS_bathroomFloor::onHammerDropped() {
    // Same hint, sound and item removal as the close-up's drop, but the frame changes in place
    // instead of leaving the scene.
    kit::retireHint(85);
    kit::play(bathroom::kFloorSmash);
    kit::removeItem(item::sledgehammer);
    setFrame(2);
}
