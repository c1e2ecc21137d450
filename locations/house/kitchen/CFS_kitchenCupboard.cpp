/*
 * Makes the kitchen's drawer-and-cupboard picture a single link to the drawer close-up, the same
 * in both frames.
 */
#include "locations/house/kitchen/CFS_kitchenCupboard.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_kitchenCupboard, kit::FrameObject,
                 {"onCupboardClicked", corecode::method(&CFS_kitchenCupboard::onCupboardClicked)})

kit::State CFS_kitchenCupboard::always() {
    // Noted each time the state is built, alongside the link that goes there.
    kit::noteSceneTarget(house::scene::KitchenDrawer);
    return kit::State().link("cupboard_link", [this] { onCupboardClicked(); });
}

void CFS_kitchenCupboard::onCupboardClicked() { kit::gotoScene(house::scene::KitchenDrawer); }
