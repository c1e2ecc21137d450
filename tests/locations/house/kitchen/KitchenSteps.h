#pragma once
// Shared pieces of the kitchen's tests on the demo data.
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace kitchen {

// Selects the item in the inventory bar, as the player does before using it on a hotspot.
// An item kept selected from its last use is left as it is (a press on it would put it away).
inline void select(testsupport::GameHarness& game, const std::string& item) {
    if (game.selectedItem() == item) return;
    const auto items = game.inventoryItems();
    const auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end()) << item;
    game.clickInventorySlot(static_cast<int>(it - items.begin()));
    ASSERT_EQ(game.selectedItem(), item);
}

// A picture of the next frame, kept in /tmp/shots for a person to look at.
inline void keepScreenshot(testsupport::GameHarness& game, const std::string& name) {
    const std::string png = game.screenshot(name);
    ASSERT_FALSE(png.empty());
    std::filesystem::create_directories("/tmp/shots");
    std::filesystem::copy_file(png, "/tmp/shots/" + name + ".png", std::filesystem::copy_options::overwrite_existing);
    std::cout << "screenshot: /tmp/shots/" << name << ".png\n";
}

} // namespace kitchen
