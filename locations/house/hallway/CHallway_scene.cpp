/*
 * Builds the hallway's scene table: a back link to the lobby, four pictures bound to progress keys
 * whose clicks lead to close-ups or rooms, a link to the conservatory, and dust and light effects.
 */
#include "locations/house/hallway/CHallway_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CFS_fallingBooks.h"

CORECODE_METHODS(CHallway_scene, kit::Location)

using namespace house;

CHallway_scene::CHallway_scene() : Location(scene::Hallway) {}

kit::SceneTable CHallway_scene::table() {
    return kit::SceneTable()
        .back(scene::Lobby)
        // The book puzzle's shelf: 1 book missing, 2 book in, 3 drawer open.
        .frameObject(key::bookcaseLink, {},
                     kit::State().link("puzzle_link", kit::goTo(scene::BookPuzzle, "puzzle clicked")))
        // The specimen room door: the close-up while locked, the room once open.
        .frameObject(key::hallwayDoor,
                     {kit::state(1).link("hallwayDoor_link", kit::goTo(scene::HallwayDoor, "hallway door clicked")),
                      kit::state(2).link("specimenRoom_link", kit::goTo(scene::Specimen, "Specimen door clicked"))})
        // The rug and floorboard: 1 rug, 2 rug moved, 3 board up, 4 box out.
        .frameObject(key::hallwayFloor, {}, kit::State().link("floor_link", kit::goTo(scene::PuzzleBox)))
        .frameObject(m_pPokeBooks, key::fallingBooks)
        .link("conservatory_link", kit::goTo(scene::Conservatory, "conservatory clicked"))
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 11,
                      .alpha = 0.4,
                      .exponent = 8,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 6,
                      .turbulenceSpeed = 0.005,
                      .gravity = 0.2,
                      .map = "Cdust_map_hallway"},
            kit::Light{.x = 559.6,
                       .y = 136.5,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 11,
                       .flicker = false,
                       .alpha = 0.7,
                       .width = 382.75,
                       .height = 340.9},
        });
}
