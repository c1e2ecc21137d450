#pragma once
#include "platform/flash/geom/Point.h"

#include <optional>

namespace corecode {

// Angle geometry of the engine. Angles are in radians unless a degrees flag says otherwise.
class CAngle {
public:
    static double CalcHyp(double x1, double y1, double x2 = 0, double y2 = 0);
    // Direction of the vector from (x2, y2) to (x1, y1), in [0, 2 pi) (or degrees); not a number
    // for two equal points.
    static double CalcAngle(double x1, double y1, double x2 = 0, double y2 = 0, bool degrees = false);
    // Wrapped into [0, 360) or [0, 2 pi).
    static double Normalize(double angle, bool degrees = false);
    // Wrapped into (-180, 180] or (-pi, pi].
    static double Normalize180(double angle, bool degrees = false);
    static flash::geom::Point getPointFromAngle(double angle, double distance, double x = 0, double y = 0,
                                                bool degrees = true);
    // Where the line through a and b crosses the line through c and d; none for parallel lines,
    // and, with within, none unless the point lies on both segments.
    static std::optional<flash::geom::Point> getLinesCrossPoint(const flash::geom::Point& a,
                                                                const flash::geom::Point& b,
                                                                const flash::geom::Point& c,
                                                                const flash::geom::Point& d, bool within = true);
    static double getRadianFromDegree(double degrees);
    static double getDegreeFromRadian(double radians);
};

} // namespace corecode
