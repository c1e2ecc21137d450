/*
 * Opens the bathroom cabinet on a click with a sound. Frame 2 then offers the vaseline item and a
 * caption for the medicines.
 */
#include "locations/house/bathroom/CFS_cabinet.h"

#include "locations/Items.h"

CORECODE_METHODS(CFS_cabinet, kit::FrameObject, {"onCabClicked", corecode::method(&CFS_cabinet::onCabClicked)},
                 {"onClickVaseline", corecode::method(&CFS_cabinet::onClickVaseline)},
                 {"onMedsClick", corecode::method(&CFS_cabinet::onMedsClick)})

namespace {
const kit::Sound kOpenCabinet{"open_cabinet", "SFX/bathroom_scene/open_cabinet.ogg"};
} // namespace

kit::States CFS_cabinet::states() {
    return {
        kit::state(1).link("cab_link", [this] { onCabClicked(); }),
        kit::state(2)
            .item("vaseline", item::vaseline, [this] { onClickVaseline(); })
            .link("meds_link", [this] { onMedsClick(); }),
    };
}

void CFS_cabinet::onCabClicked() {
    kit::play(kOpenCabinet);
    gotoSaveFrame(2);
}

// Taking the vaseline only retires a hint here; the pickup itself belongs to the state's item
// entry.
void CFS_cabinet::onClickVaseline() { kit::retireHint(51); }

void CFS_cabinet::onMedsClick() { kit::showCaption("bath3"); }
