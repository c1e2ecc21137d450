/*
 * Implements the step rule of a puzzle block. Positions move in whole pixels, at most 0.9 of a
 * cell per call, and stop at the grid's edge or at a cell another block holds, flagging an impact.
 * Dragging, the press nudge and the snap after a release all go through drag(). Each update
 * re-derives the cell fields from x and y.
 */
#include "locations/grounds/shedlock/SlidingBlock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kCell = SlidingBlock::kCellSize;

// Rounds half up to the nearest cell: 115.5 px is 1.5 cells and gives 2, while 38 px gives 0.
int roundToCells(double pixels) { return static_cast<int>(std::floor(pixels / kCell + 0.5)); }
// An exact multiple of the cell size, such as 154, is on the grid.
bool onGrid(int pixels) { return pixels % kCell == 0; }
} // namespace

SlidingBlock SlidingBlock::fromArt(double x, double y, double width, double height) {
    SlidingBlock block;
    block.m_nX = roundToCells(x);
    block.m_nY = roundToCells(y);
    block.x = block.m_nX * kCell;
    block.y = block.m_nY * kCell;
    block.m_nW = roundToCells(width);
    block.m_nH = roundToCells(height);
    return block;
}

bool SlidingBlock::covers(int column, int row) const {
    // The bounds reach one column past the right side and one row past the bottom, and the checks
    // below allow those only mid-slide. A block two wide at column 2 covers column 4 while x is
    // 170, but not once x is 154.
    if (column < m_nX || row < m_nY || column > m_nX + m_nW || row > m_nY + m_nH) return false;
    // The column right of the block (the row below it) is taken only while the block is on its
    // way into it.
    if (column == m_nX + m_nW && onGrid(x)) return false;
    if (row == m_nY + m_nH && onGrid(y)) return false;
    return true;
}

void SlidingBlock::drag(double d, int& pos, int size, int cell, const std::function<bool(int)>& takenAlong) {
    // Clamping keeps the step within 69.3 px, under one 77 px cell, so a call can enter at most
    // one new cell.
    d = std::clamp(d, -kMaxStep, kMaxStep);
    // The candidate is truncated toward zero: from 10, a step of 0.4 stays at 10, while a step of
    // -0.4 lands on 9.
    const int h = static_cast<int>(pos + d);
    if (d < 0) {
        // Past the left or top edge the block rests at 0 and reports an impact.
        if (h < 0) {
            pos = 0;
            m_bImpact = true;
            return;
        }
        // c is the cell the leading left or top edge lands in; staying in the current cell needs
        // no check.
        const int c = h / kCell;
        if (c == cell) {
            pos = h;
        } else if (takenAlong(c)) {
            pos = cell * kCell;
            m_bImpact = true;
        } else {
            pos = h;
        }
        return;
    }
    if (d > 0) {
        // The far limit keeps the trailing edge inside the grid: a two-cell block stops at (6 - 2)
        // * 77 = 308 px.
        const int limit = (kGridCells - size) * kCell;
        if (h > limit) {
            pos = limit;
            m_bImpact = true;
            return;
        }
        const int c = h / kCell;
        // Floor of pos - 1 is the last cell the position has left behind; floor rather than
        // truncation puts pos 0 in cell -1. A move off an exact cell edge is therefore always
        // checked: from 154, a step to 170 checks cell 2 + size. A move from 160 to 170 stays in
        // cell 2 and is not checked.
        if (static_cast<int>(std::floor((pos - 1) / static_cast<double>(kCell))) == c) {
            pos = h;
        } else if (takenAlong(c + size)) {
            m_bImpact = true;
            pos = c * kCell;
        } else {
            pos = h;
        }
        return;
    }
    // Only a zero step gets here, and the cleared flag lets the lock skip the contact report for
    // that frame.
    m_bUpdated = false;
}

void SlidingBlock::dragX(double d, const Occupancy& taken) {
    // The lambda asks about the block's own row; with an empty Occupancy every cell counts as
    // free.
    drag(d, x, m_nW, m_nX, [&](int column) { return taken && taken(column, m_nY); });
}

void SlidingBlock::dragY(double d, const Occupancy& taken) {
    drag(d, y, m_nH, m_nY, [&](int row) { return taken && taken(m_nX, row); });
}

void SlidingBlock::startDrag(double pointer, const Occupancy& taken) {
    m_bDrag = true;
    // The grab point is truncated to a whole pixel, and later frames move by the pointer minus it.
    m_nDrag = static_cast<int>(pointer);
    if (vertical()) {
        dragY(1, taken);
        // The cell is refreshed between the two nudges, so the backward step is measured from
        // where the forward one ended.
        m_nY = y / kCell;
        dragY(-2, taken);
        m_nY = y / kCell;
    } else {
        dragX(1, taken);
        m_nX = x / kCell;
        dragX(-2, taken);
        m_nX = x / kCell;
    }
}

void SlidingBlock::snap(const Occupancy& taken) {
    if (!onGrid(y)) {
        const int target = roundToCells(y) * kCell;
        // The first step overshoots by half again. A y of 100 snaps to 77: a step of -34.5 reaches
        // 65, then +12 settles on 77. If row 0 is held, the first step already stops at 77 and
        // reports the impact.
        dragY((target - y) * 1.5, taken);
        m_nY = y / kCell;
        dragY(target - y, taken);
    } else if (!onGrid(x)) {
        const int target = roundToCells(x) * kCell;
        dragX((target - x) * 1.5, taken);
        m_nX = x / kCell;
        dragX(target - x, taken);
    }
}

void SlidingBlock::update(double pointer, const Occupancy& taken) {
    // Each frame starts as updated and without impact; a zero step clears the first flag.
    m_bUpdated = true;
    m_bImpact = false;
    if (m_bDrag) {
        if (vertical())
            dragY(pointer - m_nDrag, taken);
        else
            dragX(pointer - m_nDrag, taken);
    } else {
        snap(taken);
    }
    // The cell fields follow the pixel position by truncation, so a block mid-slide keeps the cell
    // its top-left corner is in.
    m_nX = x / kCell;
    m_nY = y / kCell;
}

void SlidingBlock::stopDrag(const Occupancy& taken) {
    m_bDrag = false;
    m_nDrag = 0;
    // Pointer 0 is never read here: with the drag flag off, update only snaps.
    update(0, taken);
}

std::string SlidingBlock::text() const {
    return "block col: " + std::to_string(m_nX) + " row: " + std::to_string(m_nY) + " size: " + std::to_string(m_nW) +
           " x " + std::to_string(m_nH);
}
