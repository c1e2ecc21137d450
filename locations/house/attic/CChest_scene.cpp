/*
 * Builds the chest close-up. Back leads to the attic, the lid frame object binds to m_pChest under
 * key::atticChest, and the attic is prebuilt.
 */
#include "locations/house/attic/CChest_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/attic/CFS_atticChest.h"

CORECODE_METHODS(CChest_scene, kit::Location)

using namespace house;

CChest_scene::CChest_scene() : Location(scene::Chest) {}

kit::SceneTable CChest_scene::table() {
    return kit::SceneTable().back(scene::Attic).frameObject(m_pChest, key::atticChest).prebuild({scene::Attic});
}
