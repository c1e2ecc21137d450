/*
 * Builds the study. The lamp and its darkness mask are frame objects with no states of their own.
 * There are links to the bureau and tree close-ups, a caption for the boxes, and dust and light
 * effects. On init it creates the lamp switch, whose toggles call toggleLamp, and moves the
 * lobby's study door from 1 to 2. toggleLamp flips the lamp between 1 and 2 and writes the mask to
 * the same value with a click sound.
 */
#include "locations/house/study/CStudy_scene.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/study/CStudyLampSwitch.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CStudy_scene, kit::Location, {"toggleLamp", corecode::method(&CStudy_scene::toggleLamp)})

using namespace house;

namespace {
const kit::Sound kLightSwitch{"lightswitch", "SFX/shared/lightswitch.ogg"};
}

CStudy_scene::CStudy_scene() : Location(scene::Study) {}

kit::SceneTable CStudy_scene::table() {
    return kit::SceneTable()
        .back(scene::Lobby)
        // Lamp and darkness: two pictures always set together.
        .frameObject(key::studyLamp, {})
        .frameObject(key::studyLampMask, {})
        .link("bureau_link", kit::goTo(scene::StudyBureau))
        .link("tree_link", kit::goTo(scene::StudyTree))
        .link("boxes_link", kit::caption("study1"))
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 20,
                      .alpha = 0.4,
                      .exponent = 6,
                      .maxZDepth = 1000,
                      .windX = 0,
                      .turbulenceScale = 2,
                      .turbulenceSpeed = 0.005,
                      .gravity = 0.1,
                      .map = "Cdust_map_attic"},
            kit::Light{.x = 883.55,
                       .y = -130.55,
                       .speed = 6,
                       .addToCurve = 3,
                       .divideCurveBy = 10,
                       .flicker = false,
                       .alpha = 0.6,
                       .width = 251.7,
                       .height = 296.05},
        });
}

void CStudy_scene::init() {
    kit::Location::init();
    // If there is no lamp_switch child, no switch is made and the lamp cannot be toggled in this
    // scene.
    if (const auto clip = child("lamp_switch"))
        m_pLightSwitch = keep(corecode::create<CStudyLampSwitch>(clip, m_pSceneClip, [this] { toggleLamp(); }));
    // Reached at last (from above, the first time): the lobby's door opens from now on.
    if (CProgress::GETFRAME(key::studyDoor) == 1) CProgress::SETFRAME(key::studyDoor, 2, true);
}

void CStudy_scene::toggleLamp() {
    // Any frame other than 1 goes back to 1, so 1 gives 2 and 2 gives 1.
    const int next = CProgress::GETFRAME(key::studyLamp) == 1 ? 2 : 1;
    CProgress::SETFRAME(key::studyLamp, next, true);
    // The mask takes the lamp's new value rather than flipping its own, so the two pictures cannot
    // fall out of step.
    CProgress::SETFRAME(key::studyLampMask, next, true);
    kit::play(kLightSwitch);
}
