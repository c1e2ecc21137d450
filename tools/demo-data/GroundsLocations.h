#pragma once
#include "tools/demo-data/LocationSymbols.h"

// The grounds' locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the grounds area.
namespace demodata {

// The garden with its moon dial, drain and gate; the greenhouse, its door, inside and plant pots.
void addGarden(AreaData& grounds);
void addGreenhouse(AreaData& grounds);

} // namespace demodata
