#pragma once

// The swing of a toy plane hanging from the treehouse ceiling, in degrees, apart from any clip:
// pressed and turned with the pointer, let go when pushed too far or released, then swinging on
// a sine whose amplitude shrinks by 0.4 degrees a frame until it comes to rest.
struct PlaneSwing {
    // The rotation the plane hangs at, and how far from it a push may turn it before it is let go.
    double startRotation = 0;
    double maxAngle = 60;
    // The phase step per frame (60 frames a period).
    double angleAmount = 6;
    // The swing's phase and amplitude.
    double angle = 0;
    double rotate = 0;
    // The pointer's direction at the press.
    double fingerAngle = 0;
    bool swinging = false;
    bool dragging = false;

    static constexpr double kDamping = 0.4;

    // A press on the plane: it is held (and stops swinging).
    void press(double finger);
    // One frame of the drag: the rotation turned by `turn`. Past the limit the plane is let go
    // and swings from there, even while the button is still held.
    double drag(double rotation, double turn);
    // A button released anywhere: a plane not swinging but turned away from its rest swings from
    // where it is.
    void release(double rotation);
    // Starts the swing exactly at the rotation.
    void setSwingVars(double rotation);
    // One frame of the swing: the new rotation. The swing ends on the frame after which the
    // amplitude would be below 0, leaving the plane where that frame put it.
    double swing();
};
