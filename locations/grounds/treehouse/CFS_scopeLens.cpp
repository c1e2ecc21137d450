/*
 * Frame object for the telescope's eyepiece mount. In state 1 it accepts the telescope lens as a
 * drop. The drop handler moves this object and the treehouse's saved telescope and view pictures
 * to state 2. State 2 has no link and no drop, so a fitted lens cannot be dropped again.
 */
#include "locations/grounds/treehouse/CFS_scopeLens.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_scopeLens, kit::FrameObject, {"onLenseDropped", corecode::method(&CFS_scopeLens::onLenseDropped)},
                 {"onLenseClick", corecode::method(&CFS_scopeLens::onLenseClick)})

using namespace grounds;

namespace {
const kit::Sound kInsertLens{"insert_lens", "SFX/treehouse_scene/insert_lens.ogg"};
}

kit::States CFS_scopeLens::states() {
    return {
        kit::state(1)
            .link("lense_link", [this] { onLenseClick(); })
            .drop(item::telescopeLens, [this] { onLenseDropped(); }),
        kit::state(2),
    };
}

void CFS_scopeLens::onLenseDropped() {
    kit::retireHint(77);
    // The lens leaves the inventory as part of the same drop that fits it.
    kit::removeItem(item::telescopeLens);
    setFrame(2);
    // The treehouse's picture of the telescope and the view through it follow at once.
    CProgress::SETFRAME(key::sceneScopeLense, 2);
    CProgress::SETFRAME(key::lensLook, 2);
    kit::play(kInsertLens);
}

// The click on the empty mount does nothing.
void CFS_scopeLens::onLenseClick() {}
