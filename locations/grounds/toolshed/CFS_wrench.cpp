/*
 * Frees and hands over the wrench in the vice. State 2 plays the loosening animation with the
 * unwinding sound and stores state 3, and the animation's end shows state 3. In state 3 the wrench
 * can be picked up as an item.
 */
#include "locations/grounds/toolshed/CFS_wrench.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/grounds/toolshed/ToolShedKeys.h"
#include "locations/grounds/toolshed/ViceCrank.h"

CORECODE_METHODS(CFS_wrench, kit::FrameObject, {"onWrenchCollected", corecode::method(&CFS_wrench::onWrenchCollected)},
                 {"onWrenchFreed", corecode::method(&CFS_wrench::onWrenchFreed)})

kit::States CFS_wrench::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim", [this] { onWrenchFreed(); }).sound(toolshed::unwindVice).store(3),
        kit::state(3).item("wrench", item::wrench, [this] { onWrenchCollected(); }),
    };
}

void CFS_wrench::onWrenchFreed() { setFrame(3); }

void CFS_wrench::onWrenchCollected() {
    // Whether the crank is in the inventory decides which frame the shed's vice shows once the
    // wrench is gone.
    const bool crankInInventory = CProgress::GETVAL(toolshed::crankInventory) == 1;
    CProgress::SETFRAME(toolshed::sceneVice, vicecrank::sceneViceAfterWrenchTaken(crankInInventory));
    kit::retireHint(60);
    kit::play(toolshed::takeCrank);
}
