/*
 * Pure decision functions for the vice crank. They map the grease, vice and jack-in-the-box
 * progress to a click outcome or a shed picture frame.
 */
#include "locations/grounds/toolshed/ViceCrank.h"

namespace vicecrank {

Pickup onPickup(bool greased, bool viceOpen, int jackInBox) {
    if (greased && !viceOpen) return Pickup::Turn;
    if (jackInBox < 3 || !viceOpen) return Pickup::TakeOut;
    return Pickup::Stay;
}

int sceneViceAfterCrankOut(bool wrenchTaken) { return wrenchTaken ? 4 : 1; }

int sceneViceAfterWrenchTaken(bool crankInInventory) { return crankInInventory ? 4 : 3; }

} // namespace vicecrank
