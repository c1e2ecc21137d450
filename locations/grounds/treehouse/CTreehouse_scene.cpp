/*
 * Builds the treehouse. Back leads to the beehives and the umbrella is an item. Links go to the
 * scope view, a window caption and journal page 10. The telescope picture is a two-state frame
 * object whose lens link opens the eyepiece close-up. init wraps both plane clips in drag
 * controllers with different push limits, and the effects add pale blue dust.
 */
#include "locations/grounds/treehouse/CTreehouse_scene.h"

#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/treehouse/CTreehousePlane.h"

CORECODE_METHODS(CTreehouse_scene, kit::Location,
                 {"setSceneEffects", corecode::method(&CTreehouse_scene::setSceneEffects)},
                 {"onScopeClick", corecode::method(&CTreehouse_scene::onScopeClick)},
                 {"onWindowClick", corecode::method(&CTreehouse_scene::onWindowClick)},
                 {"onClickUmbrella", corecode::method(&CTreehouse_scene::onClickUmbrella)},
                 {"onJournalClicked", corecode::method(&CTreehouse_scene::onJournalClicked)})

using namespace grounds;

CTreehouse_scene::CTreehouse_scene() : Location(scene::Treehouse) {}

kit::SceneTable CTreehouse_scene::table() {
    // The view is noted as a target here: its click is a method.
    kit::noteSceneTarget(scene::ScopeLook);
    return kit::SceneTable()
        .back(scene::Beehives)
        .frameObject(m_pScopeLense, key::sceneScopeLense, kit::States{kit::state(1), kit::state(2)},
                     kit::State().link("lens_link", kit::goTo(scene::ScopeLens)))
        .item("umbrella", item::umbrella, [this] { onClickUmbrella(); })
        .link("scope_link", [this] { onScopeClick(); })
        .link("window_link", [this] { onWindowClick(); })
        .link("journal_link", [this] { onJournalClicked(); })
        .effects(setSceneEffects());
}

void CTreehouse_scene::init() {
    Location::init();
    // The planes are toys: each visit starts them at rest, at the rotation they hang at.
    m_pPlane1 = keep(corecode::create<CTreehousePlane>(child("plane1")));
    // plane1 is let go after 30 degrees from rest, half of plane2's limit. plane2's 60 equals the
    // default.
    m_pPlane1->m_nMaxAngle = 30;
    m_pPlane2 = keep(corecode::create<CTreehousePlane>(child("plane2")));
    m_pPlane2->m_nMaxAngle = 60;
}

std::vector<kit::Effect> CTreehouse_scene::setSceneEffects() {
    // Pale blue motes sinking slowly through the light from the window.
    return {kit::Dust{.spawnChance = 10,
                      .maxMotes = 12,
                      .additive = false,
                      .alpha = 0.4,
                      .exponent = 9,
                      .maxZDepth = 500,
                      .windX = 0,
                      .turbulenceScale = 8,
                      .turbulenceSpeed = 0.005,
                      .gravity = 0.7,
                      .map = "Cdust_map_attic",
                      .colour = kit::Rgb{200, 200, 255}}};
}

// Because this goes through a method, table notes ScopeLook by hand.
void CTreehouse_scene::onScopeClick() { kit::gotoScene(scene::ScopeLook); }

void CTreehouse_scene::onWindowClick() { kit::showCaption("treehouse2"); }

// Only a hint is retired here; this callback runs on the umbrella's item entry.
void CTreehouse_scene::onClickUmbrella() { kit::retireHint(68); }

// Opens the journal at page 10.
void CTreehouse_scene::onJournalClicked() { kit::showJournalPage(10); }
