/*
 * Runs the back door's lock and handle in the door close-up, driven by what the planks and nails
 * have stored in CProgress. The kitchen key is ignored while the middle plank's stored frame is 1.
 * Otherwise it plays the turn (frame 3), whose animation ends on frame 4. A handle click always
 * rattles or turns the handle. It leaves for the kitchen only when frame 4 is reached and
 * kitchenPlanksRemoved is 1. m_pPause holds the pending scene change.
 */
#include "locations/house/kitchen/CFS_kitchenDoorKey.h"

#include "engine/CFunctionsb.h"
#include "engine/CPause.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_kitchenDoorKey, kit::FrameObject,
                 {"onKeyTurned", corecode::method(&CFS_kitchenDoorKey::onKeyTurned)},
                 {"onKeyDropped", corecode::method(&CFS_kitchenDoorKey::onKeyDropped)},
                 {"onHandleClicked", corecode::method(&CFS_kitchenDoorKey::onHandleClicked)})

using namespace house;

namespace {
const kit::Sound kUnlockTwice{"unlock_twice", "SFX/shared/unlock_twice.ogg"};
const kit::Sound kDoorLocked{"generic_door_locked", "SFX/shared/generic_door_locked.ogg"};
const kit::Sound kDoorHandle{"door_handle", "SFX/kitchen_scene/door_handle.ogg"};
const kit::Sound kDoorOpen{"generic_door_open", "SFX/shared/generic_door_open.ogg"};
// The middle plank covers the lock.
constexpr const char* kPlankMid = "plankMid";
} // namespace

kit::States CFS_kitchenDoorKey::states() {
    kit::noteSceneTarget(scene::Kitchen);
    return {
        kit::state(1),
        kit::state(3).anim("anim", [this] { onKeyTurned(); }),
        kit::state(4),
    };
}

kit::State CFS_kitchenDoorKey::always() {
    return kit::State()
        .link("doorHandle_link", [this] { onHandleClicked(); })
        .drop(item::kitchenKey, [this] { onKeyDropped(); })
        .stoppedAnim("doorHandle");
}

void CFS_kitchenDoorKey::destructor() {
    // A second call is a no-op, so the pause pointer is cleared only on the first teardown.
    if (destroyed()) return;
    kit::FrameObject::destructor();
    m_pPause = nullptr;
}

void CFS_kitchenDoorKey::onKeyDropped() {
    // Frame 1 of the middle plank means it is still nailed over the lock, so the drop does
    // nothing.
    if (CProgress::GETFRAME(kPlankMid) == 1) return;
    kit::play(kUnlockTwice);
    kit::useKey(*this, item::kitchenKey, 3, 4);
    kit::retireHint(25);
}

void CFS_kitchenDoorKey::onKeyTurned() { setFrame(4); }

void CFS_kitchenDoorKey::onHandleClicked() {
    // The handle's look and sound follow the plank, not the lock. With the plank off but the key
    // not yet turned, the handle still turns and plays the open sound, then falls through to the
    // caption below.
    const bool lockCovered = CProgress::GETFRAME(kPlankMid) == 1;
    if (const auto handle = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "doorHandle") : nullptr)
        handle->gotoAndPlay(lockCovered ? "handle_rattle" : "handle_open");
    kit::play(lockCovered ? kDoorLocked : kDoorHandle);
    // Frame 3 (key mid-turn) counts as locked, the same as frame 1.
    if (frame() != 4) {
        kit::showCaption("kitchen9");
        return;
    }
    // The door is already opening: a second turn of the handle must not ask for the kitchen twice.
    if (m_pPause || CProgress::GETVAL(key::kitchenPlanksRemoved) != 1) return;
    // Frame 2 of the kitchen's door picture is the open door leading to the garden. It is set
    // before the delay, so it is already stored if the scene changes early.
    CProgress::SETFRAME(key::kitchenDoor, 2);
    kit::play(kDoorOpen);
    // The delay is one second. m_pPause stays non-null from here on, which is what the guard above
    // tests.
    m_pPause = after(1000, [] { kit::gotoScene(scene::Kitchen); });
}
