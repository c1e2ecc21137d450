#pragma once
#include "tools/demo-data/LocationSymbols.h"

// The house's locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the house area.
namespace demodata {

void addCellar(AreaData& house);
// The tunnel under the hatch and its exit towards the church.
void addTunnel(AreaData& house);
// The prelobby, its vase and the lobby.
void addPrelobby(AreaData& house);
// The hallway and the bookcase close-up.
void addHallway(AreaData& house);
// The study, its family tree and its bureau.
void addStudy(AreaData& house);
// The specimen room door and the look through its keyhole.
void addSpecimenDoor(AreaData& house);
// The specimen room and its four close-ups.
void addSpecimenRoom(AreaData& house);
// The combination puzzles' close-ups.
void addSafe(AreaData& house);
void addPuzzleBox(AreaData& house);
void addBookPuzzle(AreaData& house);
void addClock(AreaData& house);
void addChest(AreaData& house);
// The church at the tunnel's end, where the game ends.
void addChurch(AreaData& house);
// The two landings and the landing drawer; the bathroom and its close-ups.
void addLandings(AreaData& house);
void addBathroom(AreaData& house);
// The main bedroom, its wardrobe, under its bed, and the telephone.
void addBedroom(AreaData& house);
// The child's bedroom, its door lock, the jack-in-the-box and the block toy; the attic and its painting.
void addChildRoom(AreaData& house);
void addAttic(AreaData& house);
// The kitchen, its close-ups and its boarded back door.
void addKitchen(AreaData& house);
// The conservatory, its sofa and its broken window.
void addConservatory(AreaData& house);

} // namespace demodata
