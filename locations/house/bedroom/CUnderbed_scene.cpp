/*
 * Builds the view under the bed: back to the main bedroom, the bellows item, whose handler retires
 * hint 53, and the bed cover frame object, with the main bedroom prebuilt.
 */
#include "locations/house/bedroom/CUnderbed_scene.h"

#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bedroom/CFS_bedCover.h"

CORECODE_METHODS(CUnderbed_scene, kit::Location, {"onClickBellows", corecode::method(&CUnderbed_scene::onClickBellows)})

using namespace house;

CUnderbed_scene::CUnderbed_scene() : Location(scene::Underbed) {}

kit::SceneTable CUnderbed_scene::table() {
    return kit::SceneTable()
        .back(scene::MainBedroom)
        .item("bellows", item::bellows, [this] { onClickBellows(); })
        .frameObject(m_pBedcover, "FS_bedCover")
        .prebuild({scene::MainBedroom});
}

void CUnderbed_scene::onClickBellows() { kit::retireHint(53); }
