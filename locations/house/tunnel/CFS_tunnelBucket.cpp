/*
 * Shows the bucket at one of three spots by frame and lets it be taken. Each spot's hotspot calls
 * onBucket, which ignores clicks while the clip is hidden and otherwise empties the frame and
 * gives the bucket item.
 */
#include "locations/house/tunnel/CFS_tunnelBucket.h"

#include "engine/CFunctions.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_tunnelBucket, kit::FrameObject, {"onBucket", corecode::method(&CFS_tunnelBucket::onBucket)})

kit::States CFS_tunnelBucket::states() {
    return {
        kit::state(1),
        kit::state(2).link("bucket1", [this] { onBucket(); }),
        kit::state(3).link("bucket2", [this] { onBucket(); }),
        kit::state(4).link("bucket3", [this] { onBucket(); }),
    };
}

kit::State CFS_tunnelBucket::always() { return kit::State().link("exit_link", kit::goTo(house::scene::TunnelExit)); }

void CFS_tunnelBucket::onBucket() {
    flash::utils::trace("on bucket");
    if (!m_pClip || !m_pClip->visible()) return;
    // Frame 1 has no bucket and no bucket hotspot, so the item cannot be taken twice.
    setFrame(1);
    kit::addItem(item::bucket);
}
