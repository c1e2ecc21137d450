/*
 * Builds the lock box close-up: the back button returns to the tool shed, which is also prebuilt,
 * and the box is a frame object under its progress key.
 */
#include "locations/grounds/shedlock/CShedLockBox_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/shedlock/CFS_shedLockDoor.h"

CORECODE_METHODS(CShedLockBox_scene, kit::Location)

using namespace grounds;

CShedLockBox_scene::CShedLockBox_scene() : Location(scene::ShedLockBox) {}

kit::SceneTable CShedLockBox_scene::table() {
    return kit::SceneTable().back(scene::ToolShed).frameObject(m_pDoor, key::shedLockDoor).prebuild({scene::ToolShed});
}
