#pragma once
#include <optional>
#include <string>

// The well's winch as numbers. The wheel's frame is the winch's place in its cycle: it winds the
// chain up (frames 1-80), rests at the top (81-101), winds it down (102-181) and rests at the
// bottom (182); held, the wheel plays on round the cycle.
struct WellWinch {
    static constexpr int kStopUp = 81;    // first wheel frame of the top stop
    static constexpr int kMoveDown = 102; // first wheel frame of the way down
    static constexpr int kStopDown = 182; // the bottom stop
    // How far the chain moves in a frame of winding (down; up is the opposite).
    static constexpr double kStepX = 0.8;
    static constexpr double kStepY = 8;

    enum class Phase { WindingUp, AtTop, WindingDown, AtBottom };
    struct Step {
        double dx = 0;
        double dy = 0;
    };

    static Phase phase(int wheelFrame);
    // Winding (the bar turns and the chain rattles) rather than resting at a stop.
    static bool winding(int wheelFrame);
    // The chain's move in one held frame at this wheel frame (none at a stop).
    static Step chainStep(int wheelFrame);
    // The label a press plays the wheel from: a wheel resting at the top starts down, one at the
    // bottom starts up; on the way it winds on in its direction (none).
    static std::optional<std::string> pressLabel(int wheelFrame);
    // The bucket comes off when the held wheel is exactly at the bottom stop with a bucket hung
    // on the chain (the chain's frame above 1).
    static bool bucketFalls(int wheelFrame, int chainFrame);
    // Where the fallen bucket lies in the tunnel, 2, 3 or 4, from a random number strictly between
    // 0 and 1 (a number at either end still gives one of the three).
    static int tunnelSpot(double random);
};
