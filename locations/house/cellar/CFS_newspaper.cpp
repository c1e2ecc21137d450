/*
 * Runs the newspaper at the gap under the cellar door. Dropping it slides it under (state 2 to 3).
 * Once the keyhole writes state 4, clicking pulls it back (state 5 to 6) with the cellar key on it
 * to collect.
 */
#include "locations/house/cellar/CFS_newspaper.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_newspaper, kit::FrameObject, {"onClickKey", corecode::method(&CFS_newspaper::onClickKey)},
                 {"onNewsDrop", corecode::method(&CFS_newspaper::onNewsDrop)})

namespace {
const kit::Sound kSlide{"newspaper_slide", "SFX/cellar_scene/newspaper_slide.ogg"};
}

kit::States CFS_newspaper::states() {
    return {
        kit::state(1).link("link1", kit::caption("cellar4")).drop(item::newspaper, [this] { onNewsDrop(); }),
        kit::state(2).anim("anim1", to(3)).sound(kSlide),
        kit::state(3),
        kit::state(4).link("link2", to(5)),
        kit::state(5).anim("anim2", to(6)).sound(kSlide),
        kit::state(6).item("key", item::cellarKey, [this] { onClickKey(); }),
    };
}

void CFS_newspaper::onNewsDrop() {
    // The stored frame is 3, so a player who leaves during the slide still finds the paper under
    // the door.
    animateThenStore(2, 3);
    kit::removeItem(item::newspaper);
    kit::retireHint(4);
}

void CFS_newspaper::onClickKey() {
    flash::utils::trace("im being clicked?");
    // Collecting the key retires its hint; the keyhole accepts it in state 3.
    kit::retireHint(6);
}
