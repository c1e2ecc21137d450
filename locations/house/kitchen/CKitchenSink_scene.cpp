/*
 * Builds the sink close-up: a knife picked up straight from the scene table, and the water as a
 * frame object. Back returns to the kitchen.
 */
#include "locations/house/kitchen/CKitchenSink_scene.h"

#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/kitchen/CFS_sinkWater.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CKitchenSink_scene, kit::Location,
                 {"onCollectKnife", corecode::method(&CKitchenSink_scene::onCollectKnife)})

using namespace house;

CKitchenSink_scene::CKitchenSink_scene() : Location(scene::KitchenSink) {}

kit::SceneTable CKitchenSink_scene::table() {
    return kit::SceneTable()
        .back(scene::Kitchen)
        .item("knife", item::knife, [this] { onCollectKnife(); })
        .frameObject(m_pSinkWater, "FS_sinkWater")
        .prebuild({scene::Kitchen});
}

void CKitchenSink_scene::onCollectKnife() {
    // The knife is taken by the table's item entry; this only retires hint 15 and logs.
    kit::retireHint(15);
    flash::utils::trace("knife collected");
}
