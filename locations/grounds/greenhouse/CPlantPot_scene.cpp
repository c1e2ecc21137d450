/*
 * Describes the plant-pot close-up as a scene table: the back button returns to the greenhouse
 * interior, which is also prebuilt, the spider pot is bound to m_pPot, and one link only shows a
 * caption.
 */
#include "locations/grounds/greenhouse/CPlantPot_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/greenhouse/CFS_spiderPot.h"

CORECODE_METHODS(CPlantPot_scene, kit::Location)

using namespace grounds;

CPlantPot_scene::CPlantPot_scene() : Location(scene::PlantPot) {}

kit::SceneTable CPlantPot_scene::table() {
    return kit::SceneTable()
        .back(scene::GreenInt)
        .frameObject(m_pPot, "FS_spiderPot")
        .link("pot_link", kit::caption("greenhouse2"))
        .prebuild({scene::GreenInt});
}
