#pragma once
#include "tools/demo-data/LocationSymbols.h"

// The grounds' locations, one function per location folder, each adding its scenes' symbols,
// texts and sounds to the grounds area.
namespace demodata {} // namespace demodata
