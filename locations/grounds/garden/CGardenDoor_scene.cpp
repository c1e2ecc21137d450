/*
 * Builds the gate close-up, where two CGardenDoorScrew objects share one callback, onUnScrewed.
 * Each call hands the screwdriver rule to kit::usePart. Once neither screw is at frame 1, it
 * stores the garden gate as open (frame 2) and retires its hint. When both screws report done, the
 * latch animation plays; its end leads after one second to goToGarden, which starts the gate sound
 * and changes scene. Clicking the bolt shows a caption while the latch is on frame 1, and the bolt
 * always rattles.
 */
#include "locations/grounds/garden/CGardenDoor_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/garden/CGardenDoorScrew.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CGardenDoor_scene, kit::Location, {"goToGarden", corecode::method(&CGardenDoor_scene::goToGarden)},
                 {"onLatchRemoved", corecode::method(&CGardenDoor_scene::onLatchRemoved)},
                 {"onUnScrewed", corecode::method(&CGardenDoor_scene::onUnScrewed)},
                 {"onBoltClick", corecode::method(&CGardenDoor_scene::onBoltClick)})

using namespace grounds;

namespace {
const kit::Sound kBoltHitFloor{"bolt_hit_floor", "SFX/garden_scene/bolt_hit_floor.ogg"};
const kit::Sound kBoltRattle{"garden_bolt_rattle", "SFX/garden_scene/garden_bolt_rattle.ogg"};
// Heard on the way back to the garden, so it plays on through the scene change.
const kit::Sound kGateOpens{"open_bolted_gate", "SFX/garden_scene/open_bolted_gate.ogg", "garden_gate"};
} // namespace

CGardenDoor_scene::CGardenDoor_scene() : Location(scene::GardenDoor) {}

kit::SceneTable CGardenDoor_scene::table() {
    // One std::function serves both screws, so the handler cannot tell which screw called and
    // checks both each time.
    const std::function<void()> onScrew = [this] { onUnScrewed(); };
    return kit::SceneTable()
        .back(scene::Garden)
        .frameObject(m_pScrew1, "garden_screw1", onScrew)
        .frameObject(m_pScrew2, "garden_screw2", onScrew)
        .anim("latch_anim", [this] { onLatchRemoved(); })
        .link("bolt_link", [this] { onBoltClick(); })
        .anim("rattleAnim")
        .prebuild({scene::Garden});
}

// Before the base switch-away runs, the gate hint is retired whenever the stored gate frame is
// already 2, including a gate opened on an earlier visit.
void CGardenDoor_scene::SwitchFrom() {
    if (CProgress::GETFRAME(house::key::gardenGate) == 2) kit::retireHint(29);
    Location::SwitchFrom();
}

void CGardenDoor_scene::onUnScrewed() {
    // Example: screwdriver on the first screw leaves the second at 1, so screwInPlace is true and
    // the call returns after usePart; on the second screw neither is at 1, so the gate is stored
    // open. A missing screw pointer counts as not in place.
    const bool screwInPlace = (m_pScrew1 && m_pScrew1->frame() == 1) || (m_pScrew2 && m_pScrew2->frame() == 1);
    // The gate counts as open from the moment the second screw starts to turn, and the
    // screwdriver leaves then too when the fuse box is done with it.
    kit::usePart(item::screwdriver, screwInPlace, kit::SharedItemRule::frameAtLeast(house::key::fusebox, 2));
    if (screwInPlace) return;
    CProgress::SETFRAME(house::key::gardenGate, 2);
    kit::retireHint(29);
    // Calls that come from onUnscrew find at least one screw short of 3; only after both
    // onScrewGone calls does this pass.
    if (m_pScrew1 && m_pScrew2 && m_pScrew1->done() && m_pScrew2->done()) playChild("latch_anim");
}

void CGardenDoor_scene::onLatchRemoved() {
    kit::play(kBoltHitFloor);
    // A missing latch child skips the stop, but the sound and the departure still happen.
    if (const auto latch = child("latch_anim")) latch->stop();
    // One way back, however often the latch reports its end.
    if (m_bLeaving) return;
    // The flag is never cleared in this class, so later end reports of the latch only replay the
    // floor sound.
    m_bLeaving = true;
    after(1000, [this] { goToGarden(); });
}

void CGardenDoor_scene::goToGarden() {
    kit::playThroughSceneChange(kGateOpens);
    kit::gotoScene(scene::Garden);
}

void CGardenDoor_scene::onBoltClick() {
    // The caption shows only while the latch clip is on frame 1; the rattle animation and its
    // sound play either way.
    if (const auto latch = child("latch_anim"); latch && latch->currentFrame() == 1) kit::showCaption("garden4");
    playChild("rattleAnim");
    kit::play(kBoltRattle);
}

void CGardenDoor_scene::playChild(const std::string& name) {
    // A missing child is skipped without error.
    if (const auto clip = child(name)) clip->play();
}
