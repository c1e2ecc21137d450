/*
 * Builds the specimen door close-up. Back leads to the hallway, m_pKeyLink is bound from the
 * FS_specimenDoor clip, and the hallway and keyhole scenes are prebuilt.
 */
#include "locations/house/specimen/CHallwayDoor_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/specimen/CFS_specimenDoor.h"

CORECODE_METHODS(CHallwayDoor_scene, kit::Location)

using namespace house;

CHallwayDoor_scene::CHallwayDoor_scene() : Location(scene::HallwayDoor) {}

kit::SceneTable CHallwayDoor_scene::table() {
    return kit::SceneTable()
        .back(scene::Hallway)
        .frameObject(m_pKeyLink, "FS_specimenDoor")
        .prebuild({scene::Hallway, scene::Keyhole});
}
