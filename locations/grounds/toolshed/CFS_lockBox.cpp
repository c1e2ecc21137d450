/*
 * Gives the lock box one link, in every state, to the lock-box close-up, and notes that close-up
 * as a scene reached from here.
 */
#include "locations/grounds/toolshed/CFS_lockBox.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_lockBox, kit::FrameObject, {"onLockBoxClick", corecode::method(&CFS_lockBox::onLockBoxClick)})

kit::State CFS_lockBox::always() {
    kit::noteSceneTarget(grounds::scene::ShedLockBox);
    return kit::State().link("lockBox_link", [this] { onLockBoxClick(); });
}

void CFS_lockBox::onLockBoxClick() { kit::gotoScene(grounds::scene::ShedLockBox); }
