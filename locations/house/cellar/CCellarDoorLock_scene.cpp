/*
 * Builds the cellar lock close-up and wires its door handle. A pull opens the door only when the
 * keyhole is unlocked (frame 5) and the door is not yet open. It then marks the cellar open,
 * starts the door sound so it carries over the scene change, and returns to the cellar after a
 * pause.
 */
#include "locations/house/cellar/CCellarDoorLock_scene.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/cellar/CFS_cellarKeyhole.h"
#include "locations/house/widgets/CDragDoorHandle.h"

CORECODE_METHODS(CCellarDoorLock_scene, kit::Location,
                 {"onHandlePulled", corecode::method(&CCellarDoorLock_scene::onHandlePulled)})

using namespace house;

namespace {
// Its own group, so the door keeps sounding through the change back to the cellar.
const kit::Sound kDoorOpens{"door_opens", "SFX/cellar_scene/door_opens.ogg", "cellarDoor"};
const kit::Sound kTryHandle{"try_handle", "SFX/cellar_scene/try_handle.ogg"};
} // namespace

CCellarDoorLock_scene::CCellarDoorLock_scene() : Location(scene::CellarDoorLock) {}

kit::SceneTable CCellarDoorLock_scene::table() {
    return kit::SceneTable().back(scene::Cellar).frameObject(keyhole, key::cellarKeyhole).prebuild({scene::Cellar});
}

void CCellarDoorLock_scene::init() {
    kit::Location::init();
    handle = keep(corecode::create<CDragDoorHandle>(child("handle")));
    handle->m_nMaxAngle = 35;
    handle->setHandleCallback([this](const corecode::Value&) { onHandlePulled(); });
}

void CCellarDoorLock_scene::onHandlePulled() {
    // Any other pull, on a locked door or one already open, just plays the handle-rattle sound.
    if (CProgress::GETFRAME(key::cellarKeyhole) != 5 || CProgress::GETBOOL("cellar_open", false)) {
        kit::play(kTryHandle);
        return;
    }
    CProgress::SETBOOL("cellar_open", true);
    kit::playThroughSceneChange(kDoorOpens);
    m_pScenePause = after(1700, [] { kit::gotoScene(scene::Cellar); });
    // Disabling the handle stops a second pull from repeating the opening while the pause runs.
    handle->m_bDisabled = true;
    // The cellar's door object now shows state 2, whose door link leads to the prelobby.
    CProgress::SETFRAME(key::cellarDoor, 2);
}
