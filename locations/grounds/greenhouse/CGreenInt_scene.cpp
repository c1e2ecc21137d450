/*
 * Builds the greenhouse interior. The watering can is collected with a callback that only retires
 * its hint. The pots' frame object, stored under key::plantPot, keeps its close-up link in every
 * state through the shared State. Dust and a light glow are listed inline here rather than through
 * a virtual setSceneEffects, so no override can replace them.
 */
#include "locations/grounds/greenhouse/CGreenInt_scene.h"

#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CGreenInt_scene, kit::Location,
                 {"onClickWateringCan", corecode::method(&CGreenInt_scene::onClickWateringCan)})

using namespace grounds;

CGreenInt_scene::CGreenInt_scene() : Location(scene::GreenInt) {}

kit::SceneTable CGreenInt_scene::table() {
    return kit::SceneTable()
        .back(scene::Greenhouse)
        .item("can", item::wateringCan, [this] { onClickWateringCan(); })
        // The pots: 1 untouched, 2 one lifted, 3 the spider taken; their close-up in every state.
        .frameObject(key::plantPot, {}, kit::State().link("pot_link", kit::goTo(scene::PlantPot)))
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 14,
                            .additive = true,
                            .alpha = 0.4,
                            .exponent = 9,
                            .maxZDepth = 700,
                            .windX = 0,
                            .turbulenceScale = 1,
                            .turbulenceSpeed = 0.005,
                            .gravity = 0.3,
                            .map = "Cdust_map_attic"},
                  kit::Light{.x = 972.55,
                             .y = -57.45,
                             .speed = 6,
                             .addToCurve = 3,
                             .divideCurveBy = 11,
                             .flicker = false,
                             .alpha = 0.7,
                             .additive = true,
                             .image = "CLightGlowImg",
                             .width = 382.75,
                             .height = 405.95}});
}

void CGreenInt_scene::onClickWateringCan() { kit::retireHint(31); }
