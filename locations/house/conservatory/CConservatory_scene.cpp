/*
 * Builds the conservatory location from a scene table: a back link to the hallway, the kitchen
 * door link, the sofa and window frame objects bound into the two pointer fields, three leaf
 * animations with their links, and the dust and light effects. Each leaf link plays its animation
 * and a rustle sound through swayLeaf, and the kitchen link changes scene. The handlers are also
 * registered by name for reflection.
 */
#include "locations/house/conservatory/CConservatory_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/conservatory/CFS_consWindow.h"
#include "locations/house/conservatory/CFS_sofa.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CConservatory_scene, kit::Location,
                 {"onLeaf3Click", corecode::method(&CConservatory_scene::onLeaf3Click)},
                 {"onLeaf2Click", corecode::method(&CConservatory_scene::onLeaf2Click)},
                 {"onLeaf1Click", corecode::method(&CConservatory_scene::onLeaf1Click)},
                 {"onKitchenDoorClicked", corecode::method(&CConservatory_scene::onKitchenDoorClicked)})

using namespace house;

CConservatory_scene::CConservatory_scene() : Location(scene::Conservatory) {}

kit::SceneTable CConservatory_scene::table() {
    // The kitchen is reached only from the kitchen_link lambda below, not through a table entry
    // such as back.
    kit::noteSceneTarget(scene::Kitchen);
    return kit::SceneTable()
        .back(scene::Hallway)
        .link("kitchen_link", [this] { onKitchenDoorClicked(); })
        .frameObject(m_pSofa, "FS_sofa")
        .frameObject(m_pWindowLink, key::consWindow)
        .anim("leafAnim1")
        .anim("leafAnim2")
        .anim("leafAnim3")
        .link("leaf1_link", [this] { onLeaf1Click(); })
        .link("leaf2_link", [this] { onLeaf2Click(); })
        .link("leaf3_link", [this] { onLeaf3Click(); })
        // The dust in the air and the light through the glass roof.
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 15,
                            .additive = true,
                            .alpha = 0.4,
                            .exponent = 8,
                            .maxZDepth = 700,
                            .windX = 0,
                            .turbulenceScale = 2,
                            .turbulenceSpeed = 0.005,
                            .map = "Cdust_map_conservatory"},
                  kit::Light{.x = 306.3,
                             .y = 129.1,
                             .speed = 6,
                             .addToCurve = 3,
                             .divideCurveBy = 11,
                             .flicker = false,
                             .alpha = 0.7,
                             .additive = true,
                             .image = "CLightGlowImg",
                             .width = 258.55,
                             .height = 359.95}});
}

void CConservatory_scene::swayLeaf(int n) {
    // For n 2 the sound id is "leaf2" and the clip "leafAnim2"; if the clip is missing, the sound
    // still plays.
    const std::string id = "leaf" + std::to_string(n);
    if (const auto anim = child("leafAnim" + std::to_string(n))) anim->play();
    kit::play({id, "SFX/conservatory_scene/leaf_rustle.ogg"});
}

void CConservatory_scene::onLeaf1Click() { swayLeaf(1); }
void CConservatory_scene::onLeaf2Click() { swayLeaf(2); }
void CConservatory_scene::onLeaf3Click() { swayLeaf(3); }

void CConservatory_scene::onKitchenDoorClicked() {
    flash::utils::trace("conservatory clicked");
    kit::gotoScene(scene::Kitchen);
}
