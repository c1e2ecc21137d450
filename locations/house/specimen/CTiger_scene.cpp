#include "locations/house/specimen/CTiger_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/specimen/CFS_tigerEye.h"
#include "locations/house/specimen/CFS_tigerMouth.h"

CORECODE_METHODS(CTiger_scene, kit::Location)

using namespace house;

CTiger_scene::CTiger_scene() : Location(scene::Tiger) {}

kit::SceneTable CTiger_scene::table() {
    // The eye first: the ruby in it moves the mouth, which must then already be on stage.
    return kit::SceneTable()
        .back(scene::Specimen)
        .frameObject(m_pEyeDrop, "FS_tigerEye")
        .frameObject(m_pMouth, "FS_tigerMouth");
}
