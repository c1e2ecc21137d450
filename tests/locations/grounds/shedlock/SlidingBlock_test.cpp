/*
 * Tests SlidingBlock, a piece that slides on a grid of cells. The tests build blocks directly
 * through the block's public fields and hand it a set of taken cells. Occupancy is passed as a
 * callback built from (column, row) pairs, so each case states exactly which cells other pieces
 * hold. The cases use a cell of 77 pixels, since 154 pixels of art must come out as two cells.
 * They also treat the grid as six cells each way, and every expected pixel position follows from
 * those numbers. Together the tests cover converting art to cells, cell coverage, clamped
 * single-axis steps, the press, the release and the per-frame follow of the finger.
 */
#include "locations/grounds/shedlock/SlidingBlock.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// C is the cell size in pixels, and the cases below assume it is 77, since 154 pixels of art must
// come out as exactly two cells.
constexpr int C = SlidingBlock::kCellSize;

using Cells = std::set<std::pair<int, int>>;

// The lambda captures the set by copy, so the callback stays usable after a temporary set such as
// the one in occupied({}) is gone.
SlidingBlock::Occupancy occupied(const Cells& cells) {
    return [cells](int column, int row) { return cells.count({column, row}) > 0; };
}

// A block w x h cells with its clip at (x, y) in pixels; the cell fields follow the position.
SlidingBlock block(int w, int h, int x, int y) {
    SlidingBlock b;
    b.m_nW = w;
    b.m_nH = h;
    b.x = x;
    b.y = y;
    // Integer division puts a clip that is part-way into a cell on the cell it started from. For
    // example, x = 2C + 5 gives column 2, which is how the cases model a block in motion.
    b.m_nX = x / C;
    b.m_nY = y / C;
    return b;
}

} // namespace

