/*
 * Runs the picture frame in the drawer. A click retires hint 88, starts the slide in state 2 with
 * 3 as the stored end, and plays the slide sound. When the animation ends, the frame is set to
 * state 3, which has no link.
 */
#include "locations/house/study/CFS_bureauFrame.h"

CORECODE_METHODS(CFS_bureauFrame, kit::FrameObject, {"onFrameMoved", corecode::method(&CFS_bureauFrame::onFrameMoved)},
                 {"onFrameClick", corecode::method(&CFS_bureauFrame::onFrameClick)})

namespace {
const kit::Sound kFrameSlide{"frame_slide", "SFX/study_scene/frame_slide.ogg"};
}

kit::States CFS_bureauFrame::states() {
    return {
        kit::state(1).link("frame_link", [this] { onFrameClick(); }),
        kit::state(2).anim("anim", [this] { onFrameMoved(); }),
        kit::state(3),
    };
}

void CFS_bureauFrame::onFrameClick() {
    kit::retireHint(88);
    animateThenStore(2, 3);
    kit::play(kFrameSlide);
}

void CFS_bureauFrame::onFrameMoved() {
    // Retires the hint here as well as on the click, so the hint is cleared whichever of the two
    // runs.
    kit::retireHint(88);
    setFrame(3, true);
}
