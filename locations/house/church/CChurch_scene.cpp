#include "locations/house/church/CChurch_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CChurch_scene, kit::Location)

using namespace house;

CChurch_scene::CChurch_scene() : Location(scene::Church) {}

kit::SceneTable CChurch_scene::table() {
    const kit::Light window{
        .x = 0, .y = 0, .speed = 6, .addToCurve = 3, .divideCurveBy = 11, .flicker = false, .alpha = 1};
    kit::Light left = window;
    left.x = 40.25;
    left.y = -13.9;
    left.width = 216.45;
    left.height = 420.8;
    kit::Light right = window;
    right.x = 381.35;
    right.y = -60.85;
    right.width = 259.55;
    right.height = 418.9;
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
            left,
            right,
        });
}
