/*
 * Lock box on the tool shed's wall: in state 1 a click shows a caption and the plastic key can be
 * dropped on it; in state 2 the fuse can be taken and journal page 7 read. Opening it records a
 * flag, the tool shed's picture of the box and the box's own frame, so the box and the shed both
 * show it open from then on.
 */
#include "locations/grounds/shedlock/CFS_shedLockDoor.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_shedLockDoor, kit::FrameObject, {"onClickFuse", corecode::method(&CFS_shedLockDoor::onClickFuse)},
                 {"onJournalClicked", corecode::method(&CFS_shedLockDoor::onJournalClicked)},
                 {"onDoorClicked", corecode::method(&CFS_shedLockDoor::onDoorClicked)},
                 {"onKeyDropped", corecode::method(&CFS_shedLockDoor::onKeyDropped)})

namespace {
const kit::Sound kOpenCabinet{"open_cabinet", "SFX/toolshed_scene/open_cabinet.ogg"};
// Progress value set to 1 once the key has been used.
constexpr const char* kKeyDropped = "lockKeyDropped";
} // namespace

kit::States CFS_shedLockDoor::states() {
    return {
        kit::state(1).link("box_link", [this] { onDoorClicked(); }).drop(item::plasticKey, [this] { onKeyDropped(); }),
        kit::state(2)
            .item("fuse", item::fuse, [this] { onClickFuse(); })
            .link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_shedLockDoor::onDoorClicked() {
    // After the key has been dropped, a click no longer shows the caption, even while state 1 is
    // still shown.
    if (CProgress::GETVAL(kKeyDropped) == 1) return;
    kit::showCaption("shed2");
}

void CFS_shedLockDoor::onKeyDropped() {
    kit::retireHint(43);
    // The flag is set before anything else, so the caption stays quiet from the drop on.
    CProgress::SETVAL(kKeyDropped, 1);
    kit::removeItem(item::plasticKey);
    kit::play(kOpenCabinet);
    // The tool shed's picture of the box, shown when the shed is next built.
    CProgress::SETVAL(grounds::key::lockBox, 2);
    // Moving to state 2 swaps the drop target for the fuse and the journal link.
    setFrame(2);
}

void CFS_shedLockDoor::onClickFuse() { kit::retireHint(44); }

void CFS_shedLockDoor::onJournalClicked() { kit::showJournalPage(7); }
