/*
 * The yard's picture of the shed door, whose frame picks the link: frame 1 offers the lock link to
 * the lock close-up, frame 2 the shed link into the tool shed.
 */
#include "locations/grounds/yard/CFS_shedDoor.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_shedDoor, kit::FrameObject, {"onDoorClicked", corecode::method(&CFS_shedDoor::onDoorClicked)},
                 {"onLockClicked", corecode::method(&CFS_shedDoor::onLockClicked)})

using namespace grounds;

kit::States CFS_shedDoor::states() {
    // Both targets are noted whichever frame shows, since either link may lead out.
    kit::noteSceneTarget(scene::ShedLock);
    kit::noteSceneTarget(scene::ToolShed);
    return {
        kit::state(1).link("lock_link", [this] { onLockClicked(); }),
        kit::state(2).link("shed_link", [this] { onDoorClicked(); }),
    };
}

void CFS_shedDoor::onLockClicked() { kit::gotoScene(scene::ShedLock); }

void CFS_shedDoor::onDoorClicked() { kit::gotoScene(scene::ToolShed); }
