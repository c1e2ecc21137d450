/*
 * Close-up scene holding only the telescope view frame object. Back returns to the treehouse,
 * which is prebuilt.
 */
#include "locations/grounds/treehouse/CScopeLook_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/treehouse/CFS_lensLook.h"

CORECODE_METHODS(CScopeLook_scene, kit::Location)

using namespace grounds;

CScopeLook_scene::CScopeLook_scene() : Location(scene::ScopeLook) {}

kit::SceneTable CScopeLook_scene::table() {
    return kit::SceneTable()
        .back(scene::Treehouse)
        .frameObject(m_pLenseLook, key::lensLook)
        .prebuild({scene::Treehouse});
}
