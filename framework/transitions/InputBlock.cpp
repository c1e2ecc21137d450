/*
 * Counts nested blocks. Mouse input is blocked on each acquire and unblocked only when releases
 * bring the count back to 0, never below.
 */
#include "framework/transitions/InputBlock.h"

#include "engine/app/CG.h"
#include "engine/input/CMouse.h"

void InputBlock::acquire() {
    ++s_count;
    if (CG::mouse) CG::mouse->setInputBlocked(true);
}

void InputBlock::release() {
    if (s_count > 0) --s_count;
    if (s_count == 0 && CG::mouse) CG::mouse->setInputBlocked(false);
}
