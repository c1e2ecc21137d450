/*
 * Runs the shack door's lock through its three states. State 1 has a keyhole hotspot that shows a
 * caption and accepts the shack key. Dropping the key hands states 2 and 3 to kit::useKey and
 * plays the unlock sound. When state 2's animation ends, onKeyTurned settles the lock in 3.
 */
#include "locations/grounds/forest/CFS_shackDoorKey.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"

CORECODE_METHODS(CFS_shackDoorKey, kit::FrameObject, {"onKeyTurned", corecode::method(&CFS_shackDoorKey::onKeyTurned)},
                 {"onKeyDropped", corecode::method(&CFS_shackDoorKey::onKeyDropped)},
                 {"onKeyHoleClicked", corecode::method(&CFS_shackDoorKey::onKeyHoleClicked)})

namespace {
const kit::Sound kUnlock{"unlock_once", "SFX/shared/unlock_once.ogg"};
}

kit::States CFS_shackDoorKey::states() {
    return {
        kit::state(1).link("key_link", [this] { onKeyHoleClicked(); }).drop(item::shackKey, [this] { onKeyDropped(); }),
        kit::state(2).anim("anim", [this] { onKeyTurned(); }),
        kit::state(3),
    };
}

void CFS_shackDoorKey::onKeyDropped() {
    kit::retireHint(81);
    kit::useKey(*this, item::shackKey, 2, 3);
    kit::play(kUnlock);
}

// CShackDoor_scene::onHandleClick opens the door only when key::shackDoorKey reads 3.
void CFS_shackDoorKey::onKeyTurned() { setFrame(3); }

void CFS_shackDoorKey::onKeyHoleClicked() { kit::showCaption("shack2"); }
