#pragma once

// The study's wall switch, pulled down along y: it rests at the top stop, follows the finger while
// held, and one pull to the bottom stop toggles the lamp once; it toggles again only after it has
// gone back up to the top. Let go, it springs back up 10 px a frame.
struct LampSwitch {
    double top = 100;
    double bottom = 150;
    double y = 100;     // the switch clip's y
    double fingerY = 0; // the finger's y at the last frame
    bool held = false;
    bool lightSet = false; // the lamp was toggled during the current pull

    void press(double mouseY) {
        fingerY = mouseY;
        held = true;
    }
    void release() { held = false; }
    // One frame with the finger at mouseY; true when the lamp toggles.
    bool update(double mouseY);
};
