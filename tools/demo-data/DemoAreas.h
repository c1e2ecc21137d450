#pragma once
#include "tools/demo-data/AreaData.h"

#include <vector>

namespace demodata {

AreaData engineArea();
AreaData frameworkArea();
AreaData houseArea();
AreaData groundsArea();

// Every area, engine first.
std::vector<AreaData> allAreas();

} // namespace demodata
