/*
 * Builds the close-up under the cellar door. Back leads to the cellar, and the newspaper object is
 * tied to its stored frame under key::newspaper. The cellar is prebuilt.
 */
#include "locations/house/cellar/CCellarUnderDoor_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/cellar/CFS_newspaper.h"

CORECODE_METHODS(CCellarUnderDoor_scene, kit::Location)

using namespace house;

CCellarUnderDoor_scene::CCellarUnderDoor_scene() : Location(scene::CellarUnderDoor) {}

kit::SceneTable CCellarUnderDoor_scene::table() {
    return kit::SceneTable().back(scene::Cellar).frameObject(fs_newspaper, key::newspaper).prebuild({scene::Cellar});
}
