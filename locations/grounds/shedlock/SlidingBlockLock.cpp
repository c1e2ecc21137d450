#include "locations/grounds/shedlock/SlidingBlockLock.h"

#include <cmath>

SlidingBlockLock::SlidingBlockLock(std::vector<SlidingBlock> blocks) : m_aBlocks(std::move(blocks)) {
    // Without a key block there is nothing to open; the lock never reports a solve.
    if (m_aBlocks.empty()) m_bSolved = true;
}

std::optional<std::pair<int, int>> SlidingBlockLock::cellAt(double x, double y) {
    // Floor, not truncation: a press just left of or above the grid is off it, not in cell 0.
    const double column = std::floor(x / SlidingBlock::kCellSize);
    const double row = std::floor(y / SlidingBlock::kCellSize);
    if (!(column >= 0 && column < SlidingBlock::kGridCells && row >= 0 && row < SlidingBlock::kGridCells))
        return std::nullopt;
    return std::pair{static_cast<int>(column), static_cast<int>(row)};
}

std::optional<std::size_t> SlidingBlockLock::blockOnSquare(int column, int row) const {
    for (std::size_t i = 0; i < m_aBlocks.size(); ++i)
        if (m_aBlocks[i].covers(column, row)) return i;
    return std::nullopt;
}

SlidingBlock::Occupancy SlidingBlockLock::occupancyFor(std::size_t mover) const {
    return [this, mover](int column, int row) {
        for (std::size_t i = 0; i < m_aBlocks.size(); ++i)
            if (i != mover && m_aBlocks[i].covers(column, row)) return true;
        return false;
    };
}

void SlidingBlockLock::startDrag(std::size_t index, double pointer) {
    SlidingBlock& block = m_aBlocks[index];
    block.startDrag(pointer, occupancyFor(index));
    m_drag = index;
    m_bSFX = block.m_bImpact;
}

SlidingBlockLock::Step SlidingBlockLock::contact(const SlidingBlock& block) {
    Step step;
    step.updated = true;
    step.hit = block.m_bImpact && !m_bSFX;
    m_bSFX = block.m_bImpact;
    return step;
}

SlidingBlockLock::Step SlidingBlockLock::release() {
    if (!m_drag || m_bSolved) return {};
    SlidingBlock& block = m_aBlocks[*m_drag];
    block.stopDrag(occupancyFor(*m_drag));
    m_drag.reset();
    return contact(block);
}

SlidingBlockLock::Step SlidingBlockLock::frame(double pointer) {
    if (m_bSolved) return {};
    if (green().m_nX == 0) {
        unlock();
        Step step;
        step.solved = true;
        return step;
    }
    if (!m_drag) return {};
    SlidingBlock& block = m_aBlocks[*m_drag];
    block.update(pointer, occupancyFor(*m_drag));
    if (!block.m_bUpdated) return {};
    return contact(block);
}

bool SlidingBlockLock::skip() {
    if (m_bSolved) return false;
    unlock();
    return true;
}

void SlidingBlockLock::unlock() {
    // Open for good: the drag ends here, so neither a held button nor a later press can bring the
    // green block back to column 0 and open the lock a second time.
    m_bSolved = true;
    if (m_drag) m_aBlocks[*m_drag].m_bDrag = false;
    m_drag.reset();
}
