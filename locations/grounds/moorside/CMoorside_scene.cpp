/*
 * The moorside scene. Its back button leads to the woodland. The car's boot and window are frame
 * objects read from progress keys that the car close-ups set, so the picture follows what happened
 * there. The water and the jetty show captions, and fog and dust come from setSceneEffects.
 */
#include "locations/grounds/moorside/CMoorside_scene.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CMoorside_scene, kit::Location,
                 {"setSceneEffects", corecode::method(&CMoorside_scene::setSceneEffects)},
                 {"onJettyClick", corecode::method(&CMoorside_scene::onJettyClick)},
                 {"onWaterClick", corecode::method(&CMoorside_scene::onWaterClick)})

using namespace grounds;

CMoorside_scene::CMoorside_scene() : Location(scene::Moorside) {}

kit::SceneTable CMoorside_scene::table() {
    return kit::SceneTable()
        .back(scene::Woodland)
        .frameObject(m_pBoot, key::sceneCarBoot,
                     kit::States{kit::state(1), kit::state(2), kit::state(3), kit::state(4)},
                     kit::State().link("boot_link", kit::goTo(scene::CarBoot)))
        .frameObject(m_pDoor, key::sceneCarWindow,
                     kit::States{kit::state(1).link("window_link", kit::goTo(scene::CarWindow)),
                                 kit::state(2).link("window_link", kit::goTo(scene::CarInt))})
        .link("moor_link", [this] { onWaterClick(); })
        .link("jetty_link", [this] { onJettyClick(); })
        .effects(setSceneEffects());
}

// Builds the effects fresh on each call: one open-air dust layer and five rolling fog bands, each
// placed by its own fixed values.
std::vector<kit::Effect> CMoorside_scene::setSceneEffects() {
    return {kit::openAirDust(12, 5, 1000, 0.6),
            kit::rollingFog(881.4, 163.6, 484.45, 149.75, 0.04, 0.6),
            kit::rollingFog(228.75, 190.05, 371.9, 99.95, 0.1, 0.4),
            kit::rollingFog(413.45, 199, 457.4, 122.95, 0.25, 0.6),
            kit::rollingFog(781, 439.4, 565.85, 174.9, 0.4, 0.6),
            kit::rollingFog(45.05, 363.45, 691.75, 213.8, 0.35, 0.65)};
}

void CMoorside_scene::onJettyClick() { kit::showCaption("moor2"); }

void CMoorside_scene::onWaterClick() { kit::showCaption("moor1"); }
