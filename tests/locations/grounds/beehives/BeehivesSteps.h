#pragma once
// Shared pieces of the beehives' and the treehouse's walks on the demo data.
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/grounds/GardenSteps.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace beehives_test {

// The greenhouse's door cleared earlier, the garden seen once (it shows the inventory bar).
inline void greenhouseOpenedEarlier(testsupport::GameHarness& game) {
    game.seedFlag("garden_first", true);
    game.seedFrame(house::key::gardenGate, 2);
    game.seedFrame(grounds::key::greenhouseDoor, 2);
}

// A picture of the next frame; also copied into the folder QUILLANE_SHOTS names, when it is set,
// for a person to look at.
inline void shot(testsupport::GameHarness& game, const std::string& name) {
    const std::string png = game.screenshot(name);
    EXPECT_FALSE(png.empty()) << name;
    const char* folder = std::getenv("QUILLANE_SHOTS");
    if (png.empty() || !folder || !*folder) return;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(png, std::filesystem::path(folder) / (name + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace beehives_test
