/*
 * Keeps the table of ways between scenes and turns a wanted scene into clicks. ways() builds the
 * table once and returns the same vector on every call. route() searches that table breadth first
 * from the scene it is given, skips any way whose key object is not showing the way's frame when
 * the search runs, and rebuilds the hops from a map of how each scene was first reached. goTo()
 * settles the harness, asks route() for hops from the current scene, then clicks each hop's
 * hotspot and checks the scene it ends in. When two open ways reach a scene in the same number of
 * clicks, the one found first wins, which depends on the order of the queue and of the table.
 */
#include "WalkRoutes.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace walkthrough {

namespace h = house::scene;
namespace g = grounds::scene;
namespace hk = house::key;
using house::key::cellarDoor;

// The vector is built on the first call and lives for the rest of the program, so the pointers
// that route() stores into it stay valid. Keyed entries come in sets on one object, so only the
// ways for that object's present frame are searched. With the cellar door at frame 1, the Cellar
// leads to its two door close-ups; at frame 2 it leads up to the prelobby instead.
const std::vector<Way>& ways() {
    // Each entry is from, via and to, plus a key and frame when given; an entry without a key is
    // open at any time. One hotspot can lead to different scenes by frame: the child's door on
    // Landing2 leads to ChildBedlock at frame 1 and ChildBedroom at frame 2. The two wallpaper
    // entries lead to the same scene at frame 2 or frame 3. No entry leads into TunnelExit, so
    // route() finds no way to it; a walk gets there by the tunnel's own click and leaves by the
    // ways out of TunnelExit.
    static const std::vector<Way> all{
        // The cellar and its close-ups.
        {h::Cellar, "scene/FS_cellarBarrel/barrel_link", h::Barrel},
        {h::Cellar, "scene/FS_sceneFusebox/fusebox_link", h::Fusebox},
        {h::Cellar, "scene/FS_cellarDoor/underDoor_link", h::CellarUnderDoor, cellarDoor, 1},
        {h::Cellar, "scene/FS_cellarDoor/doorLock_link", h::CellarDoorLock, cellarDoor, 1},
        {h::Cellar, "scene/FS_cellarDoor/door_link", h::Prelobby, cellarDoor, 2},
        {h::Barrel, kBack, h::Cellar},
        {h::Fusebox, kBack, h::Cellar},
        {h::CellarUnderDoor, kBack, h::Cellar},
        {h::CellarDoorLock, kBack, h::Cellar},
        // The way out under the cellar, once the barrel is off the hatch.
        {h::Cellar, "scene/FS_cellarBarrel/tunnel_link", h::Hatch, hk::cellarBarrel, 4},
        {h::Hatch, kBack, h::Cellar},
        {h::Hatch, "scene/tunnel_link", h::Tunnel},
        {h::Tunnel, kBack, h::Hatch},
        {h::TunnelExit, kBack, h::Tunnel},
        {h::TunnelExit, "scene/out_link", h::ChurchEnt},
        {h::ChurchEnt, kBack, h::TunnelExit},
        {h::ChurchEnt, "scene/out_link", h::Church},
        {h::Church, kBack, h::ChurchEnt},
        {h::Church, "scene/lectern_link", h::ChurchLectern},
        {h::Church, "scene/door_link", h::ChurchDoorLock},
        {h::ChurchLectern, kBack, h::Church},
        {h::ChurchDoorLock, kBack, h::Church},
        // The front of the house.
        {h::Prelobby, kBack, h::Cellar},
        {h::Prelobby, "scene/lobby_link", h::Lobby},
        {h::Prelobby, "scene/FS_prelobbyVase/vase_link", h::PrelobbyVase, house::key::prelobbyVase, 1},
        {h::PrelobbyVase, kBack, h::Prelobby},
        {h::Lobby, kBack, h::Prelobby},
        {h::Lobby, "scene/bookcaseHallway_link", h::Hallway},
        {h::Lobby, "scene/landing_link", h::Landing},
        {h::Lobby, "scene/FS_safeLink/safe_link", h::Safe},
        {h::Safe, kBack, h::Lobby},
        // Upstairs.
        {h::Landing, kBack, h::Lobby},
        {h::Landing, "scene/FS_landingDrawer/landingDrawer_link", h::Drawer},
        {h::Landing, "scene/FS_landingAccess/FS_bathroomDoor/bathroom_link", h::Bathroom, house::key::landingAccess, 2},
        {h::Landing, "scene/FS_landingAccess/landing2_link", h::Landing2, house::key::landingAccess, 2},
        {h::Drawer, kBack, h::Landing},
        {h::Landing2, kBack, h::Landing},
        {h::Bathroom, kBack, h::Landing},
        {h::Bathroom, "scene/cabinet_link", h::Cabinet},
        {h::Bathroom, "scene/FS_bathroomSink/sink_link", h::Sink},
        {h::Cabinet, kBack, h::Bathroom},
        // The upper landing and its rooms.
        {h::Landing2, "scene/FS_bedroomDoor/bedroom_link", h::MainBedroom},
        {h::Landing2, "scene/FS_sceneClockPuzzle/clock_link", h::Clock},
        {h::Landing2, "scene/FS_childBedDoor/door_link", h::ChildBedlock, hk::childBedDoor, 1},
        {h::Landing2, "scene/FS_childBedDoor/door_link", h::ChildBedroom, hk::childBedDoor, 2},
        {h::Clock, kBack, h::Landing2},
        {h::ChildBedlock, kBack, h::Landing2},
        {h::MainBedroom, kBack, h::Landing2},
        {h::MainBedroom, "scene/FS_wardrobe/wardrobe_link", h::Wardrobe},
        {h::MainBedroom, "scene/underbed_link", h::Underbed},
        {h::MainBedroom, "scene/phone_link", h::Phone},
        {h::Wardrobe, kBack, h::MainBedroom},
        {h::Underbed, kBack, h::MainBedroom},
        {h::Phone, kBack, h::MainBedroom},
        {h::ChildBedroom, kBack, h::Landing2},
        {h::ChildBedroom, "scene/FS_sceneJackBox/jack_link", h::JackInBox},
        {h::ChildBedroom, "scene/blocktoy_link", h::BlockToy},
        {h::JackInBox, kBack, h::ChildBedroom},
        {h::BlockToy, kBack, h::ChildBedroom},
        {h::Landing2, "scene/FS_atticAccess/attic_link", h::Attic, "FS_atticAccess", 2},
        {h::Attic, kBack, h::Landing2},
        {h::Attic, "scene/FS_chestLid/chest_link", h::Chest},
        {h::Attic, "scene/FS_scenePainting/painting_link", h::AtticPainting},
        {h::Chest, kBack, h::Attic},
        {h::AtticPainting, kBack, h::Attic},
        {h::Sink, kBack, h::Bathroom},
        {h::Bathroom, "scene/FS_bathroomFloor/floor_link", h::BathFloor, hk::bathroomFloor, 1},
        {h::Bathroom, "scene/FS_bathroomFloor/floor_link", h::Study, hk::bathroomFloor, 2},
        {h::BathFloor, kBack, h::Bathroom},
        // The study, reached from the bathroom floor and opened to the lobby.
        {h::Lobby, "scene/FS_studyDoor/studyDoor_link", h::Study, hk::studyDoor, 2},
        {h::Study, kBack, h::Lobby},
        {h::Study, "scene/bureau_link", h::StudyBureau},
        {h::Study, "scene/tree_link", h::StudyTree},
        {h::StudyBureau, kBack, h::Study},
        {h::StudyTree, kBack, h::Study},
        // The hallway and the specimen room.
        {h::Hallway, kBack, h::Lobby},
        {h::Hallway, "scene/FS_fallingBooks/bookcaseZoom_link", h::Bookcase},
        {h::Hallway, "scene/FS_bookcaseLink/puzzle_link", h::BookPuzzle},
        {h::Hallway, "scene/FS_hallwayFloor/floor_link", h::PuzzleBox},
        {h::Hallway, "scene/FS_hallwayDoor/hallwayDoor_link", h::HallwayDoor, house::key::hallwayDoor, 1},
        {h::Hallway, "scene/FS_hallwayDoor/specimenRoom_link", h::Specimen, house::key::hallwayDoor, 2},
        {h::Hallway, "scene/conservatory_link", h::Conservatory},
        {h::Bookcase, kBack, h::Hallway},
        {h::BookPuzzle, kBack, h::Hallway},
        {h::PuzzleBox, kBack, h::Hallway},
        {h::HallwayDoor, kBack, h::Hallway},
        {h::Specimen, kBack, h::Hallway},
        {h::Specimen, "scene/FS_specimenTiger/tiger_link", h::Tiger},
        {h::Specimen, "scene/FS_hosePipe/pipe_link", h::Hosepipe},
        {h::Specimen, "scene/FS_caseLink/case_link", h::Case},
        {h::Tiger, kBack, h::Specimen},
        {h::Hosepipe, kBack, h::Specimen},
        {h::Case, kBack, h::Specimen},
        {h::Specimen, "scene/FS_wallpaper/wallpaper_link", h::Wallpaper, hk::wallpaper, 2},
        {h::Specimen, "scene/FS_wallpaper/wallpaper_link", h::Wallpaper, hk::wallpaper, 3},
        {h::Wallpaper, kBack, h::Specimen},
        // The conservatory and the kitchen.
        {h::Conservatory, kBack, h::Hallway},
        {h::Conservatory, "scene/kitchen_link", h::Kitchen},
        {h::Conservatory, "scene/FS_sofa/sofa_link", h::Sofa},
        {h::Conservatory, "scene/FS_consWindow/window_link", h::Window},
        {h::Sofa, kBack, h::Conservatory},
        {h::Window, kBack, h::Conservatory},
        {h::Kitchen, kBack, h::Conservatory},
        {h::Kitchen, "scene/FS_kitchenSink/sink_link", h::KitchenSink},
        {h::Kitchen, "scene/FS_kitchenCupboard/cupboard_link", h::KitchenDrawer},
        {h::Kitchen, "scene/map_link", h::KitchenMap},
        {h::Kitchen, "scene/FS_kitchenDoor/kitchenDoor_link", h::KitchenDoor, house::key::kitchenDoor, 1},
        {h::Kitchen, "scene/FS_kitchenDoor/toGarden_link", g::Garden, house::key::kitchenDoor, 2},
        {h::KitchenSink, kBack, h::Kitchen},
        {h::KitchenDrawer, kBack, h::Kitchen},
        {h::KitchenMap, kBack, h::Kitchen},
        {h::KitchenDoor, kBack, h::Kitchen},
        // The garden, the greenhouse and the yard.
        {g::Garden, kBack, h::Kitchen},
        {g::Garden, "scene/FS_moonDialLink/dial_link", g::MoonDial},
        {g::Garden, "scene/drain_link", g::GardenDrain},
        {g::Garden, "scene/yard_link", g::Yard},
        {g::Garden, "scene/FS_gardenGate/toGate_link", g::GardenDoor, house::key::gardenGate, 1},
        {g::Garden, "scene/FS_gardenGate/toGreenhouse_link", g::Greenhouse, house::key::gardenGate, 2},
        {g::MoonDial, kBack, g::Garden},
        {g::GardenDrain, kBack, g::Garden},
        {g::GardenDoor, kBack, g::Garden},
        {g::Greenhouse, kBack, g::Garden},
        {g::Greenhouse, "scene/FS_greenhouseDoor/greenhouse_link", g::GreenHouseDoor, grounds::key::greenhouseDoor, 1},
        {g::Greenhouse, "scene/FS_greenhouseDoor/greenhouse_link", g::GreenInt, grounds::key::greenhouseDoor, 2},
        {g::GreenHouseDoor, kBack, g::Greenhouse},
        {g::GreenInt, kBack, g::Greenhouse},
        {g::GreenInt, "scene/FS_plantPot/pot_link", g::PlantPot},
        {g::Greenhouse, "scene/beehive_link", g::Beehives},
        {g::Beehives, kBack, g::Greenhouse},
        {g::Beehives, "scene/FS_sceneFirePit/fire_link", g::CampFire},
        {g::Beehives, "scene/treehouse_link", g::Treehouse, grounds::key::firePit, 5},
        {g::CampFire, kBack, g::Beehives},
        {g::Treehouse, kBack, g::Beehives},
        {g::Treehouse, "scene/scope_link", g::ScopeLook},
        {g::Treehouse, "scene/FS_sceneScopeLense/lens_link", g::ScopeLens},
        {g::ScopeLook, kBack, g::Treehouse},
        {g::ScopeLens, kBack, g::Treehouse},
        {g::PlantPot, kBack, g::GreenInt},
        {g::Yard, kBack, g::Garden},
        {g::Yard, "scene/FS_yardTap/tap_link", g::YardTap},
        {g::Yard, "scene/FS_shedDoor/lock_link", g::ShedLock, grounds::key::shedDoor, 1},
        {g::Yard, "scene/FS_shedDoor/shed_link", g::ToolShed, grounds::key::shedDoor, 2},
        {g::Yard, "scene/FS_yardGate/gate_link", g::YardGate, "FS_yardGate", 1},
        {g::Yard, "scene/FS_yardGate/gate_link", g::Woodland, "FS_yardGate", 2},
        {g::YardGate, kBack, g::Yard},
        {g::YardTap, kBack, g::Yard},
        {g::ShedLock, kBack, g::Yard},
        {g::ToolShed, kBack, g::Yard},
        {g::ToolShed, "scene/sawDust_link", g::ShedSawDust},
        {g::ToolShed, "scene/FS_lockBox/lockBox_link", g::ShedLockBox},
        {g::ToolShed, "scene/FS_sceneVice/vice_link", g::Vice},
        {g::ShedSawDust, kBack, g::ToolShed},
        {g::ShedLockBox, kBack, g::ToolShed},
        {g::Vice, kBack, g::ToolShed},
        // The woodland beyond the yard gate, and the car on the moorside.
        {g::Woodland, kBack, g::Yard},
        {g::Woodland, "scene/moorside_link", g::Moorside},
        {g::Moorside, kBack, g::Woodland},
        {g::Moorside, "scene/FS_sceneCarWindow/window_link", g::CarWindow, "FS_sceneCarWindow", 1},
        {g::Moorside, "scene/FS_sceneCarWindow/window_link", g::CarInt, "FS_sceneCarWindow", 2},
        {g::Moorside, "scene/FS_sceneCarBoot/boot_link", g::CarBoot},
        {g::CarWindow, kBack, g::Moorside},
        {g::CarInt, kBack, g::Moorside},
        {g::CarBoot, kBack, g::Moorside},
        // The forest and its shack.
        {g::Woodland, "scene/forest_link", g::Forest},
        {g::Forest, kBack, g::Woodland},
        {g::Forest, "scene/FS_sceneShackDoor/door_link", g::ShackDoor, grounds::key::sceneShackDoor, 1},
        {g::Forest, "scene/FS_sceneShackDoor/door_link", g::Shack, grounds::key::sceneShackDoor, 2},
        {g::ShackDoor, kBack, g::Forest},
        {g::Shack, kBack, g::Forest},
        {g::Shack, "scene/FS_shackSpigot/spigot_link", g::ShackBarrel},
        {g::ShackBarrel, kBack, g::Shack},
    };
    return all;
}

