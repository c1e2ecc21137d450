#pragma once

// The cover hanging over the side of the main bed (the logic of CFS_bedCover): held, it follows
// the finger along x, one for one, and stays between its leftmost x, -550, and 0. Let go, it
// stays where it is. Positions are in the cover object's clip.
struct BedCoverSlide {
    static constexpr double kBoundRight = 0;

    double boundLeftX = -550;
    double fingerX = 0; // the finger's x at the last frame
    bool down = false;

    void press(double pointerX) {
        fingerX = pointerX;
        down = true;
    }
    void release() { down = false; }
    // One frame with the finger at pointerX: the cover's new x from its x now.
    double update(double coverX, double pointerX);
};
