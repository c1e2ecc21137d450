/*
 * Moves the bureau papers one state per click through three links. State 4 then offers the bureau
 * key, and collecting it retires hint 87.
 */
#include "locations/house/study/CFS_bureauPaper.h"

#include "locations/Items.h"

CORECODE_METHODS(CFS_bureauPaper, kit::FrameObject, {"onClickKey", corecode::method(&CFS_bureauPaper::onClickKey)})

kit::States CFS_bureauPaper::states() {
    return {
        kit::state(1).link("shelf_link", to(2)),
        kit::state(2).link("shelf_link", to(3)),
        kit::state(3).link("letter_link", to(4)),
        kit::state(4).item("bureauKey", item::bureauKey, [this] { onClickKey(); }),
    };
}

void CFS_bureauPaper::onClickKey() { kit::retireHint(87); }
