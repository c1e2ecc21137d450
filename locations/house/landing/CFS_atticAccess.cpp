/*
 * Drives the attic hatch through two frames. In frame 1 its hotspot only shows a caption, and
 * dropping the umbrella opens the hatch. In frame 2 the same hotspot leads up into the attic.
 */
#include "locations/house/landing/CFS_atticAccess.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_atticAccess, kit::FrameObject, {"onAtticClick", corecode::method(&CFS_atticAccess::onAtticClick)},
                 {"onUmbrellaDropped", corecode::method(&CFS_atticAccess::onUmbrellaDropped)})

namespace {
const kit::Sound kHatchOpen{"sound_id", "SFX/landing2_scene/attic_door_open.ogg"};
} // namespace

kit::States CFS_atticAccess::states() {
    // Names the attic as the scene this object can lead to.
    kit::noteSceneTarget(house::scene::Attic);
    return {
        kit::state(1)
            .link("attic_link", [this] { onAtticClick(); })
            .drop(item::umbrella, [this] { onUmbrellaDropped(); }),
        kit::state(2).link("attic_link", [this] { onAtticClick(); }),
    };
}

// Both frames share this handler, so the current frame decides between the caption and the scene
// change.
void CFS_atticAccess::onAtticClick() {
    if (frame() == 1)
        kit::showCaption("landing2_1");
    else
        kit::gotoScene(house::scene::Attic);
}

// The umbrella is used up here, and moving to frame 2 swaps in the state without the drop.
void CFS_atticAccess::onUmbrellaDropped() {
    kit::retireHint(69);
    kit::removeItem(item::umbrella);
    kit::play(kHatchOpen);
    setFrame(2);
}
