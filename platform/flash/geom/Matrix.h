#pragma once
#include "platform/flash/geom/Point.h"
#include "platform/flash/geom/Rectangle.h"

namespace flash::geom {

// 2x3 affine matrix with Flash's layout: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    void identity() { *this = Matrix(); }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    // this = this followed by m (Flash's concat: m applied after this).
    void concat(const Matrix& m);
    // Returns false and leaves the matrix unchanged when it cannot be inverted.
    bool invert();
    Matrix inverted(bool* ok = nullptr) const;

    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);
    // Scale, then rotate (radians), then translate.
    void createBox(double scaleX, double scaleY, double rotation = 0, double ptx = 0, double pty = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    double determinant() const { return a * d - b * c; }
    bool isFinite() const;

    // Decomposition used by DisplayObject: scale lengths of the two axes and their angles (radians).
    double scaleXComponent() const;
    double scaleYComponent() const;
    double skewXComponent() const; // angle of the y axis, measured like Flash's skewX
    double skewYComponent() const; // angle of the x axis: the rotation

    bool operator==(const Matrix&) const = default;
};

// m1 then m2, as a new matrix.
Matrix operator*(const Matrix& first, const Matrix& then);

} // namespace flash::geom
