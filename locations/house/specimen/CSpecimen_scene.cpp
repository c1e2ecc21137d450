#include "locations/house/specimen/CSpecimen_scene.h"

#include "framework/kit/Journal.h"
#include "locations/house/HouseNames.h"
#include "locations/house/specimen/SpecimenKeys.h"

CORECODE_METHODS(CSpecimen_scene, kit::Location,
                 {"onJournalClicked", corecode::method(&CSpecimen_scene::onJournalClicked)})

using namespace house;

CSpecimen_scene::CSpecimen_scene() : Location(scene::Specimen) {}

kit::SceneTable CSpecimen_scene::table() {
    const auto tiger = kit::goTo(scene::Tiger, "onTigerClicked");
    const auto pipe = kit::goTo(scene::Hosepipe);
    const auto wallpaper = kit::goTo(scene::Wallpaper);
    return kit::SceneTable()
        .back(scene::Hallway)
        // The tiger: 1 untouched, 2 the ruby in its eye, 3 the key taken from its mouth.
        .frameObject(specimen::specimenTiger,
                     {kit::state(1).link("tiger_link", tiger), kit::state(2).link("tiger_link", tiger),
                      kit::state(3).link("tiger_link", tiger)})
        // The shelf: 1 the hose pipe on it, 2 taken.
        .frameObject(specimen::hosePipe, {kit::state(1).link("pipe_link", pipe), kit::state(2).link("pipe_link", pipe)})
        // The butterfly case: 1 empty, 2 the spider in it.
        .frameObject(specimen::caseLink, {}, kit::State().link("case_link", kit::goTo(scene::Case)))
        // The wallpaper: whole (nothing to see), loosened by the attic painting, torn.
        .frameObject(key::wallpaper,
                     {kit::state(2).link("wallpaper_link", wallpaper), kit::state(3).link("wallpaper_link", wallpaper)})
        .link("journal_link", [this] { onJournalClicked(); })
        .firstVisit("specscene_first", "spec1")
        .effects({kit::Light{.x = 537,
                             .y = 81,
                             .speed = 10,
                             .addToCurve = 3,
                             .divideCurveBy = 8,
                             .flicker = false,
                             .alpha = 0.9,
                             .additive = true,
                             .image = "CLight_effect_specimen",
                             .width = 633,
                             .height = 553}});
}

void CSpecimen_scene::onJournalClicked() { kit::showJournalPage(5); }
