/*
 * Runs the child's bedroom door close-up. A drag handle, limited to kHandleMaxAngle and set to
 * turn left, calls onHandlePulled. That method reads the padlock's stored frame and either plays
 * the locked sound or opens the door and returns to the landing after a second.
 */
#include "locations/house/childroom/CChildBedlock_scene.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/childroom/CFS_childBedLock.h"
#include "locations/house/widgets/CDragDoorHandle.h"

CORECODE_METHODS(CChildBedlock_scene, kit::Location,
                 {"onHandlePulled", corecode::method(&CChildBedlock_scene::onHandlePulled)})

using namespace house;

namespace {
const kit::Sound kLocked{"childs_door_locked", "SFX/shared/generic_door_locked.ogg"};
// Its own group, so the door keeps sounding through the change back to the landing.
const kit::Sound kDoorOpen{"child_door_open", "SFX/shared/generic_door_open.ogg", "child_door_open"};
constexpr double kLeaveMs = 1000;
constexpr const char* kLockKey = "FS_childBedLock";
} // namespace

CChildBedlock_scene::CChildBedlock_scene() : Location(scene::ChildBedlock) {}

kit::SceneTable CChildBedlock_scene::table() {
    return kit::SceneTable().back(scene::Landing2).frameObject(m_pLock, kLockKey).prebuild({scene::Landing2});
}

void CChildBedlock_scene::init() {
    kit::Location::init();
    m_pHandle = keep(corecode::create<CDragDoorHandle>(child("handle")));
    m_pHandle->m_nMaxAngle = kHandleMaxAngle;
    m_pHandle->m_bLeft = true;
    m_pHandle->setHandleCallback([this](const corecode::Value&) { onHandlePulled(); });
}

void CChildBedlock_scene::onHandlePulled() {
    // Frames 1 and 2 both count as locked. Only 3 (padlock off) and 4 (latch open) let the door
    // open.
    if (CProgress::GETFRAME(kLockKey) <= 2) {
        kit::play(kLocked);
        return;
    }
    m_pPause = after(kLeaveMs, [] { kit::gotoScene(scene::Landing2); });
    kit::playThroughSceneChange(kDoorOpen);
    // Disabling the handle means more pulls during the one-second wait cannot start the exit
    // again.
    m_pHandle->m_bDisabled = true;
}
