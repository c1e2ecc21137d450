#pragma once
// Shared pieces of the beehives' and the treehouse's walks on the demo data.
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/grounds/GardenSteps.h"

namespace beehives_test {

// The greenhouse's door cleared earlier, the garden seen once (it shows the inventory bar).
inline void greenhouseOpenedEarlier(testsupport::GameHarness& game) {
    game.seedFlag("garden_first", true);
    game.seedFrame(house::key::gardenGate, 2);
    game.seedFrame(grounds::key::greenhouseDoor, 2);
}

} // namespace beehives_test
