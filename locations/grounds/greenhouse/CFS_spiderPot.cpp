/*
 * Lifts the plant pot to show the spider and a journal page. A click in state 1 sets 2 for the
 * lift, plays the sound, calls setFrame(3, false) and stores 2 under key::plantPot for the
 * greenhouse's pot link. When the lift animation ends, onPotRemoved sets 3 again. Taking the
 * spider stores 3 under key::plantPot and retires its hint.
 */
#include "locations/grounds/greenhouse/CFS_spiderPot.h"

#include "framework/CProgress.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_spiderPot, kit::FrameObject,
                 {"onJournalClicked", corecode::method(&CFS_spiderPot::onJournalClicked)},
                 {"onCollectSpider", corecode::method(&CFS_spiderPot::onCollectSpider)},
                 {"onPotRemoved", corecode::method(&CFS_spiderPot::onPotRemoved)},
                 {"onPotClicked", corecode::method(&CFS_spiderPot::onPotClicked)})

using namespace grounds;

namespace {
const kit::Sound kRemovePot{"remove_pot", "SFX/greenhouseint_scene/remove_pot.ogg"};
}

kit::States CFS_spiderPot::states() {
    return {
        kit::state(1).link("spiderPot_link", [this] { onPotClicked(); }),
        kit::state(2).anim("anim", [this] { onPotRemoved(); }),
        kit::state(3)
            .item("spider", item::spider, [this] { onCollectSpider(); })
            .link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_spiderPot::onPotClicked() {
    // Only the pot in place lifts: a lifted pot clicked again must not bring back a taken spider.
    if (frame() != 1) return;
    setFrame(2);
    kit::play(kRemovePot);
    // Unlike the other setFrame calls this one passes false, and it runs in the same click, before
    // state 2's animation has ended.
    setFrame(3, false);
    // key::plantPot is stored at the click itself, not when the lift animation ends.
    CProgress::SETFRAME(key::plantPot, 2);
}

void CFS_spiderPot::onPotRemoved() { setFrame(3); }

void CFS_spiderPot::onCollectSpider() {
    // Only the spider pickup moves key::plantPot to 3; the journal link beside it stores nothing.
    CProgress::SETFRAME(key::plantPot, 3);
    kit::retireHint(32);
}

void CFS_spiderPot::onJournalClicked() { kit::showJournalPage(6); }
