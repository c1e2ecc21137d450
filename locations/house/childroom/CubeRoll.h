#pragma once
#include <optional>
#include <string>
#include <vector>

// How a letter cube of the block toy rolls, apart from its clips: two face clips share the cube's
// front, the bottom one showing the letter at m_nFrame and the top one the next letter, and the
// roll progress between them (0: the bottom face whole, 1: the top face whole) sets their heights
// with a weak ease, so the cube seems to turn over. Dragging up or down rolls it; let go, the roll
// slows down by a tenth a frame.
class CubeRoll {
public:
    // One face clip's letter (its frame label), height and place in the cube.
    struct Face {
        std::string letter;
        double y = 0;
        double height = 0;
    };

    // The four letters of the cube (its clip's instance name) and the face shown at first.
    CubeRoll(std::string letters, int frame, double height = 100);

    // Rolls by `amount` faces (negative: backwards), turning the faces over as the progress
    // passes 0 or 1.
    void spin(double amount);
    // The frame's roll: while dragged, the pointer's move since last frame in cube heights
    // (averaged over the last samples); otherwise the roll slows down. Then spins by it.
    void updateVertVelocity(bool dragging, double pointerY, double fingerY);
    // Let go: the roll samples start afresh.
    void stopRoll() { m_aVertVel.clear(); }
    // The letter facing front: the face taller than 0.7 of the cube (the top one first); "h" when
    // the cube is caught halfway; none for a face without a letter ("v" to "z").
    std::optional<std::string> getLetter() const;
    // Settles on the nearer face for good.
    void clunk();

    const Face& top() const { return m_top; }
    const Face& bottom() const { return m_bottom; }

    std::vector<std::string> m_aFrames;
    int m_nFrame = 0;
    double m_nSpinProg = 0;
    double m_nVelVert = 0;
    std::vector<double> m_aVertVel;
    double m_nHeight;
    int m_nAvgSampleSize = 5;

private:
    // The letters of the two faces for m_nFrame.
    void showLetters();
    // Face heights for the progress, centred on the cube.
    void layOut(double topHeight, double bottomHeight);

    Face m_top;
    Face m_bottom;
};
