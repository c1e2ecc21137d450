/*
 * Gives each gate screw three states. In state 1 a click does nothing, and a dropped screwdriver
 * starts animateThenStore(2, 3) and calls the scene's callback. When state 2's animation ends,
 * onScrewGone sets 3 and calls the callback a second time. done() reports whether the screw is at
 * 3, which is what the scene waits for on both screws before dropping the latch.
 */
#include "locations/grounds/garden/CGardenDoorScrew.h"

#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CGardenDoorScrew, kit::FrameObject, {"done", corecode::method(&CGardenDoorScrew::done)},
                 {"onScrewGone", corecode::method(&CGardenDoorScrew::onScrewGone)},
                 {"onUnscrew", corecode::method(&CGardenDoorScrew::onUnscrew)},
                 {"onScrewClicked", corecode::method(&CGardenDoorScrew::onScrewClicked)})

CGardenDoorScrew::CGardenDoorScrew(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> callback)
    : FrameObject(std::move(clip)), m_cbFunc(std::move(callback)) {}

kit::States CGardenDoorScrew::states() {
    // Each screw has a sound of its own, so both can turn at once.
    const kit::Sound unscrew{"unscrew_" + m_szName, "SFX/shared/unscrew.ogg"};
    return {
        kit::state(1).link("screw_link", [this] { onScrewClicked(); }).drop(item::screwdriver, [this] { onUnscrew(); }),
        kit::state(2).anim("anim", [this] { onScrewGone(); }).sound(unscrew),
        kit::state(3),
    };
}

bool CGardenDoorScrew::done() {
    flash::utils::trace("^^^^^^^^^ frame " + std::to_string(frame()));
    // Only frame 3 counts as done; a screw still turning at 2 is not.
    return frame() == 3;
}

void CGardenDoorScrew::onScrewClicked() {}

void CGardenDoorScrew::onUnscrew() {
    animateThenStore(2, 3);
    // CGardenDoor_scene::onUnScrewed counts a screw as still in place only while its frame is 1.
    if (m_cbFunc) m_cbFunc();
}

void CGardenDoorScrew::onScrewGone() {
    flash::utils::trace("SCREW GONE!!!!");
    setFrame(3);
    // By this second call done() is true for this screw, so the scene can play the latch once the
    // other screw is out as well.
    if (m_cbFunc) m_cbFunc();
}
