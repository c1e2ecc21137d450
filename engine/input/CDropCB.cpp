/*
 * Gives CDropCB its reflection entry and a destructor that empties both fields.
 */
#include "engine/input/CDropCB.h"

CORECODE_METHODS(CDropCB, corecode::CObject)

void CDropCB::destructor() {
    m_szItem.clear();
    m_cbFunc = nullptr;
}
