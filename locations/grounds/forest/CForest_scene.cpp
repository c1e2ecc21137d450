/*
 * Builds the forest location with Back to the woodland, a first-visit entry, and dust and fog from
 * setSceneEffects. The shack door hotspot leads to the door close-up while its stored frame is 1.
 * It leads into the shack once CShackDoor_scene::onHandleClick stores 2 under key::sceneShackDoor.
 */
#include "locations/grounds/forest/CForest_scene.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CForest_scene, kit::Location, {"setSceneEffects", corecode::method(&CForest_scene::setSceneEffects)})

using namespace grounds;

CForest_scene::CForest_scene() : Location(scene::Forest) {}

kit::SceneTable CForest_scene::table() {
    return kit::SceneTable()
        .back(scene::Woodland)
        .firstVisit("forest_first", "shack1")
        .frameObject(m_pShackLink, key::sceneShackDoor,
                     kit::States{kit::state(1).link("door_link", kit::goTo(scene::ShackDoor)),
                                 kit::state(2).link("door_link", kit::goTo(scene::Shack))})
        .effects(setSceneEffects());
}

// setSceneEffects is virtual and registered by name, and table() calls it each time it builds the
// scene, so an override replaces this list.
std::vector<kit::Effect> CForest_scene::setSceneEffects() {
    return {kit::openAirDust(14, 7, 800, 0.5), kit::rollingFog(648.15, 499.5, 667.65, 193.6, 0.45, 0.7),
            kit::rollingFog(872.8, 373.55, 268.4, 116.9, 0.3, 0.9),
            kit::rollingFog(668.55, 418.05, 406.35, 117.85, 0.3, 0.8),
            kit::rollingFog(285.9, 434, 485.85, 140.9, 0.4, 0.8)};
}
