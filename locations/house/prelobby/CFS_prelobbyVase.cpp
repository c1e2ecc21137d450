/*
 * The vase as seen in the prelobby. While it is whole, its link opens the close-up and a dropped
 * hammer smashes it on the spot. Once smashed, it offers the specimen key, and taking the key
 * retires its hint.
 */
#include "locations/house/prelobby/CFS_prelobbyVase.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/prelobby/VaseSmash.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_prelobbyVase, kit::FrameObject,
                 {"onCollectKey", corecode::method(&CFS_prelobbyVase::onCollectKey)},
                 {"onDropHammer", corecode::method(&CFS_prelobbyVase::onDropHammer)})

using namespace house;

kit::States CFS_prelobbyVase::states() {
    return {
        kit::state(1)
            .link("vase_link", kit::goTo(scene::PrelobbyVase, "vase clicked"))
            .drop(item::hammer, [this] { onDropHammer(); }),
        kit::state(2).item("specimenKey", item::specimenKey, [this] { onCollectKey(); }),
    };
}

void CFS_prelobbyVase::onDropHammer() {
    kit::retireHint(19);
    flash::utils::trace("hammer used");
    releaseHammerIfDone();
    kit::play(kSmashPot);
    kit::showCaption("prelobby5");
    // The flag is set here because the caption has just been shown, so the prelobby's own init
    // will not show it a second time.
    CProgress::SETBOOL("vase_smashed", true);
    setFrame(2, true);
}

void CFS_prelobbyVase::onCollectKey() {
    flash::utils::trace("key collected!");
    kit::retireHint(20);
}
