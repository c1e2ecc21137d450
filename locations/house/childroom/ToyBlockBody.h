#pragma once
#include <optional>
#include <vector>

// The physics of one block of the block toy, apart from its clip: it slides along its row of the
// rack, glides on with friction when let go, knocks into its neighbours (elastic, damped, with
// the widths as masses) and rebounds off the rack's ends. The toy's scene runs update() on every
// block, then checkCollisions() along each row from the leftmost block, every frame.
class ToyBlockBody {
public:
    // The rack spans 0 to this in the holder; its ends weigh this much.
    static constexpr double kRackRight = 715;
    static constexpr double kWallMass = 1000;

    ToyBlockBody(double x = 0, double width = 38, double height = 45) : m_nX(x), m_nWidth(width), m_nHeight(height) {}
    virtual ~ToyBlockBody() = default;

    // Appends v to the samples, keeps the newest `size` and returns their mean.
    static double getAvgVel(double v, std::vector<double>& samples, int size);

    // The pointer (in the block's own coordinates) lies on the block.
    bool isHit(double pointerX, double pointerY) const;
    void startDrag(double pointerX, double pointerY);
    // Let go: the block is thrown at the mean of its recent drag speeds.
    virtual void stopDrag();
    // Fixed for good (the puzzle is solved): update() does nothing any more.
    virtual void clunk() { m_bClunked = true; }

    // The frame's own move: the impacts reset, then the speed from the finger (while dragged, at
    // most half the width a frame either way) or the glide, and x to the nearest whole pixel.
    void updateBlock(double pointerX);
    void updateHorizVelocity(double pointerX);
    // Contacts with the left neighbour, or the rack's ends. Without a value, bounce is true unless
    // the block is dragged (a dragged block stops dead against what it meets).
    void checkCollisions(std::optional<bool> bounce = std::nullopt);
    // This block against its right neighbour: new speeds for both, impact strength on this side.
    void checkRightCollisions(bool transfer = true);
    // Pushes the chain on the left back out of this block.
    void checkLeftCollisions();

    double m_nX;
    double m_nWidth;
    double m_nHeight;
    bool m_bDragging = false;
    double m_nFingerX = 0;
    double m_nFingerY = 0;
    double m_nVelHoriz = 0;
    std::vector<double> m_aHorizVel;
    int m_nAvgSampleSize = 5;
    double m_nBounceLoss = 0.75;
    double m_nTimeLoss = 0.88;
    ToyBlockBody* m_pLNeighbour = nullptr;
    ToyBlockBody* m_pRNeighbour = nullptr;
    bool m_bClunked = false;
    double m_nImpactSoundLmt = 40;
    double m_nHitL = 0;
    double m_nHitR = 0;

private:
    // Impact strength for a speed difference: 0 to 1, full at m_nImpactSoundLmt.
    double impact(double speed) const;
    // The speed after a rebound off an end of the rack; 0 when it is below 1 in size.
    double rebound() const;
};
