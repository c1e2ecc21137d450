#pragma once
#include "tools/demo-data/LocationSymbols.h"

// The grounds' locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the grounds area.
namespace demodata {

// The garden with its moon dial, drain and gate; the greenhouse, its door, inside and plant pots.
void addGarden(AreaData& grounds);
void addGreenhouse(AreaData& grounds);

// The beehives and their camp fire; the treehouse and its telescope.
void addBeehives(AreaData& grounds);
void addTreehouse(AreaData& grounds);

// The shed lock's close-up and the tool shed's lock box.
void addShedLock(AreaData& grounds);
// Stand-ins for the rooms they lead back to; called after every location, so a room's own symbol wins.
void addShedLockNeighbours(AreaData& grounds);

// The yard (its tap and gate) and the tool shed (its saw dust and vice).
void addYard(AreaData& a);

// Beyond the yard gate: the woodland with its well, the forest shack with its door and barrel; the
// moorside with the car's window, inside and boot.
void addWoodland(AreaData& grounds);
void addMoorside(AreaData& grounds);
} // namespace demodata
