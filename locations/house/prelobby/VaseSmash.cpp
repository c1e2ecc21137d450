/*
 * Removes the hammer only when the kitchen-planks value is exactly 1. Otherwise the hammer is kept
 * and the function returns false.
 */
#include "locations/house/prelobby/VaseSmash.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"

bool releaseHammerIfDone() {
    if (CProgress::GETVAL(house::key::kitchenPlanksRemoved) != 1) return false;
    kit::removeItem(item::hammer);
    return true;
}
