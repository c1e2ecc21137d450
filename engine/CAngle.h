#pragma once
#include "engine/corecode/CAngle.h"

// The angle helpers the location puzzles use; the same geometry as the engine's set.
class CAngle {
public:
    static double CalcHyp(double x1, double y1, double x2, double y2) {
        return corecode::CAngle::CalcHyp(x1, y1, x2, y2);
    }
    static double CalcAngle(double x1, double y1, double x2, double y2, bool degrees = false) {
        return corecode::CAngle::CalcAngle(x1, y1, x2, y2, degrees);
    }
    static double Normalize(double angle, bool degrees = false) { return corecode::CAngle::Normalize(angle, degrees); }
    static double Normalize180(double angle, bool degrees = false) {
        return corecode::CAngle::Normalize180(angle, degrees);
    }
};
