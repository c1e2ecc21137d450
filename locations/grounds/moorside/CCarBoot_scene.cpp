/*
 * Lays out the boot close-up as a scene table whose back button returns to the moorside. The car
 * door, boot and boot light are frame objects kept under their progress keys, and the moorside and
 * car interior are prebuilt for the likely next moves.
 */
#include "locations/grounds/moorside/CCarBoot_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/moorside/CFS_carBoot.h"
#include "locations/grounds/moorside/CFS_carLight.h"

CORECODE_METHODS(CCarBoot_scene, kit::Location)

using namespace grounds;

CCarBoot_scene::CCarBoot_scene() : Location(scene::CarBoot) {}

kit::SceneTable CCarBoot_scene::table() {
    return kit::SceneTable()
        .back(scene::Moorside)
        .frameObject(m_pCarDoor, key::carBootDoor,
                     kit::States{kit::state(1).link("carInt_link", kit::goTo(scene::CarWindow)),
                                 kit::state(2).link("carInt_link", kit::goTo(scene::CarInt))})
        .frameObject(m_pCarBoot, key::carBoot)
        .frameObject(m_pCarLight, key::carLight)
        .prebuild({scene::Moorside, scene::CarInt});
}
