/*
 * Gives the bed cover object a drag only while state 1 is shown, built on the object's clip and
 * its "cover" child.
 */
#include "locations/house/bedroom/CFS_bedCover.h"

#include "engine/CFunctionsb.h"
#include "locations/house/bedroom/CBedCoverDrag.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_bedCover, kit::FrameObject)

void CFS_bedCover::onState(int n) {
    // The earlier drag is dropped first, so any other state, or a missing clip or child, leaves no
    // drag at all.
    m_pDrag = nullptr;
    if (n != 1 || !m_pClip) return;
    const auto cover = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "cover");
    if (!cover) return;
    m_pDrag = corecode::create<CBedCoverDrag>(m_pClip, cover);
    keepForState(m_pDrag);
}
