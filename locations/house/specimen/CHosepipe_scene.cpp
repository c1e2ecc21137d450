/*
 * Builds the shelf close-up. Taking the hose pipe retires its hint and marks the hub's shelf
 * picture as taken. Clicking the jars only shows a caption.
 */
#include "locations/house/specimen/CHosepipe_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/specimen/SpecimenKeys.h"

CORECODE_METHODS(CHosepipe_scene, kit::Location,
                 {"onCollectedPipe", corecode::method(&CHosepipe_scene::onCollectedPipe)},
                 {"onJarsClick", corecode::method(&CHosepipe_scene::onJarsClick)})

using namespace house;

CHosepipe_scene::CHosepipe_scene() : Location(scene::Hosepipe) {}

kit::SceneTable CHosepipe_scene::table() {
    return kit::SceneTable()
        .back(scene::Specimen)
        .item("pipe", item::hosepipe, [this] { onCollectedPipe(); })
        .link("jars_link", [this] { onJarsClick(); })
        .prebuild({scene::Specimen});
}

void CHosepipe_scene::onCollectedPipe() {
    kit::retireHint(22);
    // Frame 2 of the hub's shelf picture is its taken state, so the specimen room shows the shelf
    // empty afterwards.
    CProgress::SETFRAME(specimen::hosePipe, 2);
}

void CHosepipe_scene::onJarsClick() { kit::showCaption("spec2"); }
