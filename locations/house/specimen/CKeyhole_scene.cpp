/*
 * Builds the keyhole look scene. Back leads to the door close-up, which is prebuilt. On init a
 * CKeyholeLook is made over the scene clip with the keyhole, background and four black border
 * children.
 */
#include "locations/house/specimen/CKeyhole_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/specimen/CKeyholeLook.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CKeyhole_scene, kit::Location)

using namespace house;

CKeyhole_scene::CKeyhole_scene() : Location(scene::Keyhole) {}

kit::SceneTable CKeyhole_scene::table() {
    return kit::SceneTable().back(scene::HallwayDoor).prebuild({scene::HallwayDoor});
}

void CKeyhole_scene::init() {
    kit::Location::init();
    // Without a scene clip no look is made and m_pLook stays empty.
    if (!m_pSceneClip) return;
    m_pLook = keep(corecode::create<CKeyholeLook>(m_pSceneClip, CKeyholeLook::Clips{child("keyhole"), child("bg"),
                                                                                    child("blackt"), child("blackl"),
                                                                                    child("blackr"), child("blackb")}));
}
