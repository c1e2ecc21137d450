#pragma once

// The fuse box's main switch, pushed down along y from its rest at 0 to its stop at maxY: while
// held it follows the finger (the point grabbed stays under it), let go it springs back up 10 px a
// frame. Down at the stop it is "on" and inert until tripped (without power) or for good.
struct FuseLever {
    enum class Step { Moved, ReachedBottom };

    double maxY = 55;
    double y = 0;       // the lever clip's y
    double fingerY = 0; // where it was grabbed, in the lever's own coordinates
    bool dragging = false;
    bool on = false;

    // A press on the switch, at the finger's y in the lever's coordinates; ignored while on.
    void press(double localY) {
        if (on) return;
        dragging = true;
        fingerY = localY;
    }
    void release() { dragging = false; }
    // Without power the lever does not hold: it is let go and springs up again.
    void trip() { on = false; }

    // One frame with the finger at localY (the lever's coordinates); ReachedBottom on the frame it
    // arrives at the stop, which also turns it on.
    Step update(double localY);
};
