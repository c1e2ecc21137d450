#pragma once
#include <array>
#include <optional>

// The telephone's rotary dial (the logic of CPhoneDial). Positions are in the dial clip's own
// coordinates, whose origin is the dial's centre, so the dial's own turn is already taken out;
// angles are in degrees growing clockwise on the screen (0 to the right, 90 straight down).
//
// Ten finger holes lie on the ring from 100 to 200 px, 31 degrees apart clockwise from 75 degrees
// (hole index 0, digit 0) round to 354..25 (index 9, digit 1); the 50 degrees from 25 to 75 are
// the finger stop. A finger put in a hole turns the dial clockwise until it meets the stop at 60
// degrees, where the dial lets go by itself; a release turns it back 5 degrees a frame. Only a
// turn that reached the stop dials, and it dials the hole the finger was in.
class RotaryDial {
public:
    static constexpr double kRingInner = 100;
    static constexpr double kRingOuter = 200;
    static constexpr double kFirstHole = 75;
    static constexpr double kHoleSpan = 31;
    static constexpr int kHoleCount = 10;
    // Where a finger meets the stop, and how a released turn is read back into a hole.
    static constexpr double kStopAngle = 60;
    static constexpr double kReadBackOffset = -15;
    static constexpr double kUnwindStep = 5;
    // A tick sounds each time the turn passes a multiple of this.
    static constexpr double kTickEvery = 10;
    // The digit of each hole, by index.
    static constexpr std::array<int, kHoleCount> kDigits{0, 9, 8, 7, 6, 5, 4, 3, 2, 1};

    // The pointer's angle about the centre, in 0..360; none on the centre, where it has no direction.
    static std::optional<double> angleOf(double x, double y);
    // floor(Normalize(angle - 75) / 31): 0..9 a hole, 10 and 11 the finger stop.
    static int holeAt(double angle);
    // The turn at which a finger pressed at that angle meets the stop: Normalize(60 - angle).
    static double stopTurn(double fingerAngle);
    // The hole a turn reads back as when let go: floor(Normalize(-15 - turn) / 31).
    static int holeOfTurn(double turn);
    // The digit of a hole index; 0 for an index that is no hole.
    static int digitOf(int hole);

    struct Step {
        bool tick = false;   // the turn passed a multiple of 10 degrees
        bool atStop = false; // the finger met the stop: the dial lets go at once
    };
    struct Release {
        bool returning = false;  // the dial was off its rest and turns back now
        std::optional<int> hole; // the hole dialled, when the turn reached the stop
    };

    // A press: starts a turn when the dial is at rest and the pointer is in a hole on the ring.
    bool press(double x, double y);
    // One frame of a turn with the pointer there. The dial follows the finger clockwise, never
    // back past its rest, and not past the stop.
    Step drag(double x, double y);
    // The finger lets go (or met the stop); none when no turn was under way.
    std::optional<Release> release();
    // One frame of turning back; true on the frame it comes to rest.
    bool unwind();

    double turn() const { return m_nTurn; }
    bool dragging() const { return m_bDragging; }
    double fingerAngle() const { return m_nFingerAng; }

private:
    double m_nTurn = 0;
    bool m_bDragging = false;
    double m_nFingerAng = 0;
    // The finger's angle on the screen at the last frame, and how far it has gone round since
    // the press (negative anticlockwise); the dial follows it however often it crosses 0 degrees.
    double m_nLastAngle = 0;
    double m_nTravel = 0;
};
