/*
 * Runs the sofa cushion. Pulling it reveals the superglue or, once the glue has been collected,
 * the journal page. Taking the glue moves on to the page, and the page link opens journal page 3.
 */
#include "locations/house/conservatory/CFS_sofaCushion.h"

#include "framework/CProgress.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_sofaCushion, kit::FrameObject,
                 {"onJournalClicked", corecode::method(&CFS_sofaCushion::onJournalClicked)},
                 {"onCollectGlue", corecode::method(&CFS_sofaCushion::onCollectGlue)},
                 {"onCushionClicked", corecode::method(&CFS_sofaCushion::onCushionClicked)})

namespace {
const kit::Sound kPullCushion{"pull_cushion", "SFX/conservatory_scene/pull_cushion.ogg"};
}

kit::States CFS_sofaCushion::states() {
    return {
        kit::state(1).link("cushion_link", [this] { onCushionClicked(); }),
        kit::state(2).item("superglue", item::superglue, [this] { onCollectGlue(); }),
        kit::state(3).link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_sofaCushion::onCushionClicked() {
    kit::play(kPullCushion);
    // The flag is read under "<superglue id>_collected", so a visit after collecting the glue goes
    // straight to the page.
    gotoSaveFrame(CProgress::GETBOOL(std::string(item::superglue) + "_collected") ? 3 : 2);
}

void CFS_sofaCushion::onCollectGlue() {
    flash::utils::trace("glue clicked");
    kit::retireHint(11);
    gotoSaveFrame(3);
}

void CFS_sofaCushion::onJournalClicked() { kit::showJournalPage(3); }
