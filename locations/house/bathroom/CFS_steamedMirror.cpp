/*
 * Moves the mirror to frame 3, showing the number, when frame 2's steaming animation ends; frame 1
 * has nothing to do.
 */
#include "locations/house/bathroom/CFS_steamedMirror.h"

CORECODE_METHODS(CFS_steamedMirror, kit::FrameObject,
                 {"onNumberVisible", corecode::method(&CFS_steamedMirror::onNumberVisible)})

kit::States CFS_steamedMirror::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim", [this] { onNumberVisible(); }),
        kit::state(3),
    };
}

void CFS_steamedMirror::onNumberVisible() { setFrame(3); }
