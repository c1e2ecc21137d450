/*
 * Moves the hose and can through their stages by item drops and an animation, and keeps the tap's
 * pictures in step: each drop advances this frame and writes the saved frame of the yard tap (and,
 * on the hose, its water) to match. Frame 4's animation ends in onCanFilledUp, and taking the full
 * can puts the tap back to hose-on.
 */
#include "locations/grounds/yard/CFS_yardHoseCan.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_yardHoseCan, kit::FrameObject, {"onCollectCan", corecode::method(&CFS_yardHoseCan::onCollectCan)},
                 {"onCanFilledUp", corecode::method(&CFS_yardHoseCan::onCanFilledUp)},
                 {"onCanDropped", corecode::method(&CFS_yardHoseCan::onCanDropped)},
                 {"onHoseDropped", corecode::method(&CFS_yardHoseCan::onHoseDropped)},
                 {"onCanDroppedNoPipe", corecode::method(&CFS_yardHoseCan::onCanDroppedNoPipe)},
                 {"onHoseLinkClicked", corecode::method(&CFS_yardHoseCan::onHoseLinkClicked)})

namespace {
const kit::Sound kAttachHose{"attach_hose", "SFX/yard_scene/attach_hose.ogg"};
const kit::Sound kFillCan{"fill_watering_can", "SFX/yard_scene/fill_watering_can.ogg"};
// Saved keys of the tap's pictures that this object writes, not frames of its own.
constexpr const char* kYardTap = "FS_yardTap";
constexpr const char* kTapWater = "FS_yardTapWater";
} // namespace

kit::States CFS_yardHoseCan::states() {
    return {
        kit::state(1)
            .link("hose_link", [this] { onHoseLinkClicked(); })
            .drop(item::hosepipe, [this] { onHoseDropped(); })
            .drop(item::wateringCan, [this] { onCanDroppedNoPipe(); }),
        // The can goes under the hose; a plain click there does nothing.
        kit::state(2).link("can_link").drop(item::wateringCan, [this] { onCanDropped(); }),
        kit::state(3),
        kit::state(4).anim("anim", [this] { onCanFilledUp(); }).sound(kFillCan).store(5),
        kit::state(5).item("canFull", item::wateringCanF, [this] { onCollectCan(); }),
        kit::state(6),
        kit::state(7).anim("anim"),
    };
}

// Deliberately empty: clicking the bare tap's hose spot does nothing.
void CFS_yardHoseCan::onHoseLinkClicked() {}

void CFS_yardHoseCan::onHoseDropped() {
    kit::removeItem(item::hosepipe);
    kit::play(kAttachHose);
    kit::retireHint(33);
    setFrame(2);
    flash::utils::trace("CFS_yardHoseCan : onHoseDropped :");
    // The tap shows the hose on (2), and its water picture is reset to none (1).
    CProgress::SETFRAME(kYardTap, 2);
    CProgress::SETFRAME(kTapWater, 1);
}

void CFS_yardHoseCan::onCanDroppedNoPipe() { kit::showCaption("yard4"); }

void CFS_yardHoseCan::onCanDropped() {
    flash::utils::trace("CFS_yardHoseCan : onCanDropped : ******************* ");
    kit::removeItem(item::wateringCan);
    kit::retireHint(34);
    setFrame(3);
    // The tap shows the can under the hose, matching frame 3 here.
    CProgress::SETFRAME(kYardTap, 3);
    flash::utils::trace("CFS_yardHoseCan : onCanDropped :");
}

void CFS_yardHoseCan::onCanFilledUp() { setFrame(5); }

void CFS_yardHoseCan::onCollectCan() {
    kit::retireHint(35);
    setFrame(6);
    // Back to 2: the hose stays on with no can, as frame 6 here shows.
    CProgress::SETFRAME(kYardTap, 2);
}
