/*
 * Builds the drawer close-up from one frame object on the clip "FS_bookDrawer"; its back arrow
 * returns to the first landing, which is also prebuilt.
 */
#include "locations/house/landing/CDrawer_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/landing/CFS_bookDrawer.h"

CORECODE_METHODS(CDrawer_scene, kit::Location)

using namespace house;

CDrawer_scene::CDrawer_scene() : Location(scene::Drawer) {}

kit::SceneTable CDrawer_scene::table() {
    return kit::SceneTable()
        .back(scene::Landing)
        .frameObject(m_pBookDrawer, "FS_bookDrawer")
        .prebuild({scene::Landing});
}
