/*
 * Runs the bureau drawer's states and owns the picture-frame object inside it. Dropping the bureau
 * key unlocks it with a sound, the turning animation leads into the unlocked state 3, and a click
 * there opens the drawer to state 4, where the flashlight is collected. The frame object is made
 * from the drawer clip's FS_bureauFrame child on init and again on entering state 4. The old one
 * is destroyed before each remake and in destructor, so only one is held at a time.
 */
#include "locations/house/study/CFS_bureauDrawer.h"

#include "engine/CFunctionsb.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/study/CFS_bureauFrame.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_bureauDrawer, kit::FrameObject,
                 {"onClickTorch", corecode::method(&CFS_bureauDrawer::onClickTorch)},
                 {"onOpenDrawer", corecode::method(&CFS_bureauDrawer::onOpenDrawer)},
                 {"onKeyDropped", corecode::method(&CFS_bureauDrawer::onKeyDropped)})

namespace {
const kit::Sound kUnlock{"unlock_small", "SFX/shared/unlock_small.ogg"};
const kit::Sound kDrawerOpen{"generic_drawer_open", "SFX/shared/generic_drawer_open.ogg"};
} // namespace

kit::States CFS_bureauDrawer::states() {
    return {
        kit::state(1).link("drawer_link").drop(item::bureauKey, [this] { onKeyDropped(); }),
        kit::state(2).anim("anim", to(3)),
        kit::state(3).link("drawer_link", [this] { onOpenDrawer(); }),
        kit::state(4).item("flashlight", item::flashlight, [this] { onClickTorch(); }),
    };
}

void CFS_bureauDrawer::init() {
    kit::FrameObject::init();
    // Makes the frame only when none exists yet, so a repeated init does not replace a live frame.
    if (!m_pFrame) makeFrame();
}

void CFS_bureauDrawer::onState(int n) {
    // Opening the drawer shows its inside anew: the frame is made again on the clip now shown.
    if (n == 4) makeFrame();
}

void CFS_bureauDrawer::makeFrame() {
    // Tears down the old frame first; otherwise a remake on entering state 4 would leave the
    // previous object alive beside the new one.
    if (m_pFrame) m_pFrame->destructor();
    m_pFrame = nullptr;
    // If there is no drawer clip or no FS_bureauFrame child, m_pFrame stays null, which the other
    // members check.
    const auto clip = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "FS_bureauFrame") : nullptr;
    if (clip) m_pFrame = corecode::create<CFS_bureauFrame>(clip);
}

void CFS_bureauDrawer::destructor() {
    // Guarded so a second call does nothing. The frame is destroyed before the base destructor
    // runs.
    if (destroyed()) return;
    if (m_pFrame) m_pFrame->destructor();
    m_pFrame = nullptr;
    kit::FrameObject::destructor();
}

void CFS_bureauDrawer::onKeyDropped() {
    // Passes the turning and unlocked states, 2 and 3.
    kit::useKey(*this, item::bureauKey, 2, 3);
    kit::play(kUnlock);
}

void CFS_bureauDrawer::onOpenDrawer() {
    // Goes to state 4, the state in which onState remakes the frame.
    setFrame(4, true);
    kit::play(kDrawerOpen);
}

void CFS_bureauDrawer::onClickTorch() { kit::retireHint(89); }
