/*
 * Builds the greenhouse exterior. The door, stored under key::greenhouseDoor, uses one hotspot
 * name in both states. It leads to the door close-up at 1 and into the interior at 2, which
 * CFS_greenDoor stores when the last vine is cut. A second link leads to the beehives, and dust, a
 * light glow and three fog banks are the effects.
 */
#include "locations/grounds/greenhouse/CGreenhouse_scene.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CGreenhouse_scene, kit::Location)

using namespace grounds;

CGreenhouse_scene::CGreenhouse_scene() : Location(scene::Greenhouse) {}

kit::SceneTable CGreenhouse_scene::table() {
    // Back leads to the garden, whose gate frame object links here only once the gate is stored
    // open.
    return kit::SceneTable()
        .back(scene::Garden)
        // The door: 1 overgrown (its close-up), 2 cleared and open (the way in).
        .frameObject(key::greenhouseDoor, {kit::state(1).link("greenhouse_link", kit::goTo(scene::GreenHouseDoor)),
                                           kit::state(2).link("greenhouse_link", kit::goTo(scene::GreenInt))})
        .link("beehive_link", kit::goTo(scene::Beehives))
        .effects({kit::openAirDust(12, 7, 700, 0.5),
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
                  // The three fog banks along the glass.
                  kit::rollingFog(703.55, 507.25, 587.8, 181.7, 0.45, 0.8),
                  kit::rollingFog(265.05, 445.5, 410.8, 126.95, 0.45, 0.8),
                  kit::rollingFog(332.05, 397.9, 329.8, 101.95, 0.25, 0.8)});
}
