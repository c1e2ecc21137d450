#pragma once
#include "tools/demo-data/AreaData.h"

#include <vector>

namespace demodata {

AreaData engineArea();
AreaData frameworkArea();
AreaData houseArea();
AreaData groundsArea();

// The 93 hints, one per step of the game from the cellar to the church (Walkthrough.cpp).
std::vector<HintSpec> walkthroughHints();

// Every area, engine first.
std::vector<AreaData> allAreas();

} // namespace demodata
