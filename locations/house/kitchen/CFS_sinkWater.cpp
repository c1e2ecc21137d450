/*
 * Runs the water in the sink close-up. The plunger dropped on frame 1 starts the drain on frame 2
 * and marks the kitchen's sink picture as drained. The drain animation ends on frame 3, where the
 * crowbar can be taken. State 2 stores 3, so the crowbar survives leaving mid-drain.
 */
#include "locations/house/kitchen/CFS_sinkWater.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_sinkWater, kit::FrameObject,
                 {"onCollectCrowbar", corecode::method(&CFS_sinkWater::onCollectCrowbar)},
                 {"onWaterGone", corecode::method(&CFS_sinkWater::onWaterGone)},
                 {"onDropPlunger", corecode::method(&CFS_sinkWater::onDropPlunger)},
                 {"onWaterClicked", corecode::method(&CFS_sinkWater::onWaterClicked)})

namespace {
const kit::Sound kPlunging{"plunging_sink", "SFX/kitchen_scene/plunging_sink.ogg"};
}

kit::States CFS_sinkWater::states() {
    return {
        kit::state(1).link("water_link", [this] { onWaterClicked(); }).drop(item::plunger, [this] { onDropPlunger(); }),
        // Stored empty at once: leaving while it drains still finds the crowbar.
        kit::state(2).anim("anim", [this] { onWaterGone(); }).store(3),
        kit::state(3).item("crowbar", item::crowbar, [this] { onCollectCrowbar(); }),
    };
}

void CFS_sinkWater::onWaterClicked() { kit::showCaption("kitchen5"); }

void CFS_sinkWater::onDropPlunger() {
    // The drain animation starts before the plunger is removed. The kitchen's sink (key
    // kitchenSink) is set to 2 in the same step, so it shows drained even if the drain is cut
    // short.
    setFrame(2);
    kit::play(kPlunging);
    CProgress::SETFRAME(house::key::kitchenSink, 2);
    kit::removeItem(item::plunger);
}

// Called when state 2's "anim" finishes; it moves the view to the crowbar frame.
void CFS_sinkWater::onWaterGone() { setFrame(3); }

// The crowbar itself is taken by state 3's item entry; this only logs and retires hint 40.
void CFS_sinkWater::onCollectCrowbar() {
    flash::utils::trace("crowbar collected");
    kit::retireHint(40);
}
