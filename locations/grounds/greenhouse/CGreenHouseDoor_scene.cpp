/*
 * Builds the greenhouse door close-up around one CFS_greenDoor stored under "FS_greenDoor". On
 * leaving, the door's hint is retired when key::greenhouseDoor is already 2, which the final cut
 * stores, before the base switch-away runs.
 */
#include "locations/grounds/greenhouse/CGreenHouseDoor_scene.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/greenhouse/CFS_greenDoor.h"

CORECODE_METHODS(CGreenHouseDoor_scene, kit::Location)

using namespace grounds;

CGreenHouseDoor_scene::CGreenHouseDoor_scene() : Location(scene::GreenHouseDoor) {}

kit::SceneTable CGreenHouseDoor_scene::table() {
    return kit::SceneTable().back(scene::Greenhouse).frameObject(m_pDoor_link, "FS_greenDoor");
}

void CGreenHouseDoor_scene::SwitchFrom() {
    if (CProgress::GETFRAME(key::greenhouseDoor) == 2) kit::retireHint(30);
    Location::SwitchFrom();
}
