/*
 * Decides plank and nail outcomes from frame numbers alone, with no clips involved.
 */
#include "locations/house/kitchen/BoardedDoor.h"

#include <algorithm>

namespace boardeddoor {

PlankStep plankStep(int plankFrame, int firstNailFrame, int secondNailFrame) {
    // Examples: (1,3,3) falls; (2,3,3) is already falling and is left alone; (1,2,3) and (1,2,2)
    // count as down; any nail still at 1 gives None.
    if (plankFrame == 3) return PlankStep::None;
    if (firstNailFrame == 3 && secondNailFrame == 3) return plankFrame == 1 ? PlankStep::Fall : PlankStep::None;
    if (firstNailFrame != 1 && secondNailFrame != 1) return PlankStep::CountAsDown;
    return PlankStep::None;
}

bool nailsRemain(const std::array<int, 6>& nailFrames) {
    // Any nail still on frame 1 means the hammer has work left; once all six are past 1, this
    // returns false.
    return std::any_of(nailFrames.begin(), nailFrames.end(), [](int frame) { return frame == 1; });
}

} // namespace boardeddoor
