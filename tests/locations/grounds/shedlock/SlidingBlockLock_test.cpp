#include "locations/grounds/shedlock/SlidingBlockLock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int C = SlidingBlock::kCellSize;

SlidingBlock at(int col, int row, int w, int h) { return SlidingBlock::fromArt(col * C, row * C, w * C, h * C); }

// The puzzle driven by a pointer in the puzzle clip's coordinates, as the scene drives it (block
// clips unscaled, so a block's own coordinates are the puzzle's shifted by its position).
struct Board {
    SlidingBlockLock lock;
    double px = 0, py = 0;

    double along(std::size_t i) const {
        const SlidingBlock& b = lock.blocks()[i];
        return b.vertical() ? py - b.y : px - b.x;
    }
    std::optional<std::size_t> press(double x, double y) {
        px = x;
        py = y;
        const auto cell = SlidingBlockLock::cellAt(x, y);
        if (!cell) return std::nullopt;
        return lock.press(cell->first, cell->second, [this](std::size_t i) { return along(i); });
    }
    SlidingBlockLock::Step frameAt(double x, double y) {
        px = x;
        py = y;
        const auto dragged = lock.dragged();
        return lock.frame(dragged ? along(*dragged) : 0);
    }
    int x(std::size_t i) const { return lock.blocks()[i].x; }
};

// Green at columns 2-3 of row 2, free on both sides: a vertical block at column 0 (rows 2-3) in
// its way, and a vertical block at column 5 (rows 1-2) beyond its right.
Board blockedBoard() { return {SlidingBlockLock({at(2, 2, 2, 1), at(0, 2, 1, 2), at(5, 1, 1, 2)})}; }
// Green alone at columns 3-4 of row 2.
Board freeBoard() { return {SlidingBlockLock({at(3, 2, 2, 1)})}; }

} // namespace

TEST(SlidingBlockLock, APressFindsTheCellByFlooringAndNothingOffTheGrid) {
    struct Case {
        const char* name;
        double x, y;
        std::optional<std::pair<int, int>> cell;
    };
    const std::vector<Case> cases{
        {"the first cell", 0, 0, std::pair{0, 0}},
        {"the last pixel of the grid", 461.9, 461.9, std::pair{5, 5}},
        {"a cell's last pixel", 76.9, 153.9, std::pair{0, 1}},
        // Regression: truncating put a press just left of or above the grid into column or row 0.
        {"just left of the grid", -0.5, 100, std::nullopt},
        {"just above the grid", 100, -30, std::nullopt},
        {"right of the grid", 462, 10, std::nullopt},
        {"below the grid", 10, 462, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlidingBlockLock::cellAt(c.x, c.y), c.cell);
    }
}

TEST(SlidingBlockLock, APressPicksUpTheBlockOnItsCellAndAnEmptyCellDoesNothing) {
    Board board = blockedBoard();
    EXPECT_EQ(board.press(4 * C + 10, 2 * C + 10), std::nullopt) << "an empty cell";
    EXPECT_EQ(board.lock.dragged(), std::nullopt);
    EXPECT_EQ(board.press(-20, 2 * C + 10), std::nullopt) << "left of the vertical block, off the grid";
    EXPECT_EQ(board.lock.dragged(), std::nullopt);
    EXPECT_EQ(board.press(3 * C + 10, 2 * C + 10), 0u) << "the green block's second cell";
    EXPECT_EQ(board.lock.dragged(), 0u);
    board.lock.release();
    EXPECT_EQ(board.press(10, 3 * C + 10), 1u) << "the vertical block's lower cell";
}

TEST(SlidingBlockLock, TheGreenBlockInColumnZeroOpensTheLockOnceEvenWhileItIsStillHeld) {
    Board board = freeBoard();
    ASSERT_EQ(board.press(3 * C + 10, 2 * C + 10), 0u);
    int solves = 0;
    // The finger goes left to the grid's edge and stays there, held.
    for (int frame = 0; frame < 12; ++frame) {
        const auto step = board.frameAt(std::max(3 * C + 10 - 40 * (frame + 1), 10), 2 * C + 10);
        if (step.solved) ++solves;
        EXPECT_FALSE(step.hit && board.lock.solved()) << "no sound after opening";
    }
    // Regression: the held block's update set its column back to 0 after the solve, so every
    // held frame opened the lock again (sound, tween and another return to the yard).
    EXPECT_EQ(solves, 1);
    EXPECT_TRUE(board.lock.solved());
    EXPECT_EQ(board.lock.dragged(), std::nullopt) << "the drag ends with the solve";
    EXPECT_LT(board.x(0), C) << "its left edge passed x 77";
    const int x = board.x(0);
    EXPECT_FALSE(board.lock.release().hit);
    EXPECT_EQ(board.press(10, 2 * C + 10), std::nullopt) << "presses are ignored once open";
    EXPECT_FALSE(board.frameAt(300, 2 * C + 10).solved);
    EXPECT_EQ(board.x(0), x);
    EXPECT_FALSE(board.lock.skip()) << "and the skip has nothing left to open";
}

