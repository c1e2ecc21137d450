// The block toy's physics: glides, drags, throws, knocks between neighbours and off the rack's
// ends, and chains pushed along a row.
#include "locations/house/childroom/ToyBlockBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Spec {
    double x;
    double width;
    double speed;
    bool dragging = false;
};

struct Expect {
    double x;
    double speed;
    double hitL;
    double hitR;
};

// A row from left to right, neighbours linked as the scene links them.
std::vector<ToyBlockBody> makeRow(const std::vector<Spec>& specs) {
    std::vector<ToyBlockBody> row;
    // Neighbour pointers are raw addresses into this vector's storage. They are linked only after
    // every block is in place, and the row must not be copied or grown afterwards.
    row.reserve(specs.size());
    for (const Spec& s : specs) {
        row.emplace_back(s.x, s.width, 45);
        row.back().m_nVelHoriz = s.speed;
        row.back().m_bDragging = s.dragging;
    }
    for (std::size_t i = 1; i < row.size(); ++i) {
        row[i].m_pLNeighbour = &row[i - 1];
        row[i - 1].m_pRNeighbour = &row[i];
    }
    return row;
}

// One frame's contacts, from the leftmost block to the rightmost.
void collide(std::vector<ToyBlockBody>& row) {
    // checkCollisions only settles contacts: a block touching nothing keeps its place and speed,
    // as the blocks-apart case shows. Free motion belongs to updateBlock.
    for (ToyBlockBody& b : row) b.checkCollisions();
}

} // namespace

