#pragma once
#include "locations/grounds/shedlock/SlidingBlock.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The shed lock's sliding-block puzzle without its clips: the blocks (the green key block first),
// the block being dragged, and when the lock opens: the green block's column reaching 0.
//
// What the player hears is decided here too: a dragged or released block that starts touching a
// wall or a block reports a hit once per contact.
class SlidingBlockLock {
public:
    struct Step {
        bool hit = false;     // the impact sound plays
        bool solved = false;  // the lock opened in this step
        bool updated = false; // the dragged block took a step (its impact is news)
    };

    explicit SlidingBlockLock(std::vector<SlidingBlock> blocks);

    // The cell under a point of the puzzle clip; none off the grid.
    static std::optional<std::pair<int, int>> cellAt(double x, double y);
    // The first block, in order, that covers the cell; none for an empty cell.
    std::optional<std::size_t> blockOnSquare(int column, int row) const;

    // A press on the cell: the block on it starts its drag (`pointer` gives the pointer along
    // that block's axis in its own coordinates). Gives the block, none on an empty cell or once
    // the lock is open.
    template <class PointerAlong>
    std::optional<std::size_t> press(int column, int row, PointerAlong pointer) {
        if (m_bSolved) return std::nullopt;
        const auto index = blockOnSquare(column, row);
        if (!index) return std::nullopt;
        startDrag(*index, pointer(*index));
        return index;
    }
    // Any release: the dragged block snaps.
    Step release();
    // One frame with the pointer along the dragged block's axis, in its own coordinates: the lock
    // opens once the green block stands in column 0, else the dragged block follows the pointer.
    Step frame(double pointer);
    // Opens the lock without moving a block (the developer console's skip); false when it was
    // open already.
    bool skip();

    bool solved() const { return m_bSolved; }
    std::optional<std::size_t> dragged() const { return m_drag; }
    bool impactSeen() const { return m_bSFX; }
    const std::vector<SlidingBlock>& blocks() const { return m_aBlocks; }
    const SlidingBlock& green() const { return m_aBlocks.front(); }

private:
    void startDrag(std::size_t index, double pointer);
    SlidingBlock::Occupancy occupancyFor(std::size_t mover) const;
    Step contact(const SlidingBlock& block);
    void unlock();

    std::vector<SlidingBlock> m_aBlocks;
    std::optional<std::size_t> m_drag;
    bool m_bSFX = false; // the dragged block's impact as last seen
    bool m_bSolved = false;
};
