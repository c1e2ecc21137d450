/*
 * Maps a wheel frame onto the winch's four phases, and from that one phase derives whether the bar
 * winds, how the chain moves, which label a press plays and whether the bucket drops. tunnelSpot
 * is separate and turns a random number into one of three tunnel spots.
 */
#include "locations/grounds/woodland/WellWinch.h"

#include <algorithm>
#include <cmath>

WellWinch::Phase WellWinch::phase(int wheelFrame) {
    // Example: frame 80 is WindingUp, 81 to 101 AtTop, 102 to 181 WindingDown, and 182 or any
    // later frame AtBottom; frames below 1 also count as WindingUp.
    if (wheelFrame < kStopUp) return Phase::WindingUp;
    if (wheelFrame < kMoveDown) return Phase::AtTop;
    if (wheelFrame < kStopDown) return Phase::WindingDown;
    return Phase::AtBottom;
}

bool WellWinch::winding(int wheelFrame) {
    const Phase p = phase(wheelFrame);
    return p == Phase::WindingUp || p == Phase::WindingDown;
}

WellWinch::Step WellWinch::chainStep(int wheelFrame) {
    switch (phase(wheelFrame)) {
        case Phase::WindingUp: return {-kStepX, -kStepY};
        case Phase::WindingDown: return {kStepX, kStepY};
        default: return {};
    }
}

std::optional<std::string> WellWinch::pressLabel(int wheelFrame) {
    switch (phase(wheelFrame)) {
        case Phase::AtTop: return "down";
        case Phase::AtBottom: return "up";
        default: return std::nullopt;
    }
}

bool WellWinch::bucketFalls(int wheelFrame, int chainFrame) { return chainFrame > 1 && wheelFrame == kStopDown; }

int WellWinch::tunnelSpot(double random) {
    // Example: 0.1 gives ceil(0.3)+1 = 2, 0.5 gives 3, 0.9 gives 4; exactly 0 gives 1 and is
    // raised to 2, and anything above 1 is capped at 4 by std::min.
    const double spot = std::ceil(random * 3) + 1;
    if (!(spot >= 2)) return 2; // also NaN
    return static_cast<int>(std::min(spot, 4.0));
}
