/*
 * The yard gate's picture, with one link on every frame that picks its target from the current
 * frame.
 */
#include "locations/grounds/yard/CFS_yardGate.h"

#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CFS_yardGate, kit::FrameObject, {"onGateClicked", corecode::method(&CFS_yardGate::onGateClicked)})

using namespace grounds;

kit::State CFS_yardGate::always() {
    kit::noteSceneTarget(scene::YardGate);
    kit::noteSceneTarget(scene::Woodland);
    return kit::State().link("gate_link", [this] { onGateClicked(); });
}

// Only frame 1 goes to the padlock close-up; any other frame, not just 2, leads to the woodland.
void CFS_yardGate::onGateClicked() { kit::gotoScene(frame() == 1 ? scene::YardGate : scene::Woodland); }
