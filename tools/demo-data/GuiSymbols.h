#pragma once
#include "tools/demo-data/AreaData.h"

#include <string>
#include <utility>
#include <vector>

namespace demodata {

// Every inventory item of the game: its name and the name the player reads.
const std::vector<std::pair<std::string, std::string>>& inventoryItems();

// The GUI bar ("CGui_mc" with its back button, menu, inventory and hint button), the inventory's
// highlight, one "<item>_item" tile per item and the items' display names.
void addGuiSymbols(AreaData& area);

} // namespace demodata
