#include "locations/grounds/treehouse/CFS_lensLook.h"

CORECODE_METHODS(CFS_lensLook, kit::FrameObject, {"onBlurClick", corecode::method(&CFS_lensLook::onBlurClick)})

kit::States CFS_lensLook::states() {
    return {kit::state(1).link("blur_link", [this] { onBlurClick(); }), kit::state(2)};
}

void CFS_lensLook::onState(int n) {
    // Seeing the sharp view is the step; seeing it again retires the same hint, harmlessly.
    if (n == 2) kit::retireHint(78);
}

void CFS_lensLook::onBlurClick() { kit::showCaption("treehouse1"); }
