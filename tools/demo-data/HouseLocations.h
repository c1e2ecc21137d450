#pragma once
#include "tools/demo-data/AreaData.h"

// The house's locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the house area.
namespace demodata {

void addCellar(AreaData& house);
// The combination puzzles' close-ups, and stand-ins for the rooms they lead back to.
void addSafe(AreaData& house);
void addPuzzleBox(AreaData& house);
void addBookPuzzle(AreaData& house);
void addClock(AreaData& house);
void addChest(AreaData& house);
void addPuzzleNeighbours(AreaData& house);

} // namespace demodata
