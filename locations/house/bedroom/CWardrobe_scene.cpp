/*
 * Builds the wardrobe close-up from its scene table. Back leads to the main bedroom, and the coat
 * hanger is an item to collect. Collecting it retires hint 52.
 */
#include "locations/house/bedroom/CWardrobe_scene.h"

#include "locations/Items.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CWardrobe_scene, kit::Location,
                 {"onClickCoatHanger", corecode::method(&CWardrobe_scene::onClickCoatHanger)})

using namespace house;

CWardrobe_scene::CWardrobe_scene() : Location(scene::Wardrobe) {}

kit::SceneTable CWardrobe_scene::table() {
    return kit::SceneTable()
        .back(scene::MainBedroom)
        .item("hanger", item::coatHanger, [this] { onClickCoatHanger(); })
        .prebuild({scene::MainBedroom});
}

void CWardrobe_scene::onClickCoatHanger() { kit::retireHint(52); }
