/*
 * Builds the cellar scene. Its table ties the fusebox, barrel and door objects to their stored
 * frames and adds the window caption, the first-visit caption, the gui, and the dust and light
 * effects. init plays the wake-up clip on the first visit only, and onWokenUp hides that clip when
 * its animation ends.
 */
#include "locations/house/cellar/CCellar_scene.h"

#include "framework/CSimpleAnim.h"
#include "locations/house/HouseNames.h"
#include "locations/house/cellar/CFS_cellarBarrel.h"
#include "locations/house/fusebox/CFS_sceneFusebox.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CCellar_scene, kit::Location, {"onWokenUp", corecode::method(&CCellar_scene::onWokenUp)})

using namespace house;

CCellar_scene::CCellar_scene() : Location(scene::Cellar) {}

kit::SceneTable CCellar_scene::table() {
    // Back is none, so the cellar offers no way back. In state 1 the door offers the under-door
    // and lock close-ups. State 2, written by the lock scene once the door opens, leads to the
    // prelobby.
    return kit::SceneTable()
        .back(std::nullopt)
        .frameObject(fusebox_link, key::sceneFusebox)
        .frameObject(barrel, key::cellarBarrel)
        .frameObject(key::cellarDoor, {kit::state(1)
                                           .link("underDoor_link", kit::goTo(scene::CellarUnderDoor, "door clicked"))
                                           .link("doorLock_link", kit::goTo(scene::CellarDoorLock, "lock clicked")),
                                       kit::state(2).link("door_link", kit::goTo(scene::Prelobby, "door clicked"))})
        .link("window_link", kit::caption("cellar3"))
        .firstVisit("cellar_first", "cellar1")
        .showGui()
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 12,
                      .alpha = 0.4,
                      .exponent = 10,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 4,
                      .turbulenceSpeed = 0.005,
                      .map = "Cdust_mask_bathroom"},
            kit::Light{.x = 188.05,
                       .y = 73.05,
                       .speed = 100,
                       .addToCurve = 3,
                       .divideCurveBy = 8,
                       .flicker = true,
                       .alpha = 0.1,
                       .width = 74.9,
                       .height = 99.9},
            kit::Light{.x = 910.65,
                       .y = 199.05,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 11,
                       .flicker = false,
                       .alpha = 0.8,
                       .width = 174.7,
                       .height = 131.85},
        });
}

void CCellar_scene::init() {
    kit::Location::init();
    // The wake-up plays on a new game only; otherwise its clip stays hidden.
    const auto clip = child("wake_up");
    m_pBlurAnim = keep(corecode::create<CSimpleAnim>(clip));
    // With no wake_up clip in the scene, nothing more is set up and no end callback is fitted.
    if (!clip) return;
    clip->set_visible(false);
    // The clip is hidden and stopped first, so on any later visit neither the clip nor its
    // animation shows.
    clip->stop();
    if (!isFirstVisit()) return;
    // The end callback is fitted before the clip plays, so the end of this one playthrough hides
    // the clip again.
    m_pBlurAnim->setEndCB([this] { onWokenUp(); });
    clip->set_visible(true);
    clip->play();
}

void CCellar_scene::onWokenUp() {
    // Both the anim and its clip are checked, because init keeps the anim even when it found no
    // clip.
    if (m_pBlurAnim && m_pBlurAnim->m_pClip) m_pBlurAnim->m_pClip->set_visible(false);
}
