#include "locations/grounds/garden/CGarden_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CGarden_scene, kit::Location)

using namespace grounds;

namespace {
// The four fog banks over the lawn, each placed, then sized once its image is made.
kit::Fog fog(double x, double y, double width, double height, double speed, double alpha) {
    return kit::Fog{.x = x, .y = y, .width = width, .height = height, .speed = speed, .alpha = alpha};
}
} // namespace

CGarden_scene::CGarden_scene() : Location(scene::Garden) {}

kit::SceneTable CGarden_scene::table() {
    return kit::SceneTable()
        .back(house::scene::Kitchen)
        // The moon dial: 1 the gloves lie on it, 2 taken; its close-up in either state.
        .frameObject(key::moonDialLink, {}, kit::State().link("dial_link", kit::goTo(scene::MoonDial)))
        // The garden gate: 1 bolted (its close-up), 2 open (on to the greenhouse).
        .frameObject(house::key::gardenGate, {kit::state(1).link("toGate_link", kit::goTo(scene::GardenDoor)),
                                              kit::state(2).link("toGreenhouse_link", kit::goTo(scene::Greenhouse))})
        .link("yard_link", kit::goTo(scene::Yard))
        .link("drain_link", kit::goTo(scene::GardenDrain))
        .firstVisit("garden_first", "garden1")
        .showGui()
        .effects({kit::openAirDust(14, 5, 800, 0.5), fog(190.05, 400.1, 409.55, 113.7, 0.3, 0.8),
                  fog(724.05, 399.95, 485.85, 134.9, 0.2, 0.8), fog(464.2, 378.6, 467.55, 112.65, 0.2, 0.9),
                  fog(500.2, 490.6, 700.55, 160.65, 0.42, 0.9)});
}
