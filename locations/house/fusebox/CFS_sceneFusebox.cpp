/*
 * Makes the cellar's fuse box picture, in every state, a link to the fuse box close-up.
 */
#include "locations/house/fusebox/CFS_sceneFusebox.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_sceneFusebox, kit::FrameObject)

kit::State CFS_sceneFusebox::always() { return kit::State().link("fusebox_link", kit::goTo(house::scene::Fusebox)); }
