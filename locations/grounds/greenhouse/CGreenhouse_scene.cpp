#include "locations/grounds/greenhouse/CGreenhouse_scene.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CGreenhouse_scene, kit::Location)

using namespace grounds;

namespace {
// The three fog banks along the glass; they do not pulse.
kit::Fog fog(double x, double y, double width, double height, double speed) {
    return kit::Fog{.x = x,
                    .y = y,
                    .width = width,
                    .height = height,
                    .speed = speed,
                    .alpha = 0.8,
                    .pulsateSpeed = 20,
                    .pulsateAddToCurve = 4,
                    .pulsateDivideCurveBy = 10};
}
} // namespace

CGreenhouse_scene::CGreenhouse_scene() : Location(scene::Greenhouse) {}

kit::SceneTable CGreenhouse_scene::table() {
    return kit::SceneTable()
        .back(scene::Garden)
        // The door: 1 overgrown (its close-up), 2 cleared and open (the way in).
        .frameObject(key::greenhouseDoor, {kit::state(1).link("greenhouse_link", kit::goTo(scene::GreenHouseDoor)),
                                           kit::state(2).link("greenhouse_link", kit::goTo(scene::GreenInt))})
        .link("beehive_link", kit::goTo(scene::Beehives))
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 12,
                            .additive = true,
                            .alpha = 0.3,
                            .exponent = 7,
                            .maxZDepth = 700,
                            .windX = 0.5,
                            .turbulenceScale = 8,
                            .turbulenceSpeed = 0.01,
                            .map = "Cdust_map_title"},
                  kit::Light{.x = 313.6,
                             .y = 142.55,
                             .speed = 6,
                             .addToCurve = 3,
                             .divideCurveBy = 9,
                             .flicker = false,
                             .alpha = 0.7,
                             .additive = true,
                             .image = "CLightGlowImg",
                             .width = 295.55,
                             .height = 280.85},
                  fog(703.55, 507.25, 587.8, 181.7, 0.45), fog(265.05, 445.5, 410.8, 126.95, 0.45),
                  fog(332.05, 397.9, 329.8, 101.95, 0.25)});
}
