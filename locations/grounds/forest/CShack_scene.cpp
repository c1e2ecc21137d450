/*
 * Builds the shack interior, where the bucket and sledgehammer can be collected and the horse gear
 * shows a caption. The barrel frame object, stored under key::shackSpigot, keeps its close-up link
 * in both states because the link sits in the shared State rather than in state 1 or 2. Dust and a
 * light glow come from setSceneEffects, which table() calls each time it builds the scene.
 */
#include "locations/grounds/forest/CShack_scene.h"

#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CShack_scene, kit::Location, {"setSceneEffects", corecode::method(&CShack_scene::setSceneEffects)},
                 {"onHorseGearClick", corecode::method(&CShack_scene::onHorseGearClick)},
                 {"onClickBucket", corecode::method(&CShack_scene::onClickBucket)},
                 {"onClickSledge", corecode::method(&CShack_scene::onClickSledge)})

using namespace grounds;

CShack_scene::CShack_scene() : Location(scene::Shack) {}

kit::SceneTable CShack_scene::table() {
    // The barrel's states 1 and 2 carry no hotspots of their own, so its frame changes only what
    // is drawn, never where a click leads.
    return kit::SceneTable()
        .back(scene::Forest)
        .item("bucket", item::bucket, [this] { onClickBucket(); })
        .item("sledgehammer", item::sledgehammer, [this] { onClickSledge(); })
        .frameObject(m_pBarrelLink, key::shackSpigot, kit::States{kit::state(1), kit::state(2)},
                     kit::State().link("spigot_link", kit::goTo(scene::ShackBarrel)))
        .link("horse_link", [this] { onHorseGearClick(); })
        .effects(setSceneEffects());
}

// The dust takes its map from the name "Cdust_map_conservatory"; both effects are additive, with
// alphas of 0.4 and 0.6.
std::vector<kit::Effect> CShack_scene::setSceneEffects() {
    return {kit::Dust{.spawnChance = 10,
                      .maxMotes = 15,
                      .additive = true,
                      .alpha = 0.4,
                      .exponent = 8,
                      .maxZDepth = 700,
                      .windX = 0,
                      .turbulenceScale = 2,
                      .turbulenceSpeed = 0.005,
                      .map = "Cdust_map_conservatory"},
            kit::Light{.x = 454.1,
                       .y = -82.55,
                       .speed = 7,
                       .addToCurve = 3,
                       .divideCurveBy = 12,
                       .flicker = false,
                       .alpha = 0.6,
                       .additive = true,
                       .image = "CLightGlowImg",
                       .width = 484.8,
                       .height = 268.05}};
}

// The gear only ever answers with a caption; nothing is stored.
void CShack_scene::onHorseGearClick() { kit::showCaption("shack3"); }

// Neither pickup changes stored progress in this class; each callback only retires a hint.
void CShack_scene::onClickBucket() { kit::retireHint(83); }

void CShack_scene::onClickSledge() { kit::retireHint(82); }