TEST(SlidingBlock, TheArtIsRoundedToWholeCellsAndTheClipSnappedOntoItsCell) {
    struct Case {
        const char* name;
        double x, y, w, h;
        int col, row, cellsW, cellsH;
    };
    // Worked with C = 77: 38/77 ≈ 0.49 rounds to column 0 but 39/77 ≈ 0.51 to column 1, and
    // heights 115 and 116 give 1.49 and 1.51 cells. In the last case, 232/77 ≈ 3.01 and 229/77 ≈
    // 2.97, so art a pixel off the grid still lands on column 3 with a height of 3 cells.
    const std::vector<Case> cases{
        {"exactly on the grid", 154, 77, 154, 77, 2, 1, 2, 1},
        {"just under half a cell rounds down", 38, 38, 77, 115, 0, 0, 1, 1},
        {"half a cell and more rounds up", 39, 39, 77, 116, 1, 1, 1, 2},
        {"a pixel's margin in the art", 232, 1, 152, 229, 3, 0, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlidingBlock b = SlidingBlock::fromArt(c.x, c.y, c.w, c.h);
        EXPECT_EQ(b.m_nX, c.col);
        EXPECT_EQ(b.m_nY, c.row);
        EXPECT_EQ(b.m_nW, c.cellsW);
        EXPECT_EQ(b.m_nH, c.cellsH);
        // The clip is moved onto the cell's corner instead of keeping the art's own pixel
        // position.
        EXPECT_EQ(b.x, c.col * C);
        EXPECT_EQ(b.y, c.row * C);
        // A one-cell-wide block is the vertical kind, which the later tests drive with dragY
        // instead of dragX.
        EXPECT_EQ(b.vertical(), c.cellsW == 1);
    }
}

TEST(SlidingBlock, ABlockCoversItsCellsAndWhileMovingTheCellItSlidesInto) {
    struct Case {
        const char* name;
        SlidingBlock b;
        int column, row;
        bool covered;
    };
    // A block covers its own cells and, while its clip sits past a cell boundary, the next cell
    // along its axis. A horizontal block at 2C + 5 claims column 4 but not column 5, and a
    // vertical one at y = 10 claims row 2 but no cell beside it.
    const std::vector<Case> cases{
        {"its first cell", block(2, 1, 2 * C, C), 2, 1, true},
        {"its last cell", block(2, 1, 2 * C, C), 3, 1, true},
        {"left of it", block(2, 1, 2 * C, C), 1, 1, false},
        {"right of it, standing still", block(2, 1, 2 * C, C), 4, 1, false},
        {"right of it, on its way there", block(2, 1, 2 * C + 5, C), 4, 1, true},
        {"two right of it, on its way", block(2, 1, 2 * C + 5, C), 5, 1, false},
        {"below it", block(2, 1, 2 * C, C), 2, 2, false},
        {"above it", block(2, 1, 2 * C, C), 2, 0, false},
        {"below a vertical block on its way down", block(1, 2, C, 10), 1, 2, true},
        {"below a vertical block standing still", block(1, 2, C, 0), 1, 2, false},
        {"beside a vertical block on its way down", block(1, 2, C, 10), 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.b.covers(c.column, c.row), c.covered);
    }
}

TEST(SlidingBlock, AStepStopsAtTheGridsEdgesAndAtTheFirstTakenCellAndReportsTheImpact) {
    struct Case {
        const char* name;
        SlidingBlock b;
        Cells taken;
        double d;
        int x, y; // where the clip ends
        bool impact;
    };
    // A 2 x 1 block in row 1 at columns 2-3, and a vertical 1 x 2 block in column 4 at rows 1-2.
    const SlidingBlock h = block(2, 1, 2 * C, C);
    // This block sits in column 4 at rows 1-2. In the bottom-wall case a clip at 4C − 3 ends at
    // 4C, with its two cells filling rows 4-5.
    const SlidingBlock v = block(1, 2, 4 * C, C);
    // The clamp is 0.9 × 77 = 69.3 pixels: 154 + 69.3 ends at 223 and 154 − 69.3 at 84, so the
    // fraction is dropped toward zero, not rounded. In the clamped-but-blocked case, the clip at
    // 2C + 60 would reach about 283 and slide into taken column 5, so it stops at 3C instead.
    const std::vector<Case> cases{
        {"free to the right", h, {}, 30, 2 * C + 30, C, false},
        {"free to the left", h, {}, -30, 2 * C - 30, C, false},
        {"a long step is clamped to 0.9 of a cell", h, {}, 500, 2 * C + 69, C, false},
        {"and so is a long step back", h, {}, -500, 84, C, false},
        {"a block right of it", h, {{4, 1}}, 10, 2 * C, C, true},
        {"a block left of it", h, {{1, 1}}, -10, 2 * C, C, true},
        {"a block in another row is no obstacle", h, {{4, 0}, {4, 2}}, 10, 2 * C + 10, C, false},
        {"within its cell nothing is asked", block(2, 1, 2 * C + 10, C), {{4, 1}}, -5, 2 * C + 5, C, false},
        {"the left wall", block(2, 1, 20, C), {}, -40, 0, C, true},
        {"the right wall", block(2, 1, 4 * C - 5, C), {}, 10, 4 * C, C, true},
        {"a clamped step still stops at the first taken cell",
         block(2, 1, 2 * C + 60, C),
         {{5, 1}},
         500,
         3 * C,
         C,
         true},
        {"down, free", v, {}, 25, 4 * C, C + 25, false},
        {"down onto a block", v, {{4, 3}}, 25, 4 * C, C, true},
        {"up onto a block", v, {{4, 0}}, -25, 4 * C, C, true},
        {"up against the top", block(1, 2, 4 * C, 30), {}, -40, 4 * C, 0, true},
        {"down against the bottom", block(1, 2, 4 * C, 4 * C - 3), {}, 20, 4 * C, 4 * C, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingBlock b = c.b;
        // Only the axis the block moves along is driven, so a vertical block's d is applied to y.
        if (b.vertical())
            b.dragY(c.d, occupied(c.taken));
        else
            b.dragX(c.d, occupied(c.taken));
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        // The impact flag is set when the step ends against a wall or a taken cell, and stays
        // clear when the clamp alone shortened the step.
        EXPECT_EQ(b.m_bImpact, c.impact);
    }
}

TEST(SlidingBlock, AStepOfNothingMovesNothingAndCountsAsNoUpdate) {
    SlidingBlock b = block(2, 1, 2 * C, C);
    // The flag is set beforehand so the assertion shows that dragX clears it for a zero step,
    // instead of leaving a stale value.
    b.m_bUpdated = true;
    b.dragX(0, occupied({}));
    EXPECT_EQ(b.x, 2 * C);
    EXPECT_FALSE(b.m_bUpdated);
    EXPECT_FALSE(b.m_bImpact);
}

TEST(SlidingBlock, APressNudgesTheBlockAndABoxedInBlockStaysExactlyWhereItIs) {
    struct Case {
        const char* name;
        SlidingBlock b;
        Cells taken;
        int x, y;
        int col, row;
        bool impact;
    };
    // When only the forward pixel is blocked, the block still backs off two pixels and ends at 2C
    // − 2. When the way back is blocked too, by a block or a wall, it stays exactly put with the
    // impact set.
    const std::vector<Case> cases{
        // A pixel forward and two back: the block ends a pixel before its cell, and the first
        // frame of the drag brings it back under the finger.
        {"free on both sides", block(2, 1, 2 * C, C), {}, 2 * C - 1, C, 1, 1, false},
        {"boxed in on both sides", block(2, 1, 2 * C, C), {{1, 1}, {4, 1}}, 2 * C, C, 2, 1, true},
        {"against the left wall", block(2, 1, 0, C), {}, 0, C, 0, 1, true},
        {"against a block on the right only: two back", block(2, 1, 2 * C, C), {{4, 1}}, 2 * C - 2, C, 1, 1, true},
        {"a vertical block between the top and a block", block(1, 2, C, 0), {{1, 2}}, C, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingBlock b = c.b;
        // 40.7 is the grab offset, and every case checks that it is stored as the whole number 40.
        b.startDrag(40.7, occupied(c.taken));
        EXPECT_TRUE(b.m_bDrag);
        EXPECT_EQ(b.m_nDrag, 40);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.m_nX, c.col);
        EXPECT_EQ(b.m_nY, c.row);
        EXPECT_EQ(b.m_bImpact, c.impact);
    }
}

TEST(SlidingBlock, LetGoBetweenCellsTheBlockSettlesOnTheNearestCellInOneUpdate) {
    struct Case {
        const char* name;
        SlidingBlock b;
        Cells taken;
        int x, y;
        bool impact;
    };
    // The block settles on the nearest cell by half a cell: an offset of 40 of 77 goes on, while
    // 30 goes back. For a vertical block, 50 of 77 goes down to row 1.
    const std::vector<Case> cases{
        {"exactly on the grid it does not move", block(2, 1, 2 * C, C), {{4, 1}}, 2 * C, C, false},
        {"past half a cell: on to the next", block(2, 1, 2 * C + 40, C), {}, 3 * C, C, false},
        {"under half a cell: back to its own", block(2, 1, 2 * C + 30, C), {}, 2 * C, C, false},
        // The overshoot tests the cell beyond the target, so settling against a block is heard.
        {"on to the next, against a block there", block(2, 1, 2 * C + 40, C), {{5, 1}}, 3 * C, C, true},
        {"back, against a block behind", block(2, 1, 2 * C + 30, C), {{1, 1}}, 2 * C, C, true},
        {"back, against the left wall", block(2, 1, 20, C), {}, 0, C, true},
        {"against the right wall", block(2, 1, 4 * C - 20, C), {}, 4 * C, C, true},
        {"a vertical block down to the next row", block(1, 2, C, 50), {}, C, C, false},
        {"a vertical block back up", block(1, 2, C, C + 10), {}, C, C, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingBlock b = c.b;
        b.m_bDrag = true;
        // The flag is set directly so stopDrag is tested on its own, without the nudge that
        // startDrag would add.
        b.stopDrag(occupied(c.taken));
        EXPECT_FALSE(b.m_bDrag);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        // The cell fields are brought back into line with the snapped clip.
        EXPECT_EQ(b.m_nX, c.x / C);
        EXPECT_EQ(b.m_nY, c.y / C);
        EXPECT_EQ(b.m_bImpact, c.impact);
    }
}

TEST(SlidingBlock, WhileDraggedTheBlockFollowsTheFingerAtMost69PixelsAFrameUpToTheFirstTakenCell) {
    // A block at columns 4-5 of row 2 (against the right edge, so the press leaves it two pixels
    // back), another block at column 1: the finger jumps far left and stays there.
    SlidingBlock b = block(2, 1, 4 * C, 2 * C);
    const auto taken = occupied({{1, 2}});
    // The press against the right edge leaves the clip at 306, because the forward pixel is
    // refused and the two pixels back are taken.
    b.startDrag(10, taken);
    const double fingerOnStage = 4 * C + 10 - 300; // the finger's x in the puzzle's coordinates
    std::vector<int> xs;
    for (int frame = 0; frame < 6; ++frame) {
        // With the 10-pixel grab offset, the wanted move is about −298, clamped to −69.3 each
        // frame: 306 goes to 236, then to 166. The next step would reach 96 and put the block on
        // taken column 1, so it stops at 2C = 154 and stays there.
        b.update(fingerOnStage - b.x, taken); // the finger in the block's own coordinates
        xs.push_back(b.x);
    }
    EXPECT_EQ(xs, (std::vector<int>{236, 166, 154, 154, 154, 154}));
    EXPECT_EQ(b.m_nX, 2);
    EXPECT_TRUE(b.m_bImpact) << "still pushing against the block";
}
