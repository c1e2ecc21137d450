#pragma once
#include "tools/demo-data/AreaData.h"

// The house's locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the house area.
namespace demodata {

void addCellar(AreaData& house);
// The prelobby, its vase and the lobby.
void addPrelobby(AreaData& house);
// The hallway and the bookcase close-up.
void addHallway(AreaData& house);
// The study, its family tree and its bureau.
void addStudy(AreaData& house);
// The specimen room door and the look through its keyhole.
void addSpecimenDoor(AreaData& house);

} // namespace demodata
