/*
 * Builds the drain close-up off the garden. The CFS_drain stored under key::drain carries all of
 * its behaviour, and this scene adds only the way back.
 */
#include "locations/grounds/garden/CGardenDrain_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/garden/CFS_drain.h"

CORECODE_METHODS(CGardenDrain_scene, kit::Location)

using namespace grounds;

CGardenDrain_scene::CGardenDrain_scene() : Location(scene::GardenDrain) {}

kit::SceneTable CGardenDrain_scene::table() {
    return kit::SceneTable().back(scene::Garden).frameObject(m_pDrain, key::drain).prebuild({scene::Garden});
}
