#pragma once
#include "tools/demo-data/AreaData.h"

// The house's locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the house area.
namespace demodata {

void addCellar(AreaData& house);

} // namespace demodata
