/*
 * Runs the kitchen cupboard. While shut, clicking the door shows a caption and the two keys get
 * separate drop handlers; once open, it offers the plunger. The small key switches to the open
 * state and is then taken from the inventory.
 */
#include "locations/house/kitchen/CFS_cupboard.h"

#include "framework/kit/ItemUse.h"
#include "locations/Items.h"

CORECODE_METHODS(CFS_cupboard, kit::FrameObject,
                 {"onCollectPlunger", corecode::method(&CFS_cupboard::onCollectPlunger)},
                 {"onKitchenKeyOnCupboard", corecode::method(&CFS_cupboard::onKitchenKeyOnCupboard)},
                 {"onOpenCupboard", corecode::method(&CFS_cupboard::onOpenCupboard)},
                 {"onDoorClicked", corecode::method(&CFS_cupboard::onDoorClicked)})

namespace {
const kit::Sound kUnlockSmall{"unlock_small", "SFX/shared/unlock_small.ogg"};
}

kit::States CFS_cupboard::states() {
    return {
        kit::state(1)
            .link("cupboardDoor_link", [this] { onDoorClicked(); })
            .drop(item::smallKey, [this] { onOpenCupboard(); })
            .drop(item::kitchenKey, [this] { onKitchenKeyOnCupboard(); }),
        kit::state(2).item("plunger", item::plunger, [this] { onCollectPlunger(); }),
    };
}

void CFS_cupboard::onDoorClicked() { kit::showCaption("kitchen7"); }

// The kitchen key gets only a caption, and the state does not change.
void CFS_cupboard::onKitchenKeyOnCupboard() { kit::showCaption("kitchen10"); }

void CFS_cupboard::onOpenCupboard() {
    // Frame 2 comes first, then the sound and the hint, and the small key is removed last.
    setFrame(2);
    kit::play(kUnlockSmall);
    kit::retireHint(38);
    kit::removeItem(item::smallKey);
}

void CFS_cupboard::onCollectPlunger() { kit::retireHint(39); }
