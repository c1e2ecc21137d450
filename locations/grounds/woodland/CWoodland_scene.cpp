/*
 * Builds the woodland hub. Back leads to the yard, and a caption plays on the first visit. Links
 * go through methods to the forest, the moorside and the well. The well picture is a two-state
 * frame object. All four neighbouring scenes are prebuilt, and the effects layer open-air dust, a
 * light glow and three fog banks.
 */
#include "locations/grounds/woodland/CWoodland_scene.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CWoodland_scene, kit::Location,
                 {"setSceneEffects", corecode::method(&CWoodland_scene::setSceneEffects)},
                 {"onWellClick", corecode::method(&CWoodland_scene::onWellClick)},
                 {"onMoorsideClick", corecode::method(&CWoodland_scene::onMoorsideClick)},
                 {"onForestClick", corecode::method(&CWoodland_scene::onForestClick)})

using namespace grounds;

CWoodland_scene::CWoodland_scene() : Location(scene::Woodland) {}

kit::SceneTable CWoodland_scene::table() {
    // Each link below calls a method instead of a table goTo, so its target scene is noted by
    // hand. A new link of that kind needs its scene added to this list.
    for (const char* target : {scene::Well, scene::Moorside, scene::Forest}) kit::noteSceneTarget(target);
    return kit::SceneTable()
        .back(scene::Yard)
        .firstVisit("woodland_first", "wood1")
        .link("forest_link", [this] { onForestClick(); })
        .link("moorside_link", [this] { onMoorsideClick(); })
        .link("well_link", [this] { onWellClick(); })
        .frameObject(m_pFSWell, key::sceneWell, kit::States{kit::state(1), kit::state(2)})
        .prebuild({scene::Yard, scene::Moorside, scene::Forest, scene::Well})
        .effects(setSceneEffects());
}

std::vector<kit::Effect> CWoodland_scene::setSceneEffects() {
    // The effects are returned in the order they are built: dust, the light and then the three fog
    // banks.
    return {kit::openAirDust(12, 7, 800, 0.5),
            kit::Light{.x = 329.1,
                       .y = 259.5,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 12,
                       .flicker = false,
                       .alpha = 0.7,
                       .additive = true,
                       .image = "CLightGlowImg",
                       .width = 215.7,
                       .height = 170},
            kit::rollingFog(423.9, 428.55, 624.1, 193.85, 0.4, 1),
            kit::rollingFog(398.85, 408.1, 337.6, 104.85, 0.3, 1),
            kit::rollingFog(404.15, 333.1, 198.95, 61.8, 0.2, 1)};
}

// Registered by name in CORECODE_METHODS, as are the other two links.
void CWoodland_scene::onWellClick() { kit::gotoScene(scene::Well); }

void CWoodland_scene::onMoorsideClick() { kit::gotoScene(scene::Moorside); }

void CWoodland_scene::onForestClick() { kit::gotoScene(scene::Forest); }
