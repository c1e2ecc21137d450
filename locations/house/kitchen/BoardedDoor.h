#pragma once
#include <array>

// The rule of the planks across the kitchen's back door, apart from the clips that show it: each
// plank is held by two nails, and nails and planks go 1 (in place), 2 (coming out or falling),
// 3 (out or down).
namespace boardeddoor {

enum class PlankStep {
    None,        // nothing to do for this plank now
    Fall,        // both nails are out: the plank falls
    CountAsDown, // both nails are coming out: the plank is stored down before it has fallen
};

// What a plank does when one of the nails reports. A plank that is already falling is left to
// finish: starting its fall again would restart the animation.
PlankStep plankStep(int plankFrame, int firstNailFrame, int secondNailFrame);

// True while some nail has not been started yet (the hammer is still needed).
bool nailsRemain(const std::array<int, 6>& nailFrames);

} // namespace boardeddoor
