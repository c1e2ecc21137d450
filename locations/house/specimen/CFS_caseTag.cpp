/*
 * The tag moves through its states in order. State 2's animation plays with the hatch sound, and
 * its end moves the tag to state 3, where the small key can be taken and its hint retired.
 */
#include "locations/house/specimen/CFS_caseTag.h"

#include "locations/Items.h"

CORECODE_METHODS(CFS_caseTag, kit::FrameObject, {"onKeyCollected", corecode::method(&CFS_caseTag::onKeyCollected)},
                 {"onTagMoved", corecode::method(&CFS_caseTag::onTagMoved)})

namespace {
const kit::Sound kHatch{"butterfly_case_hatch", "SFX/specimen_scene/butterfly_case_hatch.ogg"};
}

kit::States CFS_caseTag::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim", [this] { onTagMoved(); }).sound(kHatch),
        kit::state(3).item("smallKey", item::smallKey, [this] { onKeyCollected(); }),
    };
}

void CFS_caseTag::onTagMoved() { setFrame(3); }

void CFS_caseTag::onKeyCollected() { kit::retireHint(37); }
