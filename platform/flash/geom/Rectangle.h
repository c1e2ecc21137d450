/*
 * Represents an axis-aligned rectangle stored as origin plus size, with half-open containment, and
 * with union and intersection that treat a non-positive size as empty.
 */
#pragma once
#include <algorithm>

namespace flash::geom {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Negated comparisons make a NaN width or height count as empty too.
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // The right and bottom edges are excluded, so two adjacent rectangles never both contain a
    // point on their shared edge.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }

    // The union of two rectangles; an empty one adds nothing.
    Rectangle unite(const Rectangle& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }

    Rectangle intersection(const Rectangle& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Disjoint or merely touching rectangles give the zero rectangle at the origin; for
        // example, (0,0,10,10) and (10,0,5,5) touch only along x = 10.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }

    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
    bool operator==(const Rectangle&) const = default;
};

} // namespace flash::geom
