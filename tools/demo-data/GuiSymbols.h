#pragma once
#include "tools/demo-data/AreaData.h"

#include <string>
#include <utility>
#include <vector>

namespace demodata {

// Every inventory item of the game: its name and the name the player reads.
const std::vector<std::pair<std::string, std::string>>& inventoryItems();

// Pictures the demo hints show (symbols of "assets").
inline constexpr const char* HINT_PICTURE_WIDE = "hint_demo_wide";
inline constexpr const char* HINT_PICTURE_TALL = "hint_demo_tall";

// The GUI bar ("CGui_mc" with its back button, menu, inventory and hint button), the inventory's
// highlight, one "<item>_item" tile per item and the items' display names, the hint dialog's
// two clips and the pictures of the demo hints.
void addGuiSymbols(AreaData& area);

} // namespace demodata