TEST(ToyBlockBody, ContactsWithNeighboursAndTheRackEndsSetSpeedsPlacesAndImpacts) {
    struct Case {
        const char* name;
        std::vector<Spec> row;
        std::vector<Expect> after;
    };
    // The rack's ends act as a body of mass 1000 against a block whose mass is its width, and the
    // rebound keeps three quarters. A cube reverses at (100−1000)/1100·0.75, about −0.61 of its
    // speed; a 38-wide block reverses at about −0.70.
    const double wallCube = (100.0 - 1000) / (100 + 1000) * 0.75;
    const double wallBlock = (38.0 - 1000) / (38 + 1000) * 0.75;
    // The rack runs from 0 to 715, and a block moves by its new speed on contact. An impact
    // records speed/40, capped at 1, so 19 gives 0.475 and 50 gives 1. Between neighbours the hit
    // is recorded only on the left block's right side. Block on block splits speed as an elastic
    // collision with widths as masses, scaled by 0.75, so 38 at 10 against 100 at rest gives about
    // −3.37 and 4.13. Along a chain, a dragged block's 6 falls to 4.5 and then 3.375, link by
    // link.
    const std::vector<Case> cases{
        {"a cube meeting the right end at 50 taps at full strength and rebounds at about -0.61 of it",
         {{640, 100, 50}},
         {{640 + 50 * wallCube, 50 * wallCube, 0, 1}}},
        {"40 pixels a frame already taps at full strength",
         {{620, 100, 40}},
         {{620 + 40 * wallCube, 40 * wallCube, 0, 1}}},
        {"a plain block at its top speed of 19 taps below half strength",
         {{690, 38, 19}},
         {{690 + 19 * wallBlock, 19 * wallBlock, 0, 19.0 / 40}}},
        {"the left end throws a block back to the right",
         {{-10, 38, -20}},
         {{-10 - 20 * wallBlock, -20 * wallBlock, 0.5, 0}}},
        {"a rebound below 1 pixel a frame comes to rest at the end", {{-1, 38, -1.2}}, {{0, 0, 1.2 / 40, 0}}},
        {"a dragged block stops dead at the end", {{-5, 38, -10, true}}, {{0, 0, 0.25, 0}}},
        {"a dragged block at the right end stops there", {{700, 38, 12, true}}, {{677, 0, 0, 0.3}}},
        {"a block knocks a resting cube on, and comes back off it",
         {{100, 38, 10}, {138, 100, 0}},
         {{100 - 620 * 0.75 / 138, -620 * 0.75 / 138, 0, 0.25}, {138 + 760 * 0.75 / 138, 760 * 0.75 / 138, 0, 0}}},
        {"equal blocks: the moving one stops, the other goes on at three quarters of its speed",
         {{100, 38, 20}, {138, 38, 0}},
         {{100, 0, 0, 0.5}, {153, 15, 0, 0}}},
        {"blocks apart do not touch", {{100, 38, 10}, {200, 38, 0}}, {{100, 10, 0, 0}, {200, 0, 0, 0}}},
        {"a chain pressed against the left end holds the block dragged into it",
         {{0, 38, 0}, {38, 38, 0}, {70, 38, -6, true}},
         {{0, 0, 3.375 / 40, 4.5 / 40}, {38, 0, 0, 6.0 / 40}, {76, 0, 0, 0}}},
        {"a chain pushed left by a dragged block moves as one, each block against the next",
         {{50, 38, 0}, {88, 38, 0}, {120, 38, -6, true}},
         {{50 - 3.375, -3.375, 0, 4.5 / 40}, {88 - 3.375, 0, 0, 6.0 / 40}, {126 - 3.375, 0, 0, 0}}},
        {"a block rebounding off the right end pushes the chain it lands on back to the left",
         {{600, 38, 0}, {638, 38, 0}, {682, 38, 10}},
         {{682 + 10 * wallBlock - 76, 0, 0, 0},
          {682 + 10 * wallBlock - 38, 0, 0, 0},
          {682 + 10 * wallBlock, 0, 0, 0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = makeRow(c.row);
        collide(row);
        ASSERT_EQ(row.size(), c.after.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE("block " + std::to_string(i));
            EXPECT_NEAR(row[i].m_nX, c.after[i].x, 1e-9);
            EXPECT_NEAR(row[i].m_nVelHoriz, c.after[i].speed, 1e-9);
            EXPECT_NEAR(row[i].m_nHitL, c.after[i].hitL, 1e-9);
            EXPECT_NEAR(row[i].m_nHitR, c.after[i].hitR, 1e-9);
        }
    }
}

// A glide cuts the speed by 12 percent first and then moves by the rounded result, so 10 becomes
// 8.8 and the block moves 9. A drag moves by pointerX − m_nFingerX clamped to half the width: 20
// passes for a 100-wide cube, a 38-wide block allows only 19, and −80 stops at −50.
TEST(ToyBlockBody, AFramesMoveGlidesWithFrictionOrFollowsTheFingerAtMostHalfTheWidth) {
    struct Case {
        const char* name;
        double width;
        double speed;
        bool dragging;
        double fingerX;
        double pointerX;
        double x;     // after the move, from 100
        double after; // speed
    };
    const std::vector<Case> cases{
        {"a glide loses 12 percent a frame, to the nearest pixel", 38, 10, false, 0, 0, 109, 8.8},
        {"a glide slowing below 1 pixel a frame stops", 38, 1.1, false, 0, 0, 100, 0},
        {"a block at rest stays", 38, 0, false, 0, 0, 100, 0},
        {"a dragged block follows the finger", 100, 0, true, 10, 30, 120, 20},
        {"a plain block follows at most 19 pixels a frame", 38, 0, true, 10, 30, 119, 19},
        {"a cube follows at most 50 pixels a frame, either way", 100, 0, true, 10, -70, 50, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBlockBody b(100, c.width);
        b.m_nVelHoriz = c.speed;
        b.m_bDragging = c.dragging;
        b.m_nFingerX = c.fingerX;
        // Both impacts start nonzero so the move can be seen clearing them.
        b.m_nHitL = b.m_nHitR = 0.5;
        b.updateBlock(c.pointerX);
        EXPECT_DOUBLE_EQ(b.m_nX, c.x);
        EXPECT_NEAR(b.m_nVelHoriz, c.after, 1e-12);
        EXPECT_EQ(b.m_nHitL, 0) << "impacts last one frame";
        EXPECT_EQ(b.m_nHitR, 0);
    }
}

TEST(ToyBlockBody, ALetGoBlockIsThrownAtTheMeanOfItsLastFiveDragSpeeds) {
    ToyBlockBody b(0, 100);
    b.startDrag(50, 20);
    // The finger moves 2, 4, ... 14 pixels a frame; the last frame's speed is recorded at the
    // release, so the last five are 6, 8, 10, 12 and 14.
    double pointer = 50;
    for (int step = 1; step <= 7; ++step) {
        pointer += 2 * step;
        b.updateBlock(pointer);
        pointer -= 2 * step; // the block caught up: the finger sits where it was grabbed again
    }
    b.stopDrag();
    EXPECT_FALSE(b.m_bDragging);
    // The thrown speed is (6+8+10+12+14)/5 = 10, and the speed history is emptied on release.
    EXPECT_DOUBLE_EQ(b.m_nVelHoriz, 10);
    EXPECT_TRUE(b.m_aHorizVel.empty());

    // A finger held still before letting go throws nothing.
    b.startDrag(50, 20);
    // Six updates at the grab point fill the last five speeds with zeros, so nothing is thrown.
    for (int i = 0; i < 6; ++i) b.updateBlock(50);
    b.stopDrag();
    EXPECT_EQ(b.m_nVelHoriz, 0);
}

TEST(ToyBlockBody, ASolvedBlockNoLongerMovesAndOnlyItsOwnSquareIsHit) {
    ToyBlockBody b(100, 38, 45);
    b.m_nVelHoriz = 10;
    // After clunk the block ignores both its speed and the pointer. isHit uses the block's own
    // coordinates, not its x of 100, and counts both edges of its 38 by 45 square.
    b.clunk();
    b.updateBlock(0);
    EXPECT_EQ(b.m_nX, 100);
    EXPECT_TRUE(b.isHit(0, 0));
    EXPECT_TRUE(b.isHit(38, 45));
    EXPECT_FALSE(b.isHit(38.5, 10));
    EXPECT_FALSE(b.isHit(10, -1));
}