// Returns the hops in walking order. When from equals scene, the search loop never runs and the
// back walk starts at the start's null, so the result is an empty vector, not nullopt.
std::optional<std::vector<Way>> route(const std::string& from, const std::string& scene) {
    // Breadth first over the ways open now, so the walk takes the fewest clicks.
    std::map<std::string, const Way*> cameBy{{from, nullptr}};
    std::deque<std::string> queue{from};
    // The search stops as soon as the target is in the map, so scenes still queued are never
    // expanded.
    while (!queue.empty() && !cameBy.count(scene)) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const Way& way : ways()) {
            // A scene already in the map was reached in as few clicks or fewer, so a later way
            // into it is ignored. This also keeps a back button from re-entering the start.
            if (at != way.from || cameBy.count(way.to)) continue;
            // The key's frame is read when the route is made, so a way that opens during the walk
            // is not used until the next call. For example, with cellarDoor at frame 1 the Cellar
            // reaches CellarUnderDoor and CellarDoorLock but not Prelobby, which needs frame 2.
            if (way.whileKey && CProgress::GETFRAME(way.whileKey) != way.whileFrame) continue;
            // The pointer is into the static table, so it outlives this call.
            cameBy[way.to] = &way;
            queue.push_back(way.to);
        }
    }
    if (!cameBy.count(scene)) return std::nullopt;
    std::vector<Way> hops;
    // Walks back from the target through each way's from until the start's null, putting each way
    // in front. For Cellar to Safe with the cellar door at frame 2, it meets Lobby→Safe, then
    // Prelobby→Lobby, then Cellar→Prelobby, and returns them as Cellar→Prelobby, Prelobby→Lobby,
    // Lobby→Safe.
    for (const Way* way = cameBy[scene]; way; way = cameBy[way->from]) hops.insert(hops.begin(), *way);
    return hops;
}

// The assertions here return only from goTo, so a caller must check HasFatalFailure before it goes
// on, as playStep does.
void goTo(testsupport::GameHarness& game, const std::string& scene) {
    // Settling first makes the route start from the scene the player is in, not from one still
    // changing.
    game.settleSceneChange();
    const auto hops = route(game.currentScene(), scene);
    ASSERT_TRUE(hops.has_value()) << "no open way from " << game.currentScene() << " to " << scene;
    for (const Way& way : *hops) {
        // Names this hop in any failure raised during this pass of the loop.
        SCOPED_TRACE(std::string(way.from) + " -> " + way.to + " by " + way.via);
        game.click(way.via);
        game.settleSceneChange();
        // A door that opens on the first click and leads through on the second.
        if (game.currentScene() == way.from) {
            // Ten frames let the first click's change play out before the second click.
            game.runFrames(10);
            game.click(way.via);
            game.settleSceneChange();
        }
        // Only one retry is made. A way that needs more clicks, or a click that opens a different
        // scene, stops the walk here.
        ASSERT_EQ(game.currentScene(), way.to);
    }
}

} // namespace walkthrough
