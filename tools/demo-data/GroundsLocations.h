#pragma once
#include "tools/demo-data/LocationSymbols.h"

// The grounds' locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the grounds area.
namespace demodata {} // namespace demodata

namespace demodata {
// The yard (its tap and gate) and the tool shed (its saw dust and vice).
void addYard(AreaData& a);
} // namespace demodata
