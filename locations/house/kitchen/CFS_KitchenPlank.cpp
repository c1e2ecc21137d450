/*
 * Only registers the plank type, and all of its behaviour comes from FrameObject.
 */
#include "locations/house/kitchen/CFS_KitchenPlank.h"

CORECODE_METHODS(CFS_KitchenPlank, kit::FrameObject)
