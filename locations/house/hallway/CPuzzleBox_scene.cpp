/*
 * Sets up the puzzle box close-up: a back link to the hallway, the CFS_puzzleBox bound to the box
 * key through m_pPuzzleBox, and the hallway listed for prebuild.
 */
#include "locations/house/hallway/CPuzzleBox_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CFS_puzzleBox.h"

CORECODE_METHODS(CPuzzleBox_scene, kit::Location)

using namespace house;

CPuzzleBox_scene::CPuzzleBox_scene() : Location(scene::PuzzleBox) {}

kit::SceneTable CPuzzleBox_scene::table() {
    return kit::SceneTable().back(scene::Hallway).frameObject(m_pPuzzleBox, key::puzzleBox).prebuild({scene::Hallway});
}
