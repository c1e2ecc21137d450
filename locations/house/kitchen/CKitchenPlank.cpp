/*
 * Runs one plank over three frames. A click on frame 1 calls the scene's callback. removePlankAnim
 * (called by the door scene) plays the fall on frame 2, and the fall's end lands on 3.
 */
#include "locations/house/kitchen/CKitchenPlank.h"

#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CKitchenPlank, kit::FrameObject, {"done", corecode::method(&CKitchenPlank::done)},
                 {"removePlankAnim", corecode::method(&CKitchenPlank::removePlankAnim)},
                 {"removePlank", corecode::method(&CKitchenPlank::removePlank)},
                 {"onPlankClick", corecode::method(&CKitchenPlank::onPlankClick)})

CKitchenPlank::CKitchenPlank(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> clickCallback)
    : FrameObject(std::move(clip)), m_cbClickPlank(std::move(clickCallback)) {}

kit::States CKitchenPlank::states() {
    return {
        kit::state(1).link("plank_link", [this] { onPlankClick(); }),
        kit::state(2).anim("anim", [this] { removePlank(); }),
        kit::state(3),
    };
}

bool CKitchenPlank::done() { return frame() == 3; }

void CKitchenPlank::removePlankAnim() {
    flash::utils::trace("removing plank " + m_szName);
    // Plays frame 2 and stores 3, so the plank counts as down even if its fall is not seen to the
    // end.
    animateThenStore(2, 3);
}

// Called when state 2's "anim" ends; it shows the fallen plank.
void CKitchenPlank::removePlank() { setFrame(3); }

void CKitchenPlank::onPlankClick() {
    // An empty callback is allowed and simply skipped.
    if (m_cbClickPlank) m_cbClickPlank();
}
