/*
 * The beehives location: its table gives a back link to the greenhouse, binds the fire pit's
 * picture to key::sceneFirePit with the same camp fire link in states 1 to 3, and routes the
 * treehouse link through onTreehouseClick. On each switch-to, showSceneEffects reads the camp
 * fire's stored frame (key::firePit) and picks bees, fire or smoke, then adds fog and a light
 * glow. Particles started here are kept by m_particles until destructor disposes them. The fanned
 * state is consumed here: the first visit after fanning moves the stored frame on to smoke.
 */
#include "locations/grounds/beehives/CBeehives_scene.h"

#include "framework/CProgress.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/beehives/CFS_firePit.h"
#include "locations/grounds/beehives/FireAndSmoke.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CBeehives_scene, kit::Location, {"showSmoke", corecode::method(&CBeehives_scene::showSmoke)},
                 {"showFire", corecode::method(&CBeehives_scene::showFire)},
                 {"showDocileBees", corecode::method(&CBeehives_scene::showDocileBees)},
                 {"showBees", corecode::method(&CBeehives_scene::showBees)},
                 {"addFogLightEffect", corecode::method(&CBeehives_scene::addFogLightEffect)},
                 {"showSceneEffects", corecode::method(&CBeehives_scene::showSceneEffects)},
                 {"onTreehouseClick", corecode::method(&CBeehives_scene::onTreehouseClick)})

using namespace grounds;

CBeehives_scene::CBeehives_scene() : Location(scene::Beehives) {}

kit::SceneTable CBeehives_scene::table() {
    // The treehouse is noted as a target here: its path is a method.
    kit::noteSceneTarget(scene::Treehouse);
    return kit::SceneTable()
        .back(scene::Greenhouse)
        .frameObject(m_pFireLink, key::sceneFirePit, kit::States{kit::state(1), kit::state(2), kit::state(3)},
                     kit::State().link("fire_link", kit::goTo(scene::CampFire)))
        .link("treehouse_link", [this] { onTreehouseClick(); });
}

void CBeehives_scene::SwitchTo() {
    Location::SwitchTo();
    // Effects are chosen after the base switch-to; showSmoke and showFire do nothing without
    // m_pSceneClip.
    showSceneEffects();
}

void CBeehives_scene::showSceneEffects() {
    // f is read once, so exactly one branch runs per call. The kFanned branch writes kSmoke to
    // progress, but the local f still holds kFanned, so the kSmoke branch does not also run. For
    // example, f = 2 (shavings laid) shows only the angry bees.
    const int f = CProgress::GETFRAME(key::firePit);
    if (f < CFS_firePit::kLit) showBees();
    if (f == CFS_firePit::kLit) {
        showBees();
        showFire();
    }
    // Small smoke, prewarmed, so a return visit sees the leftover smoke already drifting.
    if (f == CFS_firePit::kSmoke) {
        showSmoke(true);
        showDocileBees();
    }
    if (f == CFS_firePit::kFanned) {
        // The first look back after fanning: the fire at its height once, then only smoke.
        showDocileBees();
        showFire();
        showSmoke(false);
        // Later visits take the kSmoke branch above.
        CProgress::SETFRAME(key::firePit, CFS_firePit::kSmoke, false);
        kit::showCaption("beehive4");
    }
    addFogLightEffect();
}

void CBeehives_scene::showSmoke(bool small) {
    // Always prewarmed, so the smoke appears already grown.
    if (m_pSceneClip) firepit::show(m_particles, *m_pSceneClip, firepit::hiveSmoke(small), true);
}

void CBeehives_scene::showFire() {
    if (m_pSceneClip) firepit::show(m_particles, *m_pSceneClip, firepit::hiveFire(), true);
    // The crackle plays even when there is no scene clip to draw the fire in.
    kit::play(firepit::kFireLoop);
}

void CBeehives_scene::showDocileBees() {}

void CBeehives_scene::showBees() {
    // A dark swarm: the dust effect drawn black and opaque where the mask lets the bees fly.
    addEffects({kit::Dust{.spawnChance = 5,
                          .maxMotes = 90,
                          .additive = false,
                          .alpha = 1,
                          .exponent = 6,
                          .maxZDepth = 200,
                          .windX = 0,
                          .turbulenceScale = 7,
                          .turbulenceSpeed = 0.07,
                          .gravity = 0,
                          .map = "Cdust_mask_beehives",
                          .colour = kit::Rgb{0, 0, 0},
                          .warmUpdates = 100}});
    kit::play(firepit::kBeeLoop);
}

void CBeehives_scene::addFogLightEffect() {
    // One glow and four fog banks, added on every switch-to, whatever the fire's state.
    addEffects({kit::Light{.x = 959.05,
                           .y = 94.05,
                           .speed = 6,
                           .addToCurve = 3,
                           .divideCurveBy = 11,
                           .flicker = false,
                           .alpha = 0.8,
                           .additive = true,
                           .image = "CLightGlowImg",
                           .width = 338.85,
                           .height = 164.9},
                kit::rollingFog(612.05, 458.15, 767.75, 192.15, 0.35, 0.3),
                kit::rollingFog(24.25, 399.3, 553.7, 138.55, 0.3, 0.6),
                kit::rollingFog(829.05, 405.95, 434.1, 115.95, 0.3, 0.6),
                kit::rollingFog(180.9, 411, 475.85, 90.9, 0.2, 0.6)});
}

void CBeehives_scene::onTreehouseClick() {
    // A worked case: f = 1 or 2 (empty or shavings) gives caption beehive1, and f = 3 (lit) gives
    // beehive5. Only f = 4 or 5, after the bellows, leads on to the treehouse.
    const int f = CProgress::GETFRAME(key::firePit);
    if (f <= 2)
        kit::showCaption("beehive1");
    else if (f == CFS_firePit::kLit)
        kit::showCaption("beehive5");
    else
        kit::gotoScene(scene::Treehouse);
}

void CBeehives_scene::destructor() {
    // Guarded so that a second call does not dispose the particles again.
    if (destroyed()) return;
    m_particles.dispose();
    Location::destructor();
}
