/*
 * Close-up scene holding only the eyepiece mount frame object. Back returns to the treehouse,
 * which is prebuilt.
 */
#include "locations/grounds/treehouse/CScopeLens_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/treehouse/CFS_scopeLens.h"

CORECODE_METHODS(CScopeLens_scene, kit::Location)

using namespace grounds;

CScopeLens_scene::CScopeLens_scene() : Location(scene::ScopeLens) {}

kit::SceneTable CScopeLens_scene::table() {
    return kit::SceneTable()
        .back(scene::Treehouse)
        .frameObject(m_pScopeLense, key::scopeLens)
        .prebuild({scene::Treehouse});
}
