/*
 * Runs the drawer in its close-up through five frames. Glue (1→2) must come before the handle
 * (2→3). A handle dropped on frame 1 only replays the falling-knob clip, which stops itself when
 * its animation ends. Fitting the handle also moves the kitchen cupboard's stored frame to 2. From
 * frame 3 the drawer opens to 4 to show the hammer. Taking the hammer records frame 5.
 */
#include "locations/house/kitchen/CFS_kitchenDrawer.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_kitchenDrawer, kit::FrameObject,
                 {"onCollectHammer", corecode::method(&CFS_kitchenDrawer::onCollectHammer)},
                 {"onDrawerClick", corecode::method(&CFS_kitchenDrawer::onDrawerClick)},
                 {"onOpenDrawer", corecode::method(&CFS_kitchenDrawer::onOpenDrawer)},
                 {"onHandleDropped", corecode::method(&CFS_kitchenDrawer::onHandleDropped)},
                 {"onGlueClicked", corecode::method(&CFS_kitchenDrawer::onGlueClicked)},
                 {"onDrawerKnobFallOff", corecode::method(&CFS_kitchenDrawer::onDrawerKnobFallOff)},
                 {"onDrawerKnobNoGlue", corecode::method(&CFS_kitchenDrawer::onDrawerKnobNoGlue)},
                 {"onGlueDropped", corecode::method(&CFS_kitchenDrawer::onGlueDropped)},
                 {"onDrawerNoKnobClicked", corecode::method(&CFS_kitchenDrawer::onDrawerNoKnobClicked)})

namespace {
const kit::Sound kHandleFail{"handle_on_drawer_fail", "SFX/kitchen_scene/handle_on_drawer_fail.ogg"};
const kit::Sound kGlue{"superglue_on_drawer", "SFX/shared/apply_gunk.ogg"};
const kit::Sound kHandleOn{"handle_on_drawer", "SFX/kitchen_scene/handle_on_drawer.ogg"};
const kit::Sound kDrawerOpen{"drawer_open", "SFX/shared/generic_drawer_open.ogg"};
const kit::Sound kDrawerClosed{"drawer_closed", "SFX/shared/drawer_closed.ogg"};
} // namespace

kit::States CFS_kitchenDrawer::states() {
    return {
        kit::state(1)
            .link("drawer_link", [this] { onDrawerNoKnobClicked(); })
            .drop(item::superglue, [this] { onGlueDropped(); })
            .drop(item::drawerHandle, [this] { onDrawerKnobNoGlue(); })
            .stoppedAnim("anim", [this] { onDrawerKnobFallOff(); }),
        kit::state(2)
            .link("glue_link", [this] { onGlueClicked(); })
            .drop(item::drawerHandle, [this] { onHandleDropped(); }),
        kit::state(3).link("drawerKnob_link", [this] { onOpenDrawer(); }),
        kit::state(4)
            .item("hammer", item::hammer, [this] { onCollectHammer(); })
            .link("drawer_link", [this] { onDrawerClick(); }),
        kit::state(5),
    };
}

// Returns null when the drawer has no clip or no "anim" child; every caller skips on null.
std::shared_ptr<flash::display::MovieClip> CFS_kitchenDrawer::knobFallClip() const {
    return m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "anim") : nullptr;
}

void CFS_kitchenDrawer::onDrawerNoKnobClicked() { kit::showCaption("kitchen6"); }

void CFS_kitchenDrawer::onDrawerKnobNoGlue() {
    // From its start each time, so a second try shows the knob falling again.
    if (const auto clip = knobFallClip()) clip->gotoAndPlay(1);
    kit::play(kHandleFail);
    kit::showCaption("kitchen11");
}

void CFS_kitchenDrawer::onDrawerKnobFallOff() {
    // Stopping here holds the clip where the animation ended, until a later failed drop restarts
    // it from frame 1.
    if (const auto clip = knobFallClip()) clip->stop();
    flash::utils::trace("CFS_kitchenDrawer : onDrawerKnobFallOff : PLAY SOUND?!");
}

void CFS_kitchenDrawer::onGlueDropped() {
    kit::retireHint(12);
    // The glue is used up by this one drop, so frame 2 can only be reached once.
    kit::removeItem(item::superglue);
    kit::play(kGlue);
    setFrame(2);
}

// The glue is only there to take the handle.
void CFS_kitchenDrawer::onGlueClicked() {}

void CFS_kitchenDrawer::onHandleDropped() {
    kit::retireHint(13);
    kit::removeItem(item::drawerHandle);
    setFrame(3);
    kit::play(kHandleOn);
    // The kitchen's cupboard picture (key kitchenCupboard) moves to its frame 2 at the same moment
    // the knob goes on, so the kitchen view changes without a visit to another close-up.
    CProgress::SETFRAME(house::key::kitchenCupboard, 2);
}

void CFS_kitchenDrawer::onOpenDrawer() {
    // Opening goes through gotoSaveFrame rather than setFrame, unlike every other change here.
    gotoSaveFrame(4);
    kit::play(kDrawerOpen);
}

void CFS_kitchenDrawer::onCollectHammer() {
    flash::utils::trace("hammer collected");
    kit::retireHint(14);
    // Frame 5 is passed with false, so this does not switch what the open drawer shows at once.
    setFrame(5, false);
}

void CFS_kitchenDrawer::onDrawerClick() {
    // Reads the "hammer_collected" flag, which defaults to false when it was never set.
    if (CProgress::GETBOOL("hammer_collected", false)) {
        // Stored shut and empty; shown shut with its knob so it can be opened again this visit.
        setFrame(5, false);
        // The two calls must stay in this order: 5 is recorded first, then 3 is shown, so a later
        // open still goes from 3 to 4.
        gotoSaveFrame(3);
    } else {
        setFrame(3);
    }
    kit::play(kDrawerClosed);
}
