#pragma once

// What a turn of the yard tap does, from the hose and can's saved state: the pure rule behind
// the tap close-up, so its cases can be checked without a scene.
struct TapTurn {
    enum class Water {
        None,     // ignored: water runs already, the can is filling or stands full
        FromTap,  // the bare tap gushes onto the ground
        FromHose, // the hose runs onto the ground (no can under it)
        IntoCan,  // the can under the hose fills
    };

    Water water = Water::None;
    // The picture the running water interrupts, restored once it has stopped (0: none).
    int restoreFrame = 0;
    // Where the splash shows (FromTap and FromHose).
    double splashX = 0;
    double splashY = 0;

    // The hose-can state: 1 bare tap, 2 hose on, 3 can under it, 4 filling, 5 full, 6 can taken.
    // A state outside those (a damaged save) leaves the tap alone.
    static TapTurn decide(bool waterRunning, int hoseCan);
};
