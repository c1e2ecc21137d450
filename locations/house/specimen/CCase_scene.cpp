#include "locations/house/specimen/CCase_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/specimen/CFS_caseSpider.h"
#include "locations/house/specimen/CFS_caseTag.h"

CORECODE_METHODS(CCase_scene, kit::Location)

using namespace house;

CCase_scene::CCase_scene() : Location(scene::Case) {}

kit::SceneTable CCase_scene::table() {
    // The spider first: putting it in moves the tag, which must then already be on stage.
    return kit::SceneTable()
        .back(scene::Specimen)
        .frameObject(spider_link, "FS_caseSpider")
        .frameObject(tag_link, "FS_caseTag")
        .prebuild({scene::Specimen});
}
