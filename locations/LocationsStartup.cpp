#include "locations/LocationsStartup.h"

#include "engine/app/CClassDefs.h"
#include "framework/CSceneManager.h"
#include "locations/house/HouseNames.h"
#include "locations/house/attic/CChest_scene.h"
#include "locations/house/cellar/CCellarDoorLock_scene.h"
#include "locations/house/cellar/CCellarUnderDoor_scene.h"
#include "locations/house/cellar/CCellar_scene.h"
#include "locations/house/hallway/CBookPuzzle_scene.h"
#include "locations/house/hallway/CBookcase_scene.h"
#include "locations/house/hallway/CHallway_scene.h"
#include "locations/house/hallway/CPuzzleBox_scene.h"
#include "locations/house/landing/CClock_scene.h"
#include "locations/house/lobby/CLobby_scene.h"
#include "locations/house/lobby/CSafe_scene.h"
#include "locations/house/prelobby/CPrelobbyVase_scene.h"
#include "locations/house/prelobby/CPrelobby_scene.h"
#include "locations/house/specimen/CHallwayDoor_scene.h"
#include "locations/house/specimen/CKeyhole_scene.h"
#include "locations/house/study/CStudyBureau_scene.h"
#include "locations/house/study/CStudyTree_scene.h"
#include "locations/house/study/CStudy_scene.h"

namespace locations {
namespace {

// One line per scene class; the names come from the area headers.
void registerScenes() {
    CSceneManager::registerSceneClass<CCellar_scene>(house::scene::Cellar);
    CSceneManager::registerSceneClass<CCellarUnderDoor_scene>(house::scene::CellarUnderDoor);
    CSceneManager::registerSceneClass<CCellarDoorLock_scene>(house::scene::CellarDoorLock);
    CSceneManager::registerSceneClass<CPrelobby_scene>(house::scene::Prelobby);
    CSceneManager::registerSceneClass<CPrelobbyVase_scene>(house::scene::PrelobbyVase);
    CSceneManager::registerSceneClass<CLobby_scene>(house::scene::Lobby);
    CSceneManager::registerSceneClass<CHallway_scene>(house::scene::Hallway);
    CSceneManager::registerSceneClass<CBookcase_scene>(house::scene::Bookcase);
    CSceneManager::registerSceneClass<CStudy_scene>(house::scene::Study);
    CSceneManager::registerSceneClass<CStudyTree_scene>(house::scene::StudyTree);
    CSceneManager::registerSceneClass<CStudyBureau_scene>(house::scene::StudyBureau);
    CSceneManager::registerSceneClass<CHallwayDoor_scene>(house::scene::HallwayDoor);
    CSceneManager::registerSceneClass<CKeyhole_scene>(house::scene::Keyhole);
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
    static const std::vector<std::string> names{house::scene::Cellar,         house::scene::CellarUnderDoor,
                                                house::scene::CellarDoorLock, house::scene::Prelobby,
                                                house::scene::PrelobbyVase,   house::scene::Lobby,
                                                house::scene::Hallway,        house::scene::Bookcase,
                                                house::scene::Study,          house::scene::StudyTree,
                                                house::scene::StudyBureau,    house::scene::HallwayDoor,
                                                house::scene::Keyhole,        house::scene::Safe,
                                                house::scene::PuzzleBox,      house::scene::BookPuzzle,
                                                house::scene::Clock,          house::scene::Chest};
    return names;
}

const std::vector<std::string>& scenesStillToBuild() {
    static const std::vector<std::string> names{house::scene::Landing, house::scene::Specimen,
                                                house::scene::Conservatory, house::scene::Landing2,
                                                house::scene::Attic};
    return names;
}

void resetState() {
    // The locations keep no process-wide state of their own yet; a location that adds a static
    // clears it here, in the same commit.
}

} // namespace locations
