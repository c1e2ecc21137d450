/*
 * Builds the family tree close-up with nothing but a way back to the study.
 */
#include "locations/house/study/CStudyTree_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CStudyTree_scene, kit::Location)

CStudyTree_scene::CStudyTree_scene() : Location(house::scene::StudyTree) {}

kit::SceneTable CStudyTree_scene::table() { return kit::SceneTable().back(house::scene::Study); }
