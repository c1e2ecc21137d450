/*
 * Builds the painting close-up. Back leads to the attic, the painting frame object is bound to
 * m_pPainting under "FS_atticPainting", and the attic is prebuilt.
 */
#include "locations/house/attic/CAtticPainting_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/attic/CFS_atticPainting.h"

CORECODE_METHODS(CAtticPainting_scene, kit::Location)

using namespace house;

CAtticPainting_scene::CAtticPainting_scene() : Location(scene::AtticPainting) {}

kit::SceneTable CAtticPainting_scene::table() {
    return kit::SceneTable().back(scene::Attic).frameObject(m_pPainting, "FS_atticPainting").prebuild({scene::Attic});
}
