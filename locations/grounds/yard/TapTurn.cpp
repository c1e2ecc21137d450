#include "locations/grounds/yard/TapTurn.h"

// Example: decide(false, 6) gives FromHose, restoring 6 with the splash at 710, 670; decide(false,
// 4) gives None, as does any call while water runs.
TapTurn TapTurn::decide(bool waterRunning, int hoseCan) {
    if (waterRunning) return {};
    switch (hoseCan) {
        case 1: return {Water::FromTap, 1, 490, 405};
        case 2:
        case 6: return {Water::FromHose, hoseCan, 710, 670};
        case 3: return {Water::IntoCan, 0, 0, 0};
        default: return {};
    }
}
