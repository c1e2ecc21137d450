// The whole ground floor in one game, on the demo data: from the open cellar door through the
// prelobby, the hallway, the study and the specimen room's door into the specimen room's close-ups.
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using namespace groundfloor;

TEST(GroundFloor, FromTheCellarDoorToTheSpecimenRoomsCloseUpsInOneGame) {
    std::vector<Step> steps;
    for (auto walk : {prelobbyWalk, hallwayWalk, studyWalk, specimenDoorWalk, specimenRoomWalk})
        for (Step& step : walk()) steps.push_back(std::move(step));
    playThrough(steps);
}
