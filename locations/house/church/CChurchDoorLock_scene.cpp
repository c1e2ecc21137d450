/*
 * Sets up the lock close-up: back leads to the nave, the lock's frame object is bound to
 * m_pDoorLink under the church-lock key, and the nave is built ahead.
 */
#include "locations/house/church/CChurchDoorLock_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/church/CFS_churchLock.h"

CORECODE_METHODS(CChurchDoorLock_scene, kit::Location)

using namespace house;

CChurchDoorLock_scene::CChurchDoorLock_scene() : Location(scene::ChurchDoorLock) {}

kit::SceneTable CChurchDoorLock_scene::table() {
    return kit::SceneTable().back(scene::Church).frameObject(m_pDoorLink, key::churchLock).prebuild({scene::Church});
}
