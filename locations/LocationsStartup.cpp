/*
 * Registers every scene class with the scene manager under its area's name constant, and lists
 * those same names. One constant table pairs each name with an instantiation of add<T> that calls
 * CSceneManager::registerSceneClass for the matching class. registerScenes walks the table in
 * order. installStartupSteps hands registerScenes to CClassDefs as a class-list step.
 * registeredScenes builds its name list from the same table, so the names it lists are exactly the
 * ones registerScenes passes. resetState is the place for clearing process-wide location state,
 * and its body is empty.
 */
#include "locations/LocationsStartup.h"

#include "engine/app/CClassDefs.h"
#include "framework/CSceneManager.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/beehives/CBeehives_scene.h"
#include "locations/grounds/beehives/CCampFire_scene.h"
#include "locations/grounds/forest/CForest_scene.h"
#include "locations/grounds/forest/CShackBarrel_scene.h"
#include "locations/grounds/forest/CShackDoor_scene.h"
#include "locations/grounds/forest/CShack_scene.h"
#include "locations/grounds/garden/CGardenDoor_scene.h"
#include "locations/grounds/garden/CGardenDrain_scene.h"
#include "locations/grounds/garden/CGarden_scene.h"
#include "locations/grounds/garden/CMoonDial_scene.h"
#include "locations/grounds/greenhouse/CGreenHouseDoor_scene.h"
#include "locations/grounds/greenhouse/CGreenInt_scene.h"
#include "locations/grounds/greenhouse/CGreenhouse_scene.h"
#include "locations/grounds/greenhouse/CPlantPot_scene.h"
#include "locations/grounds/moorside/CCarBoot_scene.h"
#include "locations/grounds/moorside/CCarInt_scene.h"
#include "locations/grounds/moorside/CCarWindow_scene.h"
#include "locations/grounds/moorside/CMoorside_scene.h"
#include "locations/grounds/shedlock/CShedLockBox_scene.h"
#include "locations/grounds/shedlock/CShedLock_scene.h"
#include "locations/grounds/toolshed/CShedSawDust_scene.h"
#include "locations/grounds/toolshed/CToolShed_scene.h"
#include "locations/grounds/toolshed/CVice_scene.h"
#include "locations/grounds/treehouse/CScopeLens_scene.h"
#include "locations/grounds/treehouse/CScopeLook_scene.h"
#include "locations/grounds/treehouse/CTreehouse_scene.h"
#include "locations/grounds/woodland/CWell_scene.h"
#include "locations/grounds/woodland/CWoodland_scene.h"
#include "locations/grounds/yard/CYardGate_scene.h"
#include "locations/grounds/yard/CYardTap_scene.h"
#include "locations/grounds/yard/CYard_scene.h"
#include "locations/house/HouseNames.h"
#include "locations/house/attic/CAtticPainting_scene.h"
#include "locations/house/attic/CAttic_scene.h"
#include "locations/house/attic/CChest_scene.h"
#include "locations/house/bathroom/CBathFloor_scene.h"
#include "locations/house/bathroom/CBathroom_scene.h"
#include "locations/house/bathroom/CCabinet_scene.h"
#include "locations/house/bathroom/CSink_scene.h"
#include "locations/house/bedroom/CMainBedroom_scene.h"
#include "locations/house/bedroom/CPhone_scene.h"
#include "locations/house/bedroom/CUnderbed_scene.h"
#include "locations/house/bedroom/CWardrobe_scene.h"
#include "locations/house/cellar/CBarrel_scene.h"
#include "locations/house/cellar/CCellarDoorLock_scene.h"
#include "locations/house/cellar/CCellarUnderDoor_scene.h"
#include "locations/house/cellar/CCellar_scene.h"
#include "locations/house/cellar/CHatch_scene.h"
#include "locations/house/childroom/CBlockToy_scene.h"
#include "locations/house/childroom/CChildBedlock_scene.h"
#include "locations/house/childroom/CChildBedroom_scene.h"
#include "locations/house/childroom/CJackInBox_scene.h"
#include "locations/house/church/CChurchDoorLock_scene.h"
#include "locations/house/church/CChurchEnt_scene.h"
#include "locations/house/church/CChurchLectern_scene.h"
#include "locations/house/church/CChurch_scene.h"
#include "locations/house/conservatory/CConservatory_scene.h"
#include "locations/house/conservatory/CSofa_scene.h"
#include "locations/house/conservatory/CWindow_scene.h"
#include "locations/house/fusebox/CFusebox_scene.h"
#include "locations/house/hallway/CBookPuzzle_scene.h"
#include "locations/house/hallway/CBookcase_scene.h"
#include "locations/house/hallway/CHallway_scene.h"
#include "locations/house/hallway/CPuzzleBox_scene.h"
#include "locations/house/kitchen/CKitchenDoor_scene.h"
#include "locations/house/kitchen/CKitchenDrawer_scene.h"
#include "locations/house/kitchen/CKitchenMap_scene.h"
#include "locations/house/kitchen/CKitchenSink_scene.h"
#include "locations/house/kitchen/CKitchen_scene.h"
#include "locations/house/landing/CClock_scene.h"
#include "locations/house/landing/CDrawer_scene.h"
#include "locations/house/landing/CLanding2_scene.h"
#include "locations/house/landing/CLanding_scene.h"
#include "locations/house/lobby/CLobby_scene.h"
#include "locations/house/lobby/CSafe_scene.h"
#include "locations/house/prelobby/CPrelobbyVase_scene.h"
#include "locations/house/prelobby/CPrelobby_scene.h"
#include "locations/house/specimen/CCase_scene.h"
#include "locations/house/specimen/CHallwayDoor_scene.h"
#include "locations/house/specimen/CHosepipe_scene.h"
#include "locations/house/specimen/CKeyhole_scene.h"
#include "locations/house/specimen/CSpecimen_scene.h"
#include "locations/house/specimen/CTiger_scene.h"
#include "locations/house/specimen/CWallpaper_scene.h"
#include "locations/house/study/CStudyBureau_scene.h"
#include "locations/house/study/CStudyTree_scene.h"
#include "locations/house/study/CStudy_scene.h"
#include "locations/house/tunnel/CTunnelExit_scene.h"
#include "locations/house/tunnel/CTunnel_scene.h"

