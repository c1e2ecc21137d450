/*
 * Ties a puzzle block's clip to its SlidingBlock state: the starting cell is read from the art,
 * the pointer is read along the block's axis, and the block's pixel position is written back to
 * the clip.
 */
#include "locations/grounds/shedlock/CSlidingBlock.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CSlidingBlock, corecode::CObject)

CSlidingBlock::CSlidingBlock(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CSlidingBlock::destructor() { m_pClip = nullptr; }

SlidingBlock CSlidingBlock::fromArt() const {
    // Without a clip this gives the default block: one cell at (0, 0), which counts as vertical
    // since its width is 1.
    if (!m_pClip) return {};
    return SlidingBlock::fromArt(m_pClip->x(), m_pClip->y(), m_pClip->width(), m_pClip->height());
}

double CSlidingBlock::pointerAlong(const SlidingBlock& block) const {
    // With no clip or no mouse the pointer reads as 0, whatever the block's axis.
    if (!m_pClip || !CG::mouse) return 0;
    return block.vertical() ? CG::mouse->getMouseY(m_pClip.get()) : CG::mouse->getMouseX(m_pClip.get());
}

void CSlidingBlock::show(const SlidingBlock& block) {
    if (!m_pClip) return;
    if (m_pClip->x() != block.x) m_pClip->set_x(block.x);
    if (m_pClip->y() != block.y) m_pClip->set_y(block.y);
}
