/*
 * The camp fire close-up: the table links back to the beehives, binds m_pFire to key::firePit, and
 * prebuilds the beehives scene. On init, the bee hum starts only while the fire is empty, laid or
 * lit.
 */
#include "locations/grounds/beehives/CCampFire_scene.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/beehives/CFS_firePit.h"
#include "locations/grounds/beehives/FireAndSmoke.h"

CORECODE_METHODS(CCampFire_scene, kit::Location, {"setSceneSounds", corecode::method(&CCampFire_scene::setSceneSounds)})

using namespace grounds;

CCampFire_scene::CCampFire_scene() : Location(scene::CampFire) {}

kit::SceneTable CCampFire_scene::table() {
    return kit::SceneTable().back(scene::Beehives).frameObject(m_pFire, key::firePit).prebuild({scene::Beehives});
}

void CCampFire_scene::init() {
    Location::init();
    setSceneSounds();
}

void CCampFire_scene::setSceneSounds() {
    // At 4 (fanned) or 5 (smoke) the bees are calm, so no hum plays.
    if (CProgress::GETFRAME(key::firePit) <= 3) kit::play(firepit::kBeeLoop);
}
