/*
 * Lays out the attic as a scene table. Back returns to the second landing and the rocking horse
 * shows a caption. Two frame objects, the painting and the chest lid, carry links to their
 * close-ups. Dust and a light effect complete the scene.
 */
#include "locations/house/attic/CAttic_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CAttic_scene, kit::Location, {"onHorseClick", corecode::method(&CAttic_scene::onHorseClick)})

using namespace house;

CAttic_scene::CAttic_scene() : Location(scene::Attic) {}

kit::SceneTable CAttic_scene::table() {
    // Both frame objects pass no states of their own, only a link, so their pictures follow the
    // keys the close-ups write: key::scenePainting and key::chestLid, each set to 2.
    return kit::SceneTable()
        .back(scene::Landing2)
        .link("horse_link", [this] { onHorseClick(); })
        .frameObject(key::scenePainting, {}, kit::State().link("painting_link", kit::goTo(scene::AtticPainting)))
        .frameObject(key::chestLid, {}, kit::State().link("chest_link", kit::goTo(scene::Chest)))
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 14,
                            .additive = true,
                            .alpha = 0.4,
                            .exponent = 6,
                            .maxZDepth = 800,
                            .windX = 0,
                            .turbulenceScale = 1,
                            .turbulenceSpeed = 0.005,
                            .gravity = 0.2,
                            .map = "Cdust_map_attic"},
                  kit::Light{.x = 542,
                             .y = 65.05,
                             .speed = 7,
                             .addToCurve = 4,
                             .divideCurveBy = 8,
                             .flicker = false,
                             .alpha = 0.6,
                             .width = 228.9,
                             .height = 230.15}});
}

// The horse has no state; clicking it only shows the "attic3" caption.
void CAttic_scene::onHorseClick() { kit::showCaption("attic3"); }
