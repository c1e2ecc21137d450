/*
 * Greases the vice's screw thread. In state 1, dropped vaseline is used up, the greased flag is
 * stored, the gunk sound plays and the thread shows state 2, which takes neither clicks nor drops.
 */
#include "locations/grounds/toolshed/CFS_viceVaseline.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/toolshed/ToolShedKeys.h"

CORECODE_METHODS(CFS_viceVaseline, kit::FrameObject,
                 {"onVaselineDropped", corecode::method(&CFS_viceVaseline::onVaselineDropped)},
                 {"onVaselineClick", corecode::method(&CFS_viceVaseline::onVaselineClick)})

kit::States CFS_viceVaseline::states() {
    return {
        kit::state(1)
            .link("vaseline_link", [this] { onVaselineClick(); })
            .drop(item::vaseline, [this] { onVaselineDropped(); }),
        kit::state(2),
    };
}

// A click on the dry thread has no effect.
void CFS_viceVaseline::onVaselineClick() {}

void CFS_viceVaseline::onVaselineDropped() {
    // The crank's own vaseline drop retires the same hint 59, so greasing from either object ends
    // it.
    kit::retireHint(59);
    kit::removeItem(item::vaseline);
    CProgress::SETVAL(toolshed::vaselineDropped, 1);
    kit::play(toolshed::applyGunk);
    setFrame(2);
}
