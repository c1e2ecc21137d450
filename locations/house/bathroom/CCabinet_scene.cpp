/*
 * Builds the cabinet close-up. Back returns to the bathroom, the cabinet frame object binds to
 * m_pCabinet under "FS_cabinet", and the bathroom is prebuilt.
 */
#include "locations/house/bathroom/CCabinet_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/CFS_cabinet.h"

CORECODE_METHODS(CCabinet_scene, kit::Location)

using namespace house;

CCabinet_scene::CCabinet_scene() : Location(scene::Cabinet) {}

kit::SceneTable CCabinet_scene::table() {
    return kit::SceneTable().back(scene::Bathroom).frameObject(m_pCabinet, "FS_cabinet").prebuild({scene::Bathroom});
}
