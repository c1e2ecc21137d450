/*
 * The vase close-up. Clicking the vase only shows a caption. Dropping the hammer smashes it,
 * stores the vase's smashed frame, and returns the player to the prelobby.
 */
#include "locations/house/prelobby/CPrelobbyVase_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/prelobby/VaseSmash.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CPrelobbyVase_scene, kit::Location,
                 {"onDropHammer", corecode::method(&CPrelobbyVase_scene::onDropHammer)},
                 {"onVaseClicked", corecode::method(&CPrelobbyVase_scene::onVaseClicked)})

using namespace house;

CPrelobbyVase_scene::CPrelobbyVase_scene() : Location(scene::PrelobbyVase) {}

kit::SceneTable CPrelobbyVase_scene::table() {
    return kit::SceneTable()
        .back(scene::Prelobby)
        .link("inVase_link", [this] { onVaseClicked(); })
        .drop(item::hammer, [this] { onDropHammer(); })
        .prebuild({scene::Prelobby});
}

void CPrelobbyVase_scene::onVaseClicked() {
    flash::utils::trace("on Vase Clicked");
    kit::showCaption("prelobby4");
}

void CPrelobbyVase_scene::onDropHammer() {
    // This planks-removed check only adds a trace; releaseHammerIfDone makes the same test and
    // removes the hammer.
    if (CProgress::GETVAL(key::kitchenPlanksRemoved) == 1)
        flash::utils::trace("CPrelobbyVase_scene : onDropHammer : REMOVE HAMMER");
    releaseHammerIfDone();
    kit::retireHint(19);
    // Stored only: the prelobby shows the smashed vase, and its caption, when it is built.
    CProgress::SETFRAME(key::prelobbyVase, 2, false);
    kit::play(kSmashPot);
    // The "vase_smashed" flag is left unset here. That is what makes the prelobby's init show the
    // smash caption once after this return.
    kit::gotoScene(scene::Prelobby);
}