TEST(SlidingBlockLock, EachNewContactIsHeardOnceAndHoldingAgainstItIsNot) {
    Board board = blockedBoard();
    ASSERT_EQ(board.press(2 * C + 10, 2 * C + 10), 0u);
    EXPECT_FALSE(board.lock.impactSeen()) << "free on both sides at the press";
    std::vector<bool> hits;
    const auto moveTo = [&](double x) { hits.push_back(board.frameAt(x, 2 * C + 10).hit); };
    // Left onto the vertical block in column 0, and on pushing against it.
    for (const double x : {2 * C - 20, C + 20, C - 20, 10, 0, 0}) moveTo(x);
    EXPECT_EQ(board.x(0), C) << "stopped beside the block";
    // Away from it, then back onto it.
    for (const double x : {C + 40, C + 50, C - 30}) moveTo(x);
    EXPECT_EQ(hits, (std::vector<bool>{false, false, true, false, false, false, false, false, true}));
    EXPECT_FALSE(board.lock.solved());
}

TEST(SlidingBlockLock, ReleasedHalfWayTheBlockSettlesAndSettlingAgainstABlockIsHeard) {
    struct Case {
        const char* name;
        double fingerTo; // where the finger lets go, dragging from 2 * C + 10
        int settledX;
        bool hit;
    };
    const std::vector<Case> cases{
        {"back to its own cell", 2 * C + 10 - 30, 2 * C, false},
        {"on to the next cell left, against the block beyond", 2 * C + 10 - 45, C, true},
        {"on to the next cell right, against the block beyond", 2 * C + 10 + 45, 3 * C, true},
        {"let go exactly on the grid, beside a block", C + 10, C, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = blockedBoard();
        ASSERT_EQ(board.press(2 * C + 10, 2 * C + 10), 0u);
        for (int frame = 0; frame < 3; ++frame) board.frameAt(c.fingerTo, 2 * C + 10);
        board.px = c.fingerTo;
        ASSERT_FALSE(board.lock.impactSeen()) << "no contact before the release";
        const auto step = board.lock.release();
        EXPECT_EQ(board.x(0), c.settledX);
        EXPECT_EQ(step.hit, c.hit);
        EXPECT_EQ(board.lock.dragged(), std::nullopt);
    }
}

TEST(SlidingBlockLock, ABoxedInBlockPressedAndLetGoStaysAndMakesNoSound) {
    // The vertical block at column 5 (rows 2-3) sits between a block above it and one below it.
    Board board{SlidingBlockLock({at(0, 5, 2, 1), at(5, 2, 1, 2), at(4, 0, 2, 2), at(5, 4, 1, 2)})};
    ASSERT_EQ(board.press(5 * C + 10, 2 * C + 10), 1u);
    EXPECT_TRUE(board.lock.impactSeen()) << "in contact from the press on";
    EXPECT_EQ(board.lock.blocks()[1].y, 2 * C);
    EXPECT_FALSE(board.frameAt(5 * C + 10, 2 * C + 60).hit) << "pushing into a contact already heard";
    EXPECT_FALSE(board.lock.release().hit);
    EXPECT_EQ(board.lock.blocks()[1].y, 2 * C);
    EXPECT_EQ(board.lock.blocks()[1].x, 5 * C);
}

TEST(SlidingBlockLock, TheSkipOpensTheLockWithoutMovingABlockAndOnlyOnce) {
    Board board = freeBoard();
    ASSERT_EQ(board.press(3 * C + 10, 2 * C + 10), 0u);
    EXPECT_TRUE(board.lock.skip());
    EXPECT_TRUE(board.lock.solved());
    EXPECT_EQ(board.lock.dragged(), std::nullopt);
    EXPECT_FALSE(board.lock.skip());
    EXPECT_FALSE(board.frameAt(10, 2 * C + 10).solved) << "no solve of its own after the skip";
    EXPECT_EQ(board.x(0), 3 * C - 1) << "left where the press put it";
}
