/*
 * Runs the fuse box close-up through five states. The lid animation ends in state 3 with a sound,
 * and the pliers pull the burnt fuse for state 4. The new fuse sets state 5 and stores both the
 * cellar picture and the landing access as powered. Each item step retires its hint and removes
 * the item it used.
 */
#include "locations/house/fusebox/CFS_fusebox.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_fusebox, kit::FrameObject, {"onFuseDrop", corecode::method(&CFS_fusebox::onFuseDrop)},
                 {"onPliersUsed", corecode::method(&CFS_fusebox::onPliersUsed)},
                 {"onLidOff", corecode::method(&CFS_fusebox::onLidOff)})

using namespace house;

namespace {
const kit::Sound kPlateOff{"fuse_plate_off", "SFX/cellar_scene/fuse_plate_off.ogg"};
const kit::Sound kPullOldFuse{"pull_old_fuse", "SFX/cellar_scene/pull_old_fuse.ogg"};
const kit::Sound kInsertFuse{"insert_fuse", "SFX/cellar_scene/insert_fuse.ogg"};
} // namespace

kit::States CFS_fusebox::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim", [this] { onLidOff(); }).then([this] { traceLid(); }),
        kit::state(3)
            .link("dodgy_fuse_link", kit::caption("cellar7"))
            .drop(item::pliers, [this] { onPliersUsed(); })
            .then([] { CProgress::SETFRAME(key::sceneFusebox, 3); }),
        kit::state(4).link("fusedrop_link", kit::caption("cellar11")).drop(item::fuse, [this] { onFuseDrop(); }),
        kit::state(5),
    };
}

void CFS_fusebox::traceLid() {
    const auto lid = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "anim") : nullptr;
    // Logs "null" when there is no clip or no "anim" child.
    flash::utils::trace("============== LID CLIP : " + (lid ? lid->name() : std::string("null")));
}

void CFS_fusebox::onLidOff() {
    setFrame(3);
    kit::play(kPlateOff);
}

void CFS_fusebox::onPliersUsed() {
    kit::retireHint(48);
    kit::removeItem(item::pliers);
    kit::play(kPullOldFuse);
    setFrame(4);
}

void CFS_fusebox::onFuseDrop() {
    kit::retireHint(49);
    kit::removeItem(item::fuse);
    kit::play(kInsertFuse);
    setFrame(5);
    CProgress::SETFRAME(key::sceneFusebox, 4);
    // Frame 2 of the landing access is what the fuse switch reads as powered at its init.
    CProgress::SETFRAME(key::landingAccess, 2);
}
