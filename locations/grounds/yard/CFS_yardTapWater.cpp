/*
 * The tap's water picture: frame 2 plays its animation but is saved as 1, so a reload never shows
 * water running.
 */
#include "locations/grounds/yard/CFS_yardTapWater.h"

CORECODE_METHODS(CFS_yardTapWater, kit::FrameObject,
                 {"onWaterAnimDone", corecode::method(&CFS_yardTapWater::onWaterAnimDone)})

kit::States CFS_yardTapWater::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim").store(1),
    };
}

void CFS_yardTapWater::onWaterAnimDone() { setFrame(1); }
