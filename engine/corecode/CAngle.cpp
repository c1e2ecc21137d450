/*
 * Static angle and line geometry in radians, with degree flags on some calls. CalcAngle measures
 * direction with acos and mirrors it for points below, Normalize and Normalize180 wrap angles into
 * one turn, and getLinesCrossPoint solves two parametric lines. The unnamed helpers give the turn
 * size and a squared-distance test that keeps segment checks free of square roots.
 */
#include "engine/corecode/CAngle.h"

#include <cmath>
#include <numbers>

namespace corecode {

namespace {

double fullTurn(bool degrees) { return degrees ? 360.0 : 2 * std::numbers::pi; }

double squaredDistance(const flash::geom::Point& p, const flash::geom::Point& q) {
    const double dx = p.x - q.x, dy = p.y - q.y;
    return dx * dx + dy * dy;
}

// The point lies within the segment's reach from both of its ends.
bool withinSegment(const flash::geom::Point& p, const flash::geom::Point& s, const flash::geom::Point& e) {
    const double len = squaredDistance(s, e);
    // A point on the line lies between s and e exactly when neither end is farther from it than
    // the segment is long. Squared lengths compare the same way.
    return squaredDistance(p, s) <= len && squaredDistance(p, e) <= len;
}

} // namespace

double CAngle::CalcHyp(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

double CAngle::CalcAngle(double x1, double y1, double x2, double y2, bool degrees) {
    // acos alone gives only [0, pi]. For (x1, y1) = (0, -1) against the origin, acos(0) = pi/2 and
    // y1 < y2, so the result is 2 pi - pi/2 = 3 pi/2.
    double a = std::acos((x1 - x2) / CalcHyp(x1, y1, x2, y2));
    if (y1 < y2) a = 2 * std::numbers::pi - a;
    return degrees ? getDegreeFromRadian(a) : a;
}

double CAngle::Normalize(double angle, bool degrees) {
    const double turn = fullTurn(degrees);
    double r = std::fmod(angle, turn);
    // fmod keeps the sign of its input, so -90 degrees gives -90 and is moved to 270.
    if (r < 0) r += turn;
    return r;
}

double CAngle::Normalize180(double angle, bool degrees) {
    const double turn = fullTurn(degrees);
    double r = Normalize(angle, degrees);
    // 270 degrees becomes -90, while exactly 180 is kept, giving the range (-180, 180].
    if (r > turn / 2) r -= turn;
    return r;
}

flash::geom::Point CAngle::getPointFromAngle(double angle, double distance, double x, double y, bool degrees) {
    const double a = degrees ? getRadianFromDegree(angle) : angle;
    return {x + std::cos(a) * distance, y + std::sin(a) * distance};
}

std::optional<flash::geom::Point> CAngle::getLinesCrossPoint(const flash::geom::Point& a, const flash::geom::Point& b,
                                                             const flash::geom::Point& c, const flash::geom::Point& d,
                                                             bool within) {
    const double d1x = b.x - a.x, d1y = b.y - a.y;
    const double d2x = d.x - c.x, d2y = d.y - c.y;
    const double denom = d1x * d2y - d1y * d2x;
    // A zero cross product means parallel or coincident lines, for which no single point exists.
    if (denom == 0) return std::nullopt;
    // For a = (0,0), b = (2,2), c = (0,2), d = (2,0): denom = -8 and t = -4 / -8 = 0.5, so p =
    // (1,1).
    const double t = ((c.x - a.x) * d2y - (c.y - a.y) * d2x) / denom;
    const flash::geom::Point p{a.x + t * d1x, a.y + t * d1y};
    if (within && !(withinSegment(p, a, b) && withinSegment(p, c, d))) return std::nullopt;
    return p;
}

double CAngle::getRadianFromDegree(double degrees) { return degrees * std::numbers::pi / 180.0; }

double CAngle::getDegreeFromRadian(double radians) { return radians * 180.0 / std::numbers::pi; }

} // namespace corecode
