#pragma once

// The rules of the square crank in the vice, apart from the scene: what a click on the fitted
// crank does, and which picture the shed shows of the vice once the crank or the wrench is taken.
namespace vicecrank {

enum class Pickup {
    Turn,    // the greased, still closed vice turns open
    TakeOut, // the crank comes back into the inventory
    Stay,    // nothing: the vice is open and the jack-in-the-box has no more use for the crank
};

// A click on the crank after it was fitted and tried (`crank_pickup_link`).
Pickup onPickup(bool greased, bool viceOpen, int jackInBox);

// The shed's picture of the vice (1 wrench in the closed vice, 3 wrench taken and crank still
// fitted, 4 both taken) after the crank comes out, and after the wrench is taken.
int sceneViceAfterCrankOut(bool wrenchTaken);
int sceneViceAfterWrenchTaken(bool crankInInventory);

} // namespace vicecrank
