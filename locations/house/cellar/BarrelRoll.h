#pragma once

// The empty wine barrel rolled aside along x: while held it follows a quarter of the finger's
// movement; let go, a spring carries it to the nearer end of its run by at least 1 px a frame (at
// the exact middle it stays). It turns a quarter turn over the run and rises on an arc ("Strong"
// ease out) to yChange at the middle. Past the far end the run is over.
struct BarrelRoll {
    enum class Step { Moved, ReachedEnd };

    double startX = 0;
    double endX = 240;
    double startY = 0;
    double yChange = -14;

    double x = 0;
    double y = 0;
    double rotation = 0;
    double fingerX = 0; // the finger's x at the last frame
    bool down = false;
    // It has been moved more than 10 px from its start at some frame.
    bool movedAway = false;

    // Starts at rest at (x, y).
    void place(double atX, double atY) {
        startX = x = atX;
        startY = y = atY;
    }
    void press(double pointerX) {
        fingerX = pointerX;
        down = true;
    }
    // True when it was held.
    bool release() {
        const bool was = down;
        down = false;
        return was;
    }
    // One frame with the finger at pointerX; ReachedEnd on the frame it passes the far end (it
    // stays there, with the turn and rise of the frame before).
    Step update(double pointerX);

    double middle() const { return (endX + startX) * 0.5; }
    double run() const { return endX - startX; }
};
