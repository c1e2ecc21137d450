#pragma once
#include <functional>
#include <string>

// One block of the shed lock's sliding-block puzzle, in the pixels of the puzzle clip: a 6 x 6
// grid of 77 px cells with cell (0, 0) at the origin. A block one cell wide slides vertically,
// every other block horizontally. Positions are whole pixels; x and y are where the block's clip
// stands, the cell fields the cell of its top-left corner.
//
// Every step asks `taken` whether a cell is held by a block, and only for the cell the block is
// entering; a step is clamped below one cell, so no cell can be jumped.
struct SlidingBlock {
    static constexpr int kCellSize = 77;
    static constexpr int kGridCells = 6;
    // The longest step a block takes in one call: 0.9 of a cell.
    static constexpr double kMaxStep = 0.9 * kCellSize;

    // Whether a block other than this one holds the cell (column, row).
    using Occupancy = std::function<bool(int column, int row)>;

    // The block as the art places it: position and size rounded to whole cells, and the clip
    // snapped onto its cell.
    static SlidingBlock fromArt(double x, double y, double width, double height);

    bool vertical() const { return m_nW == 1; }
    // The cell is taken by this block: its own cells, and while it is between cells also the one
    // it is sliding into.
    bool covers(int column, int row) const;

    // A step of d pixels along x (dragX) or y (dragY): against the grid's edge or a block the
    // block stops at the last free position and reports an impact. A step of 0 clears m_bUpdated.
    void dragX(double d, const Occupancy& taken);
    void dragY(double d, const Occupancy& taken);
    // A press on the block with the pointer at `pointer` along its axis, in the block's own
    // coordinates: nudged a pixel forward and two back through the step rule, so a block that is
    // boxed in on both sides does not move.
    void startDrag(double pointer, const Occupancy& taken);
    // One frame: while dragged the block follows the pointer (its own coordinates, along its
    // axis) from the point where it was grabbed; let go, a block between cells snaps to the
    // nearest cell within the call, overshooting by half the way left so that settling against a
    // block or the edge reports an impact.
    void update(double pointer, const Occupancy& taken);
    // The release: the drag ends and the block snaps.
    void stopDrag(const Occupancy& taken);

    // Column, row and size, for traces.
    std::string text() const;

    int x = 0; // the clip's position
    int y = 0;
    int m_nH = 1;
    int m_nW = 1;
    int m_nY = 0;
    int m_nX = 0;
    bool m_bDrag = false;
    int m_nDrag = 0; // where the pointer grabbed the block, along its axis
    bool m_bImpact = false;
    bool m_bUpdated = false;

private:
    // The step rule on one axis: pos and cell are x and m_nX (or y and m_nY), size the block's
    // extent along the axis; `takenAlong` asks about a cell on the block's line.
    void drag(double d, int& pos, int size, int cell, const std::function<bool(int)>& takenAlong);
    void snap(const Occupancy& taken);
};
