/*
 * Declares the drawer's two states, and only state 2 offers the clip "drawerHandle" as the
 * drawerHandle item.
 */
#include "locations/house/hallway/CFS_bookcaseDrawer.h"

#include "locations/Items.h"

CORECODE_METHODS(CFS_bookcaseDrawer, kit::FrameObject)

kit::States CFS_bookcaseDrawer::states() {
    return {kit::state(1), kit::state(2).item("drawerHandle", item::drawerHandle)};
}
