/*
 * Builds the kitchen from three frame objects and a set of links. The cupboard, door and sink are
 * stored under the same progress keys that their close-ups set. For example, kitchenSink 2 from
 * the drain or kitchenDoor 2 from the handle changes what the kitchen shows. The map link opens
 * its close-up. Garlic and pans play their clips, plates only speak, and the oven door toggles by
 * hand.
 */
#include "locations/house/kitchen/CKitchen_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/kitchen/CFS_kitchenCupboard.h"
#include "locations/house/kitchen/CFS_kitchenDoor.h"
#include "locations/house/kitchen/CFS_kitchenSink.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CKitchen_scene, kit::Location, {"onMapClicked", corecode::method(&CKitchen_scene::onMapClicked)},
                 {"onGarlicClick", corecode::method(&CKitchen_scene::onGarlicClick)},
                 {"onPansClick", corecode::method(&CKitchen_scene::onPansClick)},
                 {"onPlatesClick", corecode::method(&CKitchen_scene::onPlatesClick)},
                 {"onOvenClick", corecode::method(&CKitchen_scene::onOvenClick)})

using namespace house;

namespace {
const kit::Sound kRattlePots{"rattle_pots", "SFX/kitchen_scene/rattle_pots.ogg"};
const kit::Sound kStoveOpen{"metal_stove_open", "SFX/kitchen_scene/metal_stove_open.ogg"};
const kit::Sound kStoveClosed{"metal_stove_closed", "SFX/kitchen_scene/metal_stove_closed.ogg"};
} // namespace

CKitchen_scene::CKitchen_scene() : Location(scene::Kitchen) {}

kit::SceneTable CKitchen_scene::table() {
    // The map close-up is noted as a target each time the table is built.
    kit::noteSceneTarget(scene::KitchenMap);
    return kit::SceneTable()
        .back(scene::Conservatory)
        .frameObject(m_pCupboard, key::kitchenCupboard)
        .frameObject(m_pDoor, key::kitchenDoor)
        .frameObject(m_pSink, key::kitchenSink)
        .link("map_link", [this] { onMapClicked(); })
        .link("plate_link", [this] { onPlatesClick(); })
        .link("oven_link", [this] { onOvenClick(); })
        .link("anim_pans_link", [this] { onPansClick(); })
        .anim("anim_pans")
        .anim("anim_garlic")
        .link("anim_garlic_link", [this] { onGarlicClick(); })
        // Added to the scene's clip when the scene is switched to.
        .effects({
            kit::Dust{.spawnChance = 10,
                      .maxMotes = 11,
                      .additive = true,
                      .alpha = 0.4,
                      .exponent = 8,
                      .maxZDepth = 600,
                      .windX = 0,
                      .turbulenceScale = 6,
                      .turbulenceSpeed = 0.005,
                      .gravity = 0.2,
                      .map = "Cdust_map_attic"},
            kit::Light{.x = 985.55,
                       .y = 22,
                       .speed = 7,
                       .addToCurve = 3,
                       .divideCurveBy = 10,
                       .flicker = false,
                       .alpha = 0.5,
                       .additive = true,
                       .image = "CLightGlowImg",
                       .width = 382.75,
                       .height = 268.05},
        });
}

void CKitchen_scene::init() {
    // The base init runs first, so the oven_door child can be found afterwards.
    kit::Location::init();
    // The oven door is a prop: it shows shut on every visit.
    if (const auto oven = child("oven_door")) oven->stop();
}

void CKitchen_scene::playChild(const std::string& name) {
    // A missing child is ignored, so a click on a missing prop still plays its sound or caption.
    if (const auto clip = child(name)) clip->play();
}

void CKitchen_scene::onMapClicked() { kit::gotoScene(scene::KitchenMap); }

void CKitchen_scene::onGarlicClick() {
    playChild("anim_garlic");
    kit::showCaption("kitchen2");
}

void CKitchen_scene::onPansClick() {
    kit::play(kRattlePots);
    playChild("anim_pans");
}

void CKitchen_scene::onPlatesClick() { kit::showCaption("kitchen1"); }

void CKitchen_scene::onOvenClick() {
    const auto oven = child("oven_door");
    if (!oven) return;
    // Frame 1 is shut. Opening stops on 2 and shows caption kitchen3. Any other frame counts as
    // open and goes back to 1 with the closing sound.
    if (oven->currentFrame() == 1) {
        kit::play(kStoveOpen);
        oven->gotoAndStop(2);
        kit::showCaption("kitchen3");
    } else {
        kit::play(kStoveClosed);
        oven->gotoAndStop(1);
    }
}