namespace locations {
namespace {

// One row per scene class; the names come from the area headers.
struct SceneClass {
    // Points at a name constant from the area headers. The row holds the pointer, which becomes a
    // std::string only when the row is registered or listed.
    const char* name;
    // A plain function pointer, so the row, and with it the whole table, can be constexpr. Each
    // row holds a different instantiation of add<T>.
    void (*add)(const std::string& name);
};

// Taking add<CCellar_scene>, for example, gives an ordinary function of one string argument with
// the class fixed as the template argument. This is how a table of non-template pointers carries
// one class per row.
template <class T>
void add(const std::string& name) {
    // The wrapper adds nothing but the fixed class. What registration does with the name and the
    // class is up to CSceneManager.
    CSceneManager::registerSceneClass<T>(name);
}

// Table order is both the registration order and the order of registeredScenes(). House and
// grounds rows are mixed, grouped by the comments. Nothing here checks for repeated names: a name
// written twice is passed to registerSceneClass twice and listed twice. Adding a scene class in
// this file takes one row here and the include of its header.
constexpr SceneClass kSceneClasses[] = {
    {house::scene::Cellar, add<CCellar_scene>},
    {house::scene::CellarUnderDoor, add<CCellarUnderDoor_scene>},
    {house::scene::CellarDoorLock, add<CCellarDoorLock_scene>},
    {house::scene::Prelobby, add<CPrelobby_scene>},
    {house::scene::PrelobbyVase, add<CPrelobbyVase_scene>},
    {house::scene::Lobby, add<CLobby_scene>},
    {house::scene::Hallway, add<CHallway_scene>},
    {house::scene::Bookcase, add<CBookcase_scene>},
    {house::scene::Study, add<CStudy_scene>},
    {house::scene::StudyTree, add<CStudyTree_scene>},
    {house::scene::StudyBureau, add<CStudyBureau_scene>},
    {house::scene::HallwayDoor, add<CHallwayDoor_scene>},
    {house::scene::Keyhole, add<CKeyhole_scene>},
    // The specimen room and its close-ups.
    {house::scene::Specimen, add<CSpecimen_scene>},
    {house::scene::Tiger, add<CTiger_scene>},
    {house::scene::Wallpaper, add<CWallpaper_scene>},
    {house::scene::Hosepipe, add<CHosepipe_scene>},
    {house::scene::Case, add<CCase_scene>},
    // The combination puzzles' close-ups.
    {house::scene::Safe, add<CSafe_scene>},
    {house::scene::PuzzleBox, add<CPuzzleBox_scene>},
    {house::scene::BookPuzzle, add<CBookPuzzle_scene>},
    {house::scene::Clock, add<CClock_scene>},
    {house::scene::Chest, add<CChest_scene>},
    // The fuse box, the barrel, and the way down to the church.
    {house::scene::Fusebox, add<CFusebox_scene>},
    {house::scene::Barrel, add<CBarrel_scene>},
    {house::scene::Hatch, add<CHatch_scene>},
    {house::scene::Tunnel, add<CTunnel_scene>},
    {house::scene::TunnelExit, add<CTunnelExit_scene>},
    // The church and the end of the game.
    {house::scene::ChurchEnt, add<CChurchEnt_scene>},
    {house::scene::Church, add<CChurch_scene>},
    {house::scene::ChurchLectern, add<CChurchLectern_scene>},
    {house::scene::ChurchDoorLock, add<CChurchDoorLock_scene>},
    // The landings, the landing drawer, and the bathroom with its close-ups.
    {house::scene::Landing, add<CLanding_scene>},
    {house::scene::Landing2, add<CLanding2_scene>},
    {house::scene::Drawer, add<CDrawer_scene>},
    {house::scene::Bathroom, add<CBathroom_scene>},
    {house::scene::Cabinet, add<CCabinet_scene>},
    {house::scene::Sink, add<CSink_scene>},
    {house::scene::BathFloor, add<CBathFloor_scene>},
    // The main bedroom, its wardrobe, under its bed, and the telephone.
    {house::scene::MainBedroom, add<CMainBedroom_scene>},
    {house::scene::Wardrobe, add<CWardrobe_scene>},
    {house::scene::Underbed, add<CUnderbed_scene>},
    {house::scene::Phone, add<CPhone_scene>},
    // The child's bedroom, its door lock and its toys; the attic and its painting.
    {house::scene::ChildBedlock, add<CChildBedlock_scene>},
    {house::scene::ChildBedroom, add<CChildBedroom_scene>},
    {house::scene::JackInBox, add<CJackInBox_scene>},
    {house::scene::BlockToy, add<CBlockToy_scene>},
    {house::scene::Attic, add<CAttic_scene>},
    {house::scene::AtticPainting, add<CAtticPainting_scene>},
    // The shed lock and the tool shed's lock box.
    {grounds::scene::ShedLock, add<CShedLock_scene>},
    {grounds::scene::ShedLockBox, add<CShedLockBox_scene>},
    // The yard and the tool shed.
    {grounds::scene::Yard, add<CYard_scene>},
    {grounds::scene::YardTap, add<CYardTap_scene>},
    {grounds::scene::YardGate, add<CYardGate_scene>},
    {grounds::scene::ToolShed, add<CToolShed_scene>},
    {grounds::scene::ShedSawDust, add<CShedSawDust_scene>},
    {grounds::scene::Vice, add<CVice_scene>},
    // The kitchen, its close-ups and its back door.
    {house::scene::Kitchen, add<CKitchen_scene>},
    {house::scene::KitchenMap, add<CKitchenMap_scene>},
    {house::scene::KitchenSink, add<CKitchenSink_scene>},
    {house::scene::KitchenDrawer, add<CKitchenDrawer_scene>},
    {house::scene::KitchenDoor, add<CKitchenDoor_scene>},
    // The conservatory, its sofa and its broken window.
    {house::scene::Conservatory, add<CConservatory_scene>},
    {house::scene::Sofa, add<CSofa_scene>},
    {house::scene::Window, add<CWindow_scene>},
    // The garden, the grounds' hub, and the greenhouse behind its gate.
    {grounds::scene::Garden, add<CGarden_scene>},
    {grounds::scene::MoonDial, add<CMoonDial_scene>},
    {grounds::scene::GardenDrain, add<CGardenDrain_scene>},
    {grounds::scene::GardenDoor, add<CGardenDoor_scene>},
    {grounds::scene::Greenhouse, add<CGreenhouse_scene>},
    {grounds::scene::GreenHouseDoor, add<CGreenHouseDoor_scene>},
    {grounds::scene::GreenInt, add<CGreenInt_scene>},
    {grounds::scene::PlantPot, add<CPlantPot_scene>},
    // The beehives and their camp fire, and the treehouse with its telescope.
    {grounds::scene::Beehives, add<CBeehives_scene>},
    {grounds::scene::CampFire, add<CCampFire_scene>},
    {grounds::scene::Treehouse, add<CTreehouse_scene>},
    {grounds::scene::ScopeLens, add<CScopeLens_scene>},
    {grounds::scene::ScopeLook, add<CScopeLook_scene>},
    // Beyond the yard gate: the woodland and its well, the forest shack, and the car on the moor.
    {grounds::scene::Woodland, add<CWoodland_scene>},
    {grounds::scene::Well, add<CWell_scene>},
    {grounds::scene::Forest, add<CForest_scene>},
    {grounds::scene::ShackDoor, add<CShackDoor_scene>},
    {grounds::scene::Shack, add<CShack_scene>},
    {grounds::scene::ShackBarrel, add<CShackBarrel_scene>},
    {grounds::scene::Moorside, add<CMoorside_scene>},
    {grounds::scene::CarWindow, add<CCarWindow_scene>},
    {grounds::scene::CarInt, add<CCarInt_scene>},
    {grounds::scene::CarBoot, add<CCarBoot_scene>},
};

// Takes no arguments, so its address can be handed to CClassDefs::addClassList, which decides when
// it runs. It registers the rows one at a time in table order.
void registerScenes() {
    // Each call turns the row's const char* into the std::string that add<T> takes.
    for (const SceneClass& scene : kSceneClasses) scene.add(scene.name);
}

} // namespace

// Only queues registerScenes: no scene is registered until CClassDefs runs its class lists.
// registeredScenes still answers before that, since it reads the table and not the manager.
void installStartupSteps() { CClassDefs::addClassList(registerScenes); }

const std::vector<std::string>& registeredScenes() {
    // A function-local static, built once on the first call from the same table and then returned
    // by reference to every later caller. It lives for the rest of the program.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        // Example: the first row makes list start with the string of house::scene::Cellar. The
        // list ends with one entry per row, in table order, so its size equals the number of rows.
        for (const SceneClass& scene : kSceneClasses) list.emplace_back(scene.name);
        return list;
    }();
    return names;
}

void resetState() {
    // The locations keep no process-wide state of their own yet; a location that adds a static
    // clears it here, in the same commit.
}

} // namespace locations
