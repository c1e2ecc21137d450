/*
 * Keeps a letter cube's roll apart from its clips. Each character of the name becomes a frame
 * label. spin() moves the progress and steps the frame each time the progress passes 0 or 1, and
 * layOut() sizes and centres the two faces for it. updateVertVelocity() feeds spin() every frame.
 * clunk() snaps to one whole face without changing the progress.
 */
#include "locations/house/childroom/CubeRoll.h"

#include "engine/CFunctions.h"
#include "locations/house/childroom/ToyBlockBody.h"

#include <cmath>

namespace {
constexpr double kSlowDown = 0.9;
constexpr double kRestingRoll = 0.005;
constexpr double kFacingShare = 0.7;
} // namespace

CubeRoll::CubeRoll(std::string letters, int frame, double height) : m_nHeight(height) {
    for (char c : letters) m_aFrames.emplace_back(1, c);
    // An empty name still gets one face, labelled "v", which getLetter reports as having no
    // letter.
    if (m_aFrames.empty()) m_aFrames.emplace_back("v");
    const int count = static_cast<int>(m_aFrames.size());
    // Wraps negative values too: with 4 letters, -1 becomes 3.
    m_nFrame = ((frame % count) + count) % count;
    showLetters();
    layOut(0, m_nHeight);
}

void CubeRoll::showLetters() {
    const int count = static_cast<int>(m_aFrames.size());
    m_bottom.letter = m_aFrames[m_nFrame];
    // The top face takes the frame one step on from the bottom's, through CFunctions::loopVal.
    m_top.letter = m_aFrames[CFunctions::loopVal(m_nFrame, 1, count)];
}

void CubeRoll::layOut(double topHeight, double bottomHeight) {
    m_top.height = topHeight;
    m_bottom.height = bottomHeight;
    // Centres the pair: with height 100, top 30 and bottom 50, the top sits at 10 and the bottom
    // at 40.
    m_top.y = (m_nHeight - (bottomHeight + topHeight)) * 0.5;
    m_bottom.y = m_top.y + topHeight;
}

void CubeRoll::spin(double amount) {
    const int count = static_cast<int>(m_aFrames.size());
    m_nSpinProg += amount;
    // Each whole face passed steps the frame once: from 0, an amount of 2.3 steps forward twice
    // and leaves 0.3. A progress of exactly 1 is kept, showing the top face whole.
    while (m_nSpinProg < 0) {
        m_nFrame = CFunctions::loopVal(m_nFrame, -1, count);
        showLetters();
        m_nSpinProg += 1;
    }
    while (m_nSpinProg > 1) {
        m_nFrame = CFunctions::loopVal(m_nFrame, 1, count);
        showLetters();
        m_nSpinProg -= 1;
    }
    layOut(CFunctions::getEaseVal(m_nSpinProg, "Weak", "out") * m_nHeight,
           m_nHeight - CFunctions::getEaseVal(m_nSpinProg, "Weak", "in") * m_nHeight);
}

void CubeRoll::updateVertVelocity(bool dragging, double pointerY, double fingerY) {
    if (dragging) {
        // The pointer's move in cube heights: 20 px on a 100 px cube is 0.2 of a face a frame.
        m_nVelVert = ToyBlockBody::getAvgVel((pointerY - fingerY) / m_nHeight, m_aVertVel, m_nAvgSampleSize);
    } else if (m_nVelVert != 0) {
        m_nVelVert *= kSlowDown;
        // Below 0.005 of a face a frame, the roll stops.
        if (std::abs(m_nVelVert) < kRestingRoll) m_nVelVert = 0;
    }
    spin(m_nVelVert);
}

std::optional<std::string> CubeRoll::getLetter() const {
    std::string letter = "h";
    if (m_top.height > kFacingShare * m_nHeight)
        letter = m_top.letter;
    else if (m_bottom.height > kFacingShare * m_nHeight)
        letter = m_bottom.letter;
    if (letter >= "v" && letter <= "z" && letter.size() == 1) return std::nullopt;
    return letter;
}

void CubeRoll::clunk() {
    // Chooses the nearer face by the progress and lays it out whole; the progress itself is left
    // as it is.
    if (m_nSpinProg > 0.5)
        layOut(m_nHeight, 0);
    else
        layOut(0, m_nHeight);
}
