#pragma once

// The maths of the look through the specimen room's keyhole: the keyhole shape is dragged at a
// quarter of the finger's speed within a circle about its centred place, drifts back when let go,
// and the room behind moves twice as far the other way while black borders cover the rest.
struct KeyholeView {
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr double kRadius = 100;

    double stageWidth = 1363;
    double stageHeight = 768;
    double keyholeWidth = 0; // as scaled
    double keyholeHeight = 0;
    double x = 0; // the keyhole's place
    double y = 0;

    double centreX() const { return (stageWidth - keyholeWidth) * 0.5; }
    double centreY() const { return (stageHeight - keyholeHeight) * 0.5; }
    void centre() {
        x = centreX();
        y = centreY();
    }
    // A drag step by the finger's move; the keyhole stays within the circle.
    void drag(double fingerDx, double fingerDy);
    // One frame of drifting back; true when the keyhole moved.
    bool driftBack();

    Rect top() const { return {x, 0, stageWidth - x, y}; }
    Rect left() const { return {0, 0, x, y + keyholeHeight}; }
    Rect right() const;
    Rect bottom() const;
    // The room's place: twice the keyhole's offset, the other way.
    double backgroundX() const { return (centreX() - x) * 2 + 100; }
    double backgroundY() const { return (centreY() - y) * 2 - 100; }
};
