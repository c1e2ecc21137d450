/*
 * Registers the lights as a plain frame object with no states or handlers of their own.
 */
#include "locations/grounds/shedlock/CFS_shedLockLights.h"

CORECODE_METHODS(CFS_shedLockLights, kit::FrameObject)
