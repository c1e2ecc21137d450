/*
 * Drives the padlock on the child's door through its four frames. Dropping the padlock key on
 * frame 1 plays the unlock sound, schedules the padlock-drop sound and marks the landing door as
 * leading in. The frame-2 animation ends on frame 3, and a latch click on frame 3 moves to frame
 * 4.
 */
#include "locations/house/childroom/CFS_childBedLock.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_childBedLock, kit::FrameObject,
                 {"onLatchClick", corecode::method(&CFS_childBedLock::onLatchClick)},
                 {"onLockOpened", corecode::method(&CFS_childBedLock::onLockOpened)},
                 {"onLockClicked", corecode::method(&CFS_childBedLock::onLockClicked)},
                 {"lockDroppedSound", corecode::method(&CFS_childBedLock::lockDroppedSound)},
                 {"onKeyDropped", corecode::method(&CFS_childBedLock::onKeyDropped)})

namespace {
const kit::Sound kUnlock{"childs_door_unlock", "SFX/landing2_scene/childs_door_unlock.ogg"};
const kit::Sound kLockDrop{"lock_drop", "SFX/landing2_scene/lock_drop.ogg"};
const kit::Sound kOpenLatch{"open_latch", "SFX/landing2_scene/open_latch.ogg"};
// The padlock falls a moment after the key has turned.
constexpr double kLockDropMs = 800;
} // namespace

kit::States CFS_childBedLock::states() {
    return {
        kit::state(1)
            .link("padlock_link", [this] { onLockClicked(); })
            .drop(item::padlockKey, [this] { onKeyDropped(); }),
        kit::state(2).anim("anim", [this] { onLockOpened(); }),
        kit::state(3).link("latch_link", [this] { onLatchClick(); }),
        kit::state(4),
    };
}

void CFS_childBedLock::onKeyDropped() {
    // Hint 55 is retired as soon as the key is used.
    kit::retireHint(55);
    // Frame 2 is shown while frame 3 is stored.
    kit::useKey(*this, item::padlockKey, 2, 3);
    kit::play(kUnlock);
    // Only a weak pointer is held, so the drop sound is skipped if the lock is gone within the 800
    // ms.
    m_pPause = after(kLockDropMs, [weak = std::weak_ptr<CFS_childBedLock>(self<CFS_childBedLock>())] {
        if (const auto me = weak.lock()) me->lockDroppedSound();
    });
    // The landing's door is switched at key use, not when the latch opens.
    CProgress::SETFRAME(house::key::childBedDoor, 2);
}

void CFS_childBedLock::lockDroppedSound() { kit::play(kLockDrop); }

void CFS_childBedLock::onLockOpened() { setFrame(3); }

void CFS_childBedLock::onLatchClick() {
    setFrame(4);
    kit::play(kOpenLatch);
}
