#pragma once

// The jack-in-the-box's hold-to-crank count: frames cranked add up across presses (a release
// pauses the count, it never resets it), and the jack pops once the count, in whole seconds of
// 60 frames rounded to the nearest, exceeds the rotation time: at 270 frames for 4 seconds.
struct CrankCount {
    static constexpr int kFramesPerSecond = 60;

    // One frame; true on the frame the jack pops.
    bool tick(bool held);
    // Whole seconds cranked so far, rounded to the nearest.
    int seconds() const;

    int m_nCountDown = 0;
    int m_nRotationTime = 4;
};
