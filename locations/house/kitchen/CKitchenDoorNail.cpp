/*
 * Runs one nail over three frames. A hammer dropped on frame 1 plays a pull sound and starts the
 * pull on frame 2. When the pull animation ends, it lands on 3. At each of these points, and on a
 * plain click, the nail calls the callback it was built with, so the door scene can recheck its
 * planks.
 */
#include "locations/house/kitchen/CKitchenDoorNail.h"

#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CKitchenDoorNail, kit::FrameObject, {"done", corecode::method(&CKitchenDoorNail::done)},
                 {"removeNail", corecode::method(&CKitchenDoorNail::removeNail)},
                 {"onDrop", corecode::method(&CKitchenDoorNail::onDrop)},
                 {"onClick", corecode::method(&CKitchenDoorNail::onClick)})

CKitchenDoorNail::CKitchenDoorNail(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> callback)
    : FrameObject(std::move(clip)), m_cbFunc(std::move(callback)) {}

kit::States CKitchenDoorNail::states() {
    return {
        kit::state(1).link("nail_link", [this] { onClick(); }).drop(item::hammer, [this] { onDrop(); }),
        kit::state(2).anim("anim", [this] { removeNail(); }).then([this] { report(); }),
        kit::state(3).then([] { flash::utils::trace(" nail is gone... "); }),
    };
}

void CKitchenDoorNail::report() {
    // An empty callback is allowed and simply skipped.
    if (m_cbFunc) m_cbFunc();
}

// Only frame 3 counts as done; a nail mid-pull (2) is not.
bool CKitchenDoorNail::done() { return frame() == 3; }

void CKitchenDoorNail::onDrop() {
    flash::utils::trace("removing nail " + m_szName);
    // Each nail its own id, so two pulled in quick succession are both heard.
    kit::play(kit::Sound{"pull_nail_" + m_szName, "SFX/kitchen_scene/pull_nail.ogg"});
    setFrame(2);
    // Order matters: frame 2 is set first so the pull animation runs. Frame 3 follows with false,
    // the form this code also uses to record a plank as down ahead of what is shown.
    setFrame(3, false);
}

void CKitchenDoorNail::removeNail() {
    setFrame(3);
    report();
}

void CKitchenDoorNail::onClick() { report(); }
