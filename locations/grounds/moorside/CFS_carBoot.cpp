/*
 * The car's boot: in state 1 a click shows a caption and the car keys can be dropped on it; in
 * state 2 the turpentine can be taken and journal page 12 read. Opening the boot also sets the
 * moorside's picture of the boot, which depends on whether the boot light has been knocked off.
 */
#include "locations/grounds/moorside/CFS_carBoot.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/moorside/CarSounds.h"

CORECODE_METHODS(CFS_carBoot, kit::FrameObject, {"onJournalClicked", corecode::method(&CFS_carBoot::onJournalClicked)},
                 {"onClickTurps", corecode::method(&CFS_carBoot::onClickTurps)},
                 {"onKeysDropped", corecode::method(&CFS_carBoot::onKeysDropped)},
                 {"onBootClicked", corecode::method(&CFS_carBoot::onBootClicked)})

using namespace grounds;

kit::States CFS_carBoot::states() {
    return {
        kit::state(1)
            .link("bootkey_link", [this] { onBootClicked(); })
            .drop(item::carKeys, [this] { onKeysDropped(); }),
        kit::state(2)
            .item("turps", item::turpentine, [this] { onClickTurps(); })
            .link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_carBoot::onKeysDropped() {
    // The keys leave the inventory as soon as they open the boot.
    kit::removeItem(item::carKeys);
    // The moorside's picture: the boot open, with its light in place or fallen.
    CProgress::SETFRAME(key::sceneCarBoot, CProgress::GETFRAME(key::carLight) == 1 ? 3 : 4);
    // Moving to state 2 swaps the drop target for the turpentine and the journal link.
    setFrame(2);
    kit::play(moorside::sound("car_open_boot"));
}

void CFS_carBoot::onBootClicked() { kit::showCaption("moor3"); }

void CFS_carBoot::onClickTurps() { kit::retireHint(74); }

void CFS_carBoot::onJournalClicked() { kit::showJournalPage(12); }
