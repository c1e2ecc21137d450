/*
 * The safe close-up location: it goes back to the lobby, binds the painting frame object to its
 * progress key, prebuilds the lobby, and labels scene switches with its name and the millisecond
 * timer.
 */
#include "locations/house/lobby/CSafe_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/lobby/CFS_safePainting.h"
#include "platform/flash/utils/Timer.h"

CORECODE_METHODS(CSafe_scene, kit::Location)

using namespace house;

CSafe_scene::CSafe_scene() : Location(scene::Safe) {}

kit::SceneTable CSafe_scene::table() {
    return kit::SceneTable().back(scene::Lobby).frameObject(safePainting, key::safePainting).prebuild({scene::Lobby});
}

std::string CSafe_scene::switchToText() const { return m_szName + " " + std::to_string(flash::utils::getTimer()); }
