/*
 * Builds the clock close-up from one frame object bound to key::clock; its back arrow and its
 * prebuilding both name the upper landing.
 */
#include "locations/house/landing/CClock_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/landing/CFS_clock.h"

CORECODE_METHODS(CClock_scene, kit::Location)

using namespace house;

CClock_scene::CClock_scene() : Location(scene::Clock) {}

kit::SceneTable CClock_scene::table() {
    return kit::SceneTable().back(scene::Landing2).frameObject(m_pClock, key::clock).prebuild({scene::Landing2});
}
