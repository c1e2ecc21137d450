/*
 * Declares the nave's table: back to the entrance, links to the lectern and door close-ups, a
 * first-visit entry, and the scene's effects.
 */
#include "locations/house/church/CChurch_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CChurch_scene, kit::Location)

using namespace house;

CChurch_scene::CChurch_scene() : Location(scene::Church) {}

kit::SceneTable CChurch_scene::table() {
    // The effects run dust over the map clip named in .map, with one Light per window. The two
    // lights share the same speed, curve, flicker and alpha settings and differ only in place and
    // size.
    return kit::SceneTable()
        .back(scene::ChurchEnt)
        .link("lectern_link", kit::goTo(scene::ChurchLectern))
        .link("door_link", kit::goTo(scene::ChurchDoorLock))
        .firstVisit("church_first", "church1")
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 13,
                      .alpha = 0.4,
                      .exponent = 10,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 2,
                      .turbulenceSpeed = 0.005,
                      .map = "Cdust_map_church"},
            // The light of the two high windows.
            kit::Light{.x = 40.25,
                       .y = -13.9,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 11,
                       .flicker = false,
                       .alpha = 1,
                       .width = 216.45,
                       .height = 420.8},
            kit::Light{.x = 381.35,
                       .y = -60.85,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 11,
                       .flicker = false,
                       .alpha = 1,
                       .width = 259.55,
                       .height = 418.9},
        });
}
