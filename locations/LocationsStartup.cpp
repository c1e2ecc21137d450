#include "locations/LocationsStartup.h"

#include "engine/app/CClassDefs.h"
#include "framework/CSceneManager.h"
#include "locations/house/HouseNames.h"
#include "locations/house/attic/CChest_scene.h"
#include "locations/house/cellar/CCellarDoorLock_scene.h"
#include "locations/house/cellar/CCellarUnderDoor_scene.h"
#include "locations/house/cellar/CCellar_scene.h"
#include "locations/house/hallway/CBookPuzzle_scene.h"
#include "locations/house/hallway/CPuzzleBox_scene.h"
#include "locations/house/landing/CClock_scene.h"
#include "locations/house/lobby/CSafe_scene.h"

namespace locations {
namespace {

// One line per scene class; the names come from the area headers.
void registerScenes() {
    CSceneManager::registerSceneClass<CCellar_scene>(house::scene::Cellar);
    CSceneManager::registerSceneClass<CCellarUnderDoor_scene>(house::scene::CellarUnderDoor);
    CSceneManager::registerSceneClass<CCellarDoorLock_scene>(house::scene::CellarDoorLock);
    // The combination puzzles' close-ups.
    CSceneManager::registerSceneClass<CSafe_scene>(house::scene::Safe);
    CSceneManager::registerSceneClass<CPuzzleBox_scene>(house::scene::PuzzleBox);
    CSceneManager::registerSceneClass<CBookPuzzle_scene>(house::scene::BookPuzzle);
    CSceneManager::registerSceneClass<CClock_scene>(house::scene::Clock);
    CSceneManager::registerSceneClass<CChest_scene>(house::scene::Chest);
}

} // namespace

void installStartupSteps() { CClassDefs::addClassList(registerScenes); }

const std::vector<std::string>& registeredScenes() {
    static const std::vector<std::string> names{
        house::scene::Cellar,    house::scene::CellarUnderDoor, house::scene::CellarDoorLock, house::scene::Safe,
        house::scene::PuzzleBox, house::scene::BookPuzzle,      house::scene::Clock,          house::scene::Chest};
    return names;
}

const std::vector<std::string>& scenesStillToBuild() {
    static const std::vector<std::string> names{house::scene::Prelobby, house::scene::Lobby, house::scene::Hallway,
                                                house::scene::Landing2, house::scene::Attic};
    return names;
}

void resetState() {
    // The locations keep no process-wide state of their own yet; a location that adds a static
    // clears it here, in the same commit.
}

} // namespace locations
