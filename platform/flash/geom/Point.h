/*
 * Represents a plain 2D point whose length and distance use std::hypot, which avoids overflow in
 * the intermediate squares.
 */
#pragma once
#include <cmath>

namespace flash::geom {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    bool operator==(const Point&) const = default;
};

} // namespace flash::geom
