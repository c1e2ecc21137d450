/*
 * Lays out the bathroom scene. Back leads to the landing. The sink picture links to the sink
 * close-up, the floor is a frame object of its own, and there are links for the cabinet, toilet
 * and bath, plus dust and a light. The toilet lid is a plain child clip toggled between frames 1
 * and 2 with a sound, and its position is not saved. init stops the lid so it does not play
 * through its frames.
 */
#include "locations/house/bathroom/CBathroom_scene.h"

#include "framework/kit/FrameObject.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/CFS_bathroomFloor.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CBathroom_scene, kit::Location, {"onBathClick", corecode::method(&CBathroom_scene::onBathClick)},
                 {"onLooClick", corecode::method(&CBathroom_scene::onLooClick)},
                 {"onCabClicked", corecode::method(&CBathroom_scene::onCabClicked)})

using namespace house;

namespace {
const kit::Sound kLidUp{"toilet_sound_open", "SFX/bathroom_scene/toilet_sound_open.ogg"};
const kit::Sound kLidDown{"toilet_sound_close", "SFX/bathroom_scene/toilet_sound_close.ogg"};
} // namespace

CBathroom_scene::CBathroom_scene() : Location(scene::Bathroom) {}

kit::SceneTable CBathroom_scene::table() {
    kit::noteSceneTarget(scene::Cabinet);
    return kit::SceneTable()
        .back(scene::Landing)
        // The sink's picture: 1 the hot tap stuck, 2 freed with the wrench (set in the close-up).
        .frameObject(m_pSinkLink, key::bathroomSink, kit::States{},
                     kit::State().link("sink_link", kit::goTo(scene::Sink)))
        .frameObject(m_pFloorLink, key::bathroomFloor)
        .link("cabinet_link", [this] { onCabClicked(); })
        .link("loo_link", [this] { onLooClick(); })
        .link("bathtub_link", [this] { onBathClick(); })
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 12,
                            .additive = true,
                            .alpha = 0.3,
                            .exponent = 6,
                            .maxZDepth = 700,
                            .windX = 0,
                            .turbulenceScale = 3,
                            .turbulenceSpeed = 0.005,
                            .map = "Cdust_mask_bathroom"},
                  kit::Light{.x = 715,
                             .y = -38.85,
                             .speed = 7,
                             .addToCurve = 3,
                             .divideCurveBy = 10,
                             .flicker = false,
                             .alpha = 0.6,
                             .additive = true,
                             .image = "CLightGlowImg",
                             .width = 290.9,
                             .height = 414.3}});
}

void CBathroom_scene::init() {
    kit::Location::init();
    // Stopped here after the base init; a missing lid clip is skipped, and onLooClick then does
    // nothing.
    if (const auto lid = child("toilet_lid")) lid->stop();
}

void CBathroom_scene::onBathClick() { kit::showCaption("bath2"); }

void CBathroom_scene::onLooClick() {
    const auto lid = child("toilet_lid");
    if (!lid) return;
    // Frame 1 counts as down: from 1 it goes to 2 with the lid-up sound, and from any other frame
    // back to 1 with the lid-down sound.
    const bool down = lid->currentFrame() == 1;
    lid->gotoAndStop(down ? 2 : 1);
    kit::play(down ? kLidUp : kLidDown);
}

// The cabinet close-up is reached by a scene change from a plain link; the cabinet has no frame
// object in this scene.
void CBathroom_scene::onCabClicked() { kit::gotoScene(scene::Cabinet); }
