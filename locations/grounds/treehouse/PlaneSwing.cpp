/*
 * Implements the plane's swing as plain arithmetic in degrees. press and drag track a held plane.
 * Release, or a drag past maxAngle, hands the plane to setSwingVars. swing then steps a damped
 * sine around startRotation on each frame.
 */
#include "locations/grounds/treehouse/PlaneSwing.h"

#include "engine/CAngle.h"

#include <cmath>
#include <numbers>

void PlaneSwing::press(double finger) {
    dragging = true;
    fingerAngle = finger;
    swinging = false;
}

double PlaneSwing::drag(double rotation, double turn) {
    if (!dragging) return rotation;
    const double turned = rotation + turn;
    const double fromRest = CAngle::Normalize180(turned - startRotation, true);
    if (fromRest > maxAngle || fromRest < -maxAngle) {
        setSwingVars(turned);
        swinging = true;
        dragging = false;
    }
    return turned;
}

void PlaneSwing::release(double rotation) {
    dragging = false;
    if (swinging) return;
    setSwingVars(rotation);
    // A plane released exactly at its rest rotation does not swing at all.
    swinging = rotation != startRotation;
}

void PlaneSwing::setSwingVars(double rotation) {
    // Measured from the rest rotation, so a plane hung at an angle comes back to that angle.
    const double r = CAngle::Normalize180(rotation - startRotation, true);
    // For example, a plane let go 20 degrees on the negative side has r = -20, so it gets angle
    // -90 and rotate 20. swing's first frame then gives startRotation + sin(-90°) × 20 =
    // startRotation - 20, which is where the plane already was.
    rotate = r;
    angle = 90;
    if (r < 0) {
        angle = -90;
        rotate = -r;
    }
}

double PlaneSwing::swing() {
    const double rotation = startRotation + std::sin(angle * std::numbers::pi / 180) * rotate;
    angle += angleAmount;
    rotate -= kDamping;
    // From an amplitude of 20, 0.4 a frame brings rotate below 0 on about the 51st frame.
    if (rotate < 0) swinging = false;
    return rotation;
}
