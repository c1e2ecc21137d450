/*
 * Builds the lobby: the back arrow to the pre-lobby, the safe painting and the study door bound to
 * their stored keys, plain links to the hallway, the first landing and the pre-lobby, a
 * first-visit caption, and one dust effect and one light.
 */
#include "locations/house/lobby/CLobby_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/lobby/CFS_safeLink.h"
#include "locations/house/lobby/CFS_studyDoor.h"

CORECODE_METHODS(CLobby_scene, kit::Location)

using namespace house;

CLobby_scene::CLobby_scene() : Location(scene::Lobby) {}

kit::SceneTable CLobby_scene::table() {
    // Unlike the landings' glows, this light sets no image and no additive flag, and the dust sets
    // no gravity, so those values come from the kit's defaults.
    return kit::SceneTable()
        .back(scene::Prelobby)
        .frameObject(safe_link, key::safeLink)
        .frameObject(studyDoor, key::studyDoor)
        .link("bookcaseHallway_link", kit::goTo(scene::Hallway, "hallway clicked"))
        .link("landing_link", kit::goTo(scene::Landing, "landing clicked"))
        .link("prelobby_link", kit::goTo(scene::Prelobby, "prelobby clicked"))
        .firstVisit("lobby_first", "lobby1")
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 14,
                      .alpha = 0.3,
                      .exponent = 10,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 2,
                      .turbulenceSpeed = 0.005,
                      .map = "Cdust_map_attic"},
            kit::Light{.x = 651.6,
                       .y = -24.3,
                       .speed = 7,
                       .addToCurve = 3,
                       .divideCurveBy = 12,
                       .flicker = false,
                       .alpha = 0.7,
                       .width = 210.7,
                       .height = 186.75},
        });
}
