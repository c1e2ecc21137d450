/*
 * Gives the study door one hotspot for all frames: frame 1 shows a caption, and any other frame
 * goes into the study.
 */
#include "locations/house/lobby/CFS_studyDoor.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_studyDoor, kit::FrameObject,
                 {"onStudyDoorClicked", corecode::method(&CFS_studyDoor::onStudyDoorClicked)})

kit::State CFS_studyDoor::always() {
    kit::noteSceneTarget(house::scene::Study);
    return kit::State().link("studyDoor_link", [this] { onStudyDoorClicked(); });
}

void CFS_studyDoor::onStudyDoorClicked() {
    if (frame() == 1)
        kit::showCaption("lobby2");
    else
        kit::gotoScene(house::scene::Study);
}
