/*
 * Builds the tool shed scene from a table of links and frame objects. The fan link plays a sound
 * and spins the blade clip. The saw dust link moves to the saw dust close-up. The lock box and the
 * vice link are bound as frame objects. init wraps the blade clip in a kept animation and hides
 * the crank clip once progress records the crank as collected. destructor drops those references
 * before the base teardown runs. Scene effects add drifting dust motes and a light glow.
 */
#include "locations/grounds/toolshed/CToolShed_scene.h"

#include "framework/CProgress.h"
#include "framework/CSimpleAnim.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/toolshed/CFS_lockBox.h"
#include "locations/grounds/toolshed/CFS_sceneVice.h"
#include "locations/grounds/toolshed/ToolShedKeys.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CToolShed_scene, kit::Location, {"onSawDustClick", corecode::method(&CToolShed_scene::onSawDustClick)},
                 {"onFanClicked", corecode::method(&CToolShed_scene::onFanClicked)})

using namespace grounds;

namespace {
const kit::Sound kFan{"fan", "SFX/toolshed_scene/fan.ogg"};
}

CToolShed_scene::CToolShed_scene() : Location(scene::ToolShed) {}

kit::SceneTable CToolShed_scene::table() {
    // The saw dust close-up is reached through a method rather than a goTo in the table, so it is
    // noted as a target here.
    kit::noteSceneTarget(scene::ShedSawDust);
    return kit::SceneTable()
        .back(scene::Yard)
        .link("fan_link", [this] { onFanClicked(); })
        .frameObject(m_pLockBox, key::lockBox)
        .link("sawDust_link", [this] { onSawDustClick(); })
        .frameObject(m_pViceLink, "FS_sceneVice")
        .effects(setSceneEffects());
}

void CToolShed_scene::init() {
    kit::Location::init();
    // The blade clip may be missing. When it is present, it is parked on its first frame so the
    // fan stands still until it is clicked.
    if (const auto blades = child("blade_anim")) {
        blades->gotoAndStop(1);
        m_pFanBlades = keep(corecode::create<CSimpleAnim>(blades));
    }
    m_mcCrank = child("crank");
    // The saved flag is set when the crank is taken in the vice close-up, so a crank taken there
    // stays hidden here on every later visit.
    if (m_mcCrank && CProgress::GETBOOL(toolshed::crankCollected)) m_mcCrank->set_visible(false);
}

void CToolShed_scene::destructor() {
    // Makes a second teardown a no-op.
    if (destroyed()) return;
    m_pFanBlades = nullptr;
    m_mcCrank = nullptr;
    kit::Location::destructor();
}

std::vector<kit::Effect> CToolShed_scene::setSceneEffects() {
    return {kit::Dust{.spawnChance = 10,
                      .maxMotes = 16,
                      .additive = true,
                      .alpha = 0.4,
                      .exponent = 9,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 2,
                      .turbulenceSpeed = 0.005,
                      .gravity = 0.1,
                      .map = "Cdust_map_main_bedroom"},
            kit::Light{.x = 204.05,
                       .y = 38.5,
                       .speed = 10,
                       .addToCurve = 3,
                       .divideCurveBy = 12,
                       .flicker = false,
                       .alpha = 0.6,
                       .additive = true,
                       .image = "CLightGlowImg",
                       .width = 205.7,
                       .height = 179.45}};
}

void CToolShed_scene::onSawDustClick() { kit::gotoScene(scene::ShedSawDust); }

void CToolShed_scene::onFanClicked() {
    kit::play(kFan);
    // Both the animation and its clip are checked, so a scene without the blade clip only plays
    // the sound.
    if (m_pFanBlades && m_pFanBlades->m_pClip) m_pFanBlades->m_pClip->gotoAndPlay("rotate");
}
