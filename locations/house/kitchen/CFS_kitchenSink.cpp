/*
 * Whatever the sink's frame, a click on its link in the kitchen opens the sink close-up, which
 * always() also notes as a scene target.
 */
#include "locations/house/kitchen/CFS_kitchenSink.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_kitchenSink, kit::FrameObject,
                 {"onSinkClicked", corecode::method(&CFS_kitchenSink::onSinkClicked)})

kit::State CFS_kitchenSink::always() {
    kit::noteSceneTarget(house::scene::KitchenSink);
    return kit::State().link("sink_link", [this] { onSinkClicked(); });
}

void CFS_kitchenSink::onSinkClicked() { kit::gotoScene(house::scene::KitchenSink); }
