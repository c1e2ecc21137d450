#include "locations/grounds/forest/CShackDoor_scene.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/forest/CFS_shackDoorKey.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CShackDoor_scene, kit::Location, {"onHandleClick", corecode::method(&CShackDoor_scene::onHandleClick)})

using namespace grounds;

namespace {
const kit::Sound kPullRing{"door_pull_ring", "SFX/shared/door_pull_ring.ogg"};
}

CShackDoor_scene::CShackDoor_scene() : Location(scene::ShackDoor) {}

kit::SceneTable CShackDoor_scene::table() {
    kit::noteSceneTarget(scene::Forest);
    return kit::SceneTable()
        .back(scene::Forest)
        .link("handle_link", [this] { onHandleClick(); })
        .anim("handle")
        .frameObject(m_pKeyhole, key::shackDoorKey)
        .prebuild({scene::Woodland});
}

void CShackDoor_scene::destructor() {
    if (destroyed()) return;
    m_pPause = nullptr; // kept: the scene cancels it with the rest
    kit::Location::destructor();
}

void CShackDoor_scene::onHandleClick() {
    // One way out: a second pull while the door opens rattles the ring again but asks for no
    // second scene change.
    if (CProgress::GETFRAME(key::shackDoorKey) == 3 && !m_pPause) {
        m_pPause = after(1000, [] { kit::gotoScene(scene::Forest); });
        CProgress::SETFRAME(key::sceneShackDoor, 2);
    }
    if (const auto handle = child("handle")) handle->gotoAndPlay(1);
    kit::play(kPullRing);
}
