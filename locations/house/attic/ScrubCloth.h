#pragma once

// The path of the cloth that scrubs the attic painting: it circles fast on a small circle whose
// centre circles slowly on a big one (an epicycle) about the point where the scrubbing starts.
// Angles are in degrees; the fast one starts again at 0 once it passes 360.
struct ScrubCloth {
    struct Point {
        double x = 0;
        double y = 0;
    };

    ScrubCloth() = default;
    explicit ScrubCloth(double startX, double startY) : m_nStartPoint{startX, startY} {}

    // One frame on: both angles turn, and the cloth's place for them.
    Point update();
    // The fast circle back to its first values (radius, speed, angle).
    void resetRotVals();

    Point m_nStartPoint;
    double m_nAngleSmall = 0;
    double m_nRotSpeedSmall = 20;
    double m_nRadSmall = 50;
    double m_nAngleBig = 0;
    double m_nRotSpeedBig = 4;
    double m_nRadBig = 120;
};
