/*
 * Gives CClickCB its reflection entry, a destructor that drops the clip and function, and a text
 * for debugging.
 */
#include "engine/input/CClickCB.h"

#include "engine/CFunctions.h"
#include "platform/flash/display/DisplayObject.h"

CORECODE_METHODS(CClickCB, corecode::CObject)

void CClickCB::destructor() {
    m_pClip.reset();
    m_cbFunc = nullptr;
}

std::string CClickCB::toString() const {
    const auto clip = m_pClip.lock();
    return CFunctions::describe(clip.get()) + " " + (m_cbFunc ? "<function>" : "null");
}
