/*
 * Builds the map close-up: back returns to the kitchen, and firstVisit pairs key map_first with
 * caption kitchen4.
 */
#include "locations/house/kitchen/CKitchenMap_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CKitchenMap_scene, kit::Location)

using namespace house;

CKitchenMap_scene::CKitchenMap_scene() : Location(scene::KitchenMap) {}

kit::SceneTable CKitchenMap_scene::table() {
    return kit::SceneTable().back(scene::Kitchen).firstVisit("map_first", "kitchen4").prebuild({scene::Kitchen});
}
