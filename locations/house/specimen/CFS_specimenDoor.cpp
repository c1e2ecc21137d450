/*
 * The specimen room door with its keyhole and drag handle. The keyhole leads to the keyhole
 * close-up until the specimen key is dropped, and dropping the key stores a flag and shows the key
 * in the lock. Dragging the handle opens the door once that flag is set or the hallway door's
 * progress frame shows it was already opened. Opening waits one second before changing to the
 * hallway, and its sound plays through the change.
 */
#include "locations/house/specimen/CFS_specimenDoor.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/widgets/CDragDoorHandle.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_specimenDoor, kit::FrameObject,
                 {"onKeyDropped", corecode::method(&CFS_specimenDoor::onKeyDropped)},
                 {"onKeyholeClicked", corecode::method(&CFS_specimenDoor::onKeyholeClicked)},
                 {"onSpecimenDoorClicked", corecode::method(&CFS_specimenDoor::onSpecimenDoorClicked)})

using namespace house;

namespace {
const kit::Sound kUnlockOnce{"unlock_once", "SFX/shared/unlock_once.ogg"};
// Heard on through the return to the hallway.
const kit::Sound kDoorOpen{"generic_door_open", "SFX/shared/generic_door_open.ogg", "spec_room_scene"};
const kit::Sound kDoorLocked{"generic_door_locked", "SFX/shared/generic_door_locked.ogg"};
// This progress value is set to 1 when the key goes in. It is read with a default of 0, so an
// unset value counts as no key.
constexpr const char* kKeyDropped = "specimenKeyDropped";
} // namespace

kit::States CFS_specimenDoor::states() {
    // The keyhole is wired in every state, after the state's row (the key in the lock takes it over).
    return {
        kit::state(1)
            .link("keyhole_link", [this] { onKeyholeClicked(); })
            .drop(item::specimenKey, [this] { onKeyDropped(); }),
        // The key's animation stops on its own last frame.
        kit::state(2)
            .anim("key_anim",
                  [this] {
                      if (const auto clip =
                              m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "key_anim") : nullptr)
                          clip->stop();
                  })
            .link("keyhole_link", [this] { onKeyholeClicked(); }),
    };
}

void CFS_specimenDoor::init() {
    kit::FrameObject::init();
    kit::noteSceneTarget(scene::Keyhole);
    const auto clip = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "handle") : nullptr;
    // Without a handle clip there is no handle, and the door cannot be opened from this object.
    if (!clip) return;
    m_pDoorHandle = corecode::create<CDragDoorHandle>(clip);
    m_pDoorHandle->m_bLeft = true;
    // The handle's callback calls back into this door, so destructor disposes the handle before
    // the frame object itself.
    m_pDoorHandle->setHandleCallback([this](const corecode::Value&) { onSpecimenDoorClicked(); });
}

void CFS_specimenDoor::destructor() {
    // A second call returns at once.
    if (destroyed()) return;
    if (m_pDoorHandle) m_pDoorHandle->destructor();
    m_pDoorHandle = nullptr;
    kit::FrameObject::destructor();
}

void CFS_specimenDoor::onKeyholeClicked() {
    if (CProgress::GETVAL(kKeyDropped, 0) != 1) kit::gotoScene(scene::Keyhole);
}

void CFS_specimenDoor::onKeyDropped() {
    CProgress::SETVAL(kKeyDropped, 1);
    kit::removeItem(item::specimenKey);
    setFrame(2);
    kit::play(kUnlockOnce);
}

void CFS_specimenDoor::onSpecimenDoorClicked() {
    if (CProgress::GETVAL(kKeyDropped, 0) == 1 || CProgress::GETFRAME(key::hallwayDoor) >= 2) {
        kit::retireHint(21);
        CProgress::SETFRAME(key::hallwayDoor, 2);
        after(1000, [] { kit::gotoScene(scene::Hallway); });
        // The handle is disabled so that dragging again during the one-second wait does not start
        // a second opening.
        if (m_pDoorHandle) m_pDoorHandle->m_bDisabled = true;
        kit::playThroughSceneChange(kDoorOpen);
    } else {
        kit::play(kDoorLocked);
        kit::showCaption("hallway3");
    }
}
