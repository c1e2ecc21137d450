/*
 * Builds the drawer close-up from two frame objects, the drawer and the cupboard below it. Back
 * returns to the kitchen, which is prebuilt.
 */
#include "locations/house/kitchen/CKitchenDrawer_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/kitchen/CFS_cupboard.h"
#include "locations/house/kitchen/CFS_kitchenDrawer.h"

CORECODE_METHODS(CKitchenDrawer_scene, kit::Location)

using namespace house;

CKitchenDrawer_scene::CKitchenDrawer_scene() : Location(scene::KitchenDrawer) {}

kit::SceneTable CKitchenDrawer_scene::table() {
    return kit::SceneTable()
        .back(scene::Kitchen)
        .frameObject(m_pDrawer, "FS_kitchenDrawer")
        .frameObject(m_pCupboard, "FS_cupboard")
        .prebuild({scene::Kitchen});
}
