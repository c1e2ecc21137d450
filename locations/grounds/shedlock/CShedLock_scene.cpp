/*
 * Builds the shed-lock close-up's scene table: a way back to the yard, the lock and its lights
 * bound as frame objects to their progress keys, and the yard named for prebuilding.
 */
#include "locations/grounds/shedlock/CShedLock_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/shedlock/CFS_shedLock.h"
#include "locations/grounds/shedlock/CFS_shedLockLights.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CShedLock_scene, kit::Location)

using namespace grounds;

CShedLock_scene::CShedLock_scene() : Location(scene::ShedLock) {}

kit::SceneTable CShedLock_scene::table() {
    return kit::SceneTable()
        .back(scene::Yard)
        .frameObject(lock, house::key::shedLock)
        .frameObject(m_pLights, key::shedLockLights)
        .prebuild({scene::Yard});
}
