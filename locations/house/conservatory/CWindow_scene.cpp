/*
 * Builds the window close-up around the broken glass frame object. On leaving, it retires hint 27
 * if the window picture is stored as cleared, before the base switch-out runs.
 */
#include "locations/house/conservatory/CWindow_scene.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/conservatory/CFS_brokenGlass.h"

CORECODE_METHODS(CWindow_scene, kit::Location)

using namespace house;

CWindow_scene::CWindow_scene() : Location(scene::Window) {}

kit::SceneTable CWindow_scene::table() {
    return kit::SceneTable()
        .back(scene::Conservatory)
        .frameObject(m_pWindow, key::brokenGlass)
        .prebuild({scene::Conservatory});
}

void CWindow_scene::SwitchFrom() {
    if (CProgress::GETFRAME(key::consWindow) == 2) kit::retireHint(27);
    Location::SwitchFrom();
}
