/*
 * Book puzzle close-up. The table links back to the hallway and binds the drawer to its progress
 * key; init builds the puzzle on the "puzzle" child, when there is one, and stores it through
 * keep.
 */
#include "locations/house/hallway/CBookPuzzle_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CBookPuzzle.h"
#include "locations/house/hallway/CFS_bookcaseDrawer.h"

CORECODE_METHODS(CBookPuzzle_scene, kit::Location)

using namespace house;

CBookPuzzle_scene::CBookPuzzle_scene() : Location(scene::BookPuzzle) {}

kit::SceneTable CBookPuzzle_scene::table() {
    return kit::SceneTable().back(scene::Hallway).frameObject(drawer, key::bookcaseDrawer).prebuild({scene::Hallway});
}

void CBookPuzzle_scene::init() {
    kit::Location::init();
    if (const auto shelf = child("puzzle")) puzzle = keep(corecode::create<CBookPuzzle>(shelf));
}
