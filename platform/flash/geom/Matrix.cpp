/*
 * Operates on 2D affine matrices in Flash's layout. concat and invert compute all six new
 * components into temporaries before storing them, so no step reads a field that was already
 * updated. rotate builds on concat. transformRect and the component getters read a matrix without
 * changing it, and the getters decompose it into axis lengths and angles.
 */
#include "platform/flash/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace flash::geom {

void Matrix::concat(const Matrix& m) {
    const double na = a * m.a + b * m.c;
    const double nb = a * m.b + b * m.d;
    const double nc = c * m.a + d * m.c;
    const double nd = c * m.b + d * m.d;
    // The new translation is this matrix's translation pushed through m's linear part, plus m's
    // own translation, so a point is mapped first by this matrix and then by m.
    const double ntx = tx * m.a + ty * m.c + m.tx;
    const double nty = tx * m.b + ty * m.d + m.ty;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

Matrix operator*(const Matrix& first, const Matrix& then) {
    Matrix r = first;
    r.concat(then);
    return r;
}

bool Matrix::invert() {
    const double det = determinant();
    // A NaN or infinite determinant is refused as well, since dividing by it would fill every
    // field with NaN.
    if (det == 0 || !std::isfinite(det)) return false;
    const double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The new translation is minus the inverse linear part times the old translation, so the
    // inverted matrix sends (tx, ty) back to the origin.
    const double ntx = -(na * tx + nc * ty);
    const double nty = -(nb * tx + nd * ty);
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
    return true;
}

Matrix Matrix::inverted(bool* ok) const {
    Matrix m = *this;
    const bool good = m.invert();
    if (ok) *ok = good;
    return m;
}

void Matrix::scale(double sx, double sy) {
    a *= sx;
    b *= sy;
    c *= sx;
    d *= sy;
    // Scaling applies after the existing transform, so the translation is scaled too; tx 10 with
    // sx 2 becomes 20.
    tx *= sx;
    ty *= sy;
}

void Matrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double ptx, double pty) {
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    a = scaleX * cs;
    b = scaleX * sn;
    c = -scaleY * sn;
    d = scaleY * cs;
    tx = ptx;
    ty = pty;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are transformed because rotation or skew can make any of them the extreme
    // on either axis.
    const Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                        transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

bool Matrix::isFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty);
}

double Matrix::scaleXComponent() const { return std::sqrt(a * a + b * b); }

double Matrix::scaleYComponent() const {
    // A mirrored matrix reports its flip on the y axis, as Flash does.
    const double s = std::sqrt(c * c + d * d);
    // A negative determinant means one axis is mirrored, and the sign is put on the y scale so the
    // x scale stays non-negative.
    return determinant() < 0 ? -s : s;
}

double Matrix::skewXComponent() const {
    const double sy = scaleYComponent();
    // Dividing by sy undoes a mirrored y axis before the angle is taken; a zero sy is replaced by
    // 1 so no division by zero occurs.
    return std::atan2(-c / (sy == 0 ? 1 : sy), d / (sy == 0 ? 1 : sy));
}

double Matrix::skewYComponent() const { return std::atan2(b, a); }

} // namespace flash::geom
