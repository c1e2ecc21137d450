/*
 * Wraps one block clip in the rack. The ToyBlockBody base starts at the clip's x. This class feeds
 * the base pointer positions in the clip's own coordinates and writes the resulting x back to the
 * clip.
 */
#include "locations/house/childroom/CToyBlock.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

#include <cmath>

CORECODE_METHODS(CToyBlock, corecode::CObject)

CToyBlock::CToyBlock(std::shared_ptr<flash::display::MovieClip> clip, double width, double height)
    : ToyBlockBody(clip ? clip->x() : 0, width, height), m_pClip(std::move(clip)) {
    // The row is the clip's y rounded to the nearest multiple of kRowSpacing. Example: y at 1.4
    // spacings gives row 1, and 1.5 gives row 2. Without a clip the row is -1, which puts the
    // block in no row.
    m_nRow = m_pClip ? static_cast<int>(std::floor(m_pClip->y() / kRowSpacing + 0.5)) : -1;
}

// Clearing the neighbour pointers and the clip leaves no links between blocks that are being
// freed.
void CToyBlock::destructor() {
    m_pLNeighbour = nullptr;
    m_pRNeighbour = nullptr;
    m_pClip = nullptr;
}

// Without a mouse or a clip, the pointer reads as 0.
double CToyBlock::pointerX() const { return CG::mouse && m_pClip ? CG::mouse->getMouseX(m_pClip.get()) : 0; }
double CToyBlock::pointerY() const { return CG::mouse && m_pClip ? CG::mouse->getMouseY(m_pClip.get()) : 0; }

void CToyBlock::update() { updateBlock(pointerX()); }

void CToyBlock::startDrag() { ToyBlockBody::startDrag(pointerX(), pointerY()); }

// A block without a clip is never hit.
bool CToyBlock::isHit() const { return m_pClip && ToyBlockBody::isHit(pointerX(), pointerY()); }

void CToyBlock::showPosition() {
    // Only x is written, so a block keeps its row's y.
    if (m_pClip) m_pClip->set_x(m_nX);
}
