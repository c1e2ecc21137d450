/*
 * Runs the car window close-up. The table wires the door handle and a coat-hanger drop, and binds
 * the lock as a frame object under its progress key. A pull on the handle always animates and
 * sounds, but opens the car only when the lock's stored frame is 3: it then marks the moorside's
 * window and the boot's door as open and moves inside after a second.
 */
#include "locations/grounds/moorside/CCarWindow_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/moorside/CFS_carDoorHanger.h"
#include "locations/grounds/moorside/CarSounds.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CCarWindow_scene, kit::Location, {"onHandleClick", corecode::method(&CCarWindow_scene::onHandleClick)},
                 {"onHangerDroppedOnHandle", corecode::method(&CCarWindow_scene::onHangerDroppedOnHandle)})

using namespace grounds;

CCarWindow_scene::CCarWindow_scene() : Location(scene::CarWindow) {}

kit::SceneTable CCarWindow_scene::table() {
    // The car interior is reached from here only by the delayed gotoScene in onHandleClick, not by
    // a table link, so it is noted as a target here.
    kit::noteSceneTarget(scene::CarInt);
    return kit::SceneTable()
        .back(scene::Moorside)
        .anim("handle")
        .link("handle_link", [this] { onHandleClick(); })
        .drop(item::coatHanger, [this] { onHangerDroppedOnHandle(); })
        .frameObject(m_pDoorUnlock, key::carDoorHanger)
        .prebuild({scene::Moorside});
}

void CCarWindow_scene::destructor() {
    if (destroyed()) return;
    m_pPause = nullptr; // kept: the scene cancels it with the rest
    kit::Location::destructor();
}

void CCarWindow_scene::onHandleClick() {
    if (const auto handle = child("handle")) handle->gotoAndPlay(1);
    kit::play(moorside::sound("car_open"));
    // One way in: a second pull while the door opens asks for no second scene change.
    if (CProgress::GETFRAME(key::carDoorHanger) != 3 || m_pPause) return;
    // Frame 2 on both keys makes the moorside's window link and the boot's door link lead inside
    // from now on.
    CProgress::SETFRAME(key::sceneCarWindow, 2);
    CProgress::SETFRAME(key::carBootDoor, 2);
    // The pause is kept so that a further pull during the second finds m_pPause set and returns
    // early.
    m_pPause = after(1000, [] { kit::gotoScene(scene::CarInt); });
}

void CCarWindow_scene::onHangerDroppedOnHandle() {
    // A hanger dropped on the handle is handed to the lock, which takes it only while it is still
    // locked.
    if (m_pDoorUnlock) m_pDoorUnlock->onHangerDropped();
}
