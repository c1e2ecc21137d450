/*
 * Declares CTimerCallback to the reflection macro, with CObject as its base and no methods.
 */
#include "engine/CTimerCallback.h"

namespace corecode {

CORECODE_METHODS(CTimerCallback, CObject)

} // namespace corecode
